/*
 * Turns each row of the core's control style table into a plain object and pushes it onto a
 * JavaScript array. Absent fonts and colours become null, and colours become "#rrggbb" text. The
 * cursor becomes a pointingHand boolean, and the scroll-bar choice becomes a word.
 */
#include "style_table.h"

#include "control_styles.h"
#include "page_text.h"

#include <cstdio>
#include <string>

using emscripten::val;

namespace web {

namespace {

val colourOf(const std::optional<tamrik::Rgb>& rgb) {
    if (!rgb)
        return val::null();
    // The buffer holds '#', six hex digits and the terminator: red 255, green 128, blue 0 gives
    // "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb->red, rgb->green, rgb->blue);
    return val(std::string(text));
}

val fontOf(const std::optional<tamrik::FontStyle>& font) {
    if (!font)
        return val::null();
    val out = val::object();
    out.set("family", std::string(font->family));
    out.set("pixelHeight", font->pixelHeight);
    out.set("bold", font->bold);
    out.set("underline", font->underline);
    return out;
}

const char* scrollBarsOf(tamrik::ScrollBars bars) {
    switch (bars) {
    case tamrik::ScrollBars::Vertical:
        return "vertical";
    case tamrik::ScrollBars::Both:
        return "both";
    case tamrik::ScrollBars::None:
        // None breaks to the "none" after the switch, which any unlisted value also reaches.
        break;
    }
    return "none";
}

} // namespace

val styleTable() {
    val rows = val::array();
    for (const tamrik::ControlStyle& style : tamrik::controlStyles()) {
        val row = val::object();
        row.set("window", std::string(style.window));
        row.set("control", std::string(style.control));
        row.set("font", fontOf(style.font));
        row.set("textColor", colourOf(style.textColor));
        row.set("background", colourOf(style.background));
        // The hint crosses as UTF-8 through toPage, like every other text the core gives the page.
        row.set("hint", toPage(std::u32string(style.hint)));
        row.set("pointingHand", style.cursor == tamrik::Cursor::PointingHand);
        row.set("readOnly", style.readOnly);
        row.set("wraps", style.wraps);
        row.set("scrollBars", std::string(scrollBarsOf(style.scrollBars)));
        row.set("sizesToText", style.sizesToText);
        rows.call<void>("push", row);
    }
    return rows;
}

} // namespace web
