// What the table workbench calls: tamrik-cli's own runCli with the argument vector the form
// builds, so every text it shows is the command's, and the table library's glyphs drawn as SVG.
// A module of its own, loaded once the main window answers, so the windows start no later.

#include "cli.h"
#include "glyph_svg.h"
#include "segment_list.h"
#include "table_pictures.h"
#include "utf8.h"

#include <emscripten/bind.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using emscripten::val;

namespace web {

namespace {

// A command run as tamrik-cli runs it: the exit code, standard output and standard error.
val runCommand(val arguments, const std::string& input) {
    std::vector<std::string> words = {"tamrik-cli"};
    const auto list = emscripten::vecFromJSArray<std::string>(arguments);
    words.insert(words.end(), list.begin(), list.end());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = tamrik::cli::runCli(words, in, out, err);
    val result = val::object();
    result.set("code", code);
    result.set("out", out.str());
    result.set("err", err.str());
    return result;
}

// The pictures of every table, or {error} with the reason a request cannot be drawn.
val pictures(const std::string& text, const val& request) {
    PictureRequest r;
    r.display = request["display"].as<std::string>();
    r.noPoint = request["noPoint"].as<bool>();
    r.wiring = request["wiring"].as<std::string>();
    r.polarity = request["polarity"].as<std::string>();
    r.limit = request["limit"].as<unsigned>();
    val out = val::array();
    try {
        for (const TablePictures& t : tablePictures(text, r)) {
            val table = val::object();
            table.set("label", t.label);
            table.set("display", t.display);
            table.set("reading", t.reading);
            table.set("error", t.error);
            table.set("valueCount", static_cast<double>(t.valueCount));
            val values = val::array();
            for (const ValuePicture& v : t.values) {
                val value = val::object();
                value.set("line", v.line);
                value.set("text", v.text);
                value.set("svg", v.svg);
                values.call<void>("push", value);
            }
            table.set("values", values);
            out.call<void>("push", table);
        }
    } catch (const std::exception& e) {
        val failure = val::object();
        failure.set("error", std::string(e.what()));
        return failure;
    }
    return out;
}

// A run and its pictures in one call, so that a large input crosses to a worker once: the
// pictures of the input's tables, or of the output's (request.source "output"), none when the
// command wrote nothing.
val runAndDraw(val arguments, const std::string& input, const val& request) {
    val result = runCommand(arguments, input);
    const std::string out = result["out"].as<std::string>();
    const bool ofOutput = request["source"].as<std::string>() == "output";
    if (out.empty() && result["code"].as<int>() != 0)
        result.set("tables", val::array());
    else
        result.set("tables", pictures(ofOutput ? out : input, request));
    return result;
}

// One glyph of a display, from its lit segments' places (bit i, segment i).
std::string glyph(const std::string& kind, bool noPoint, double lit) {
    return glyphSvg(displayOf(kind, noPoint), static_cast<tamrik::Lit>(lit));
}

// The display's segment names in its own order.
val segmentNames(const std::string& kind, bool noPoint) {
    val names = val::array();
    for (std::u32string_view name : tamrik::segmentNames(displayOf(kind, noPoint)))
        names.call<void>("push", tamrik::encodeUtf8(name));
    return names;
}

} // namespace

} // namespace web

EMSCRIPTEN_BINDINGS(tamrik_workbench) {
    emscripten::function("runCommand", &web::runCommand);
    emscripten::function("pictures", &web::pictures);
    emscripten::function("runAndDraw", &web::runAndDraw);
    emscripten::function("glyph", &web::glyph);
    emscripten::function("segmentNames", &web::segmentNames);
}
