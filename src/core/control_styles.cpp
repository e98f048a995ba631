/*
 * Holds the one table of fonts, colours, hints, pointer shapes and editing flags for the controls
 * of the main window (TForm3), the element picker (TForm1) and the About window (TForm2), all
 * built at compile time from a few small helpers. controlStyles() hands out the whole table, and
 * controlStyle() finds one row by window class and control name. The rows live in a static array,
 * so the returned pointers and the string views inside them stay valid for the whole run.
 */
#include "control_styles.h"

#include <array>

namespace tamrik {

namespace {

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kDarkBlue{0, 0, 160};
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kAqua{0, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kMaroon{128, 0, 0};

// Shared by the three window rows, so every control without a font of its own shows Tahoma at 11
// pixels.
constexpr FontStyle kWindowFont{kTahoma, 11};
// Times New Roman at the given pixel height; times(20, false, true) gives the underlined 20-pixel
// font of the About window's contact label.
constexpr FontStyle times(int pixelHeight, bool bold = false, bool underline = false) {
    return {kTimesNewRoman, pixelHeight, bold, underline};
}

// Shared by the eight lit-segment pictures A to H; kStripHint below is shared the same way by both
// picker strips.
constexpr std::u32string_view kLitHint = U"Нажмите ещё раз для выключения сегмента";
constexpr std::u32string_view kStripHint =
    U"Нажмите на соответствующий участок, для добавления в массив";

// A dark-blue code box of the main window, read-only by default; an editable one also gets
// unlimitedText, so of the eight only Edit8 (editable, 20 pixels) can be typed into.
constexpr ControlStyle codeBox(std::string_view name, int pixelHeight, bool editable = false) {
    return {.window = "TForm3",
            .control = name,
            .font = times(pixelHeight),
            .textColor = kDarkBlue,
            .readOnly = !editable,
            .unlimitedText = editable};
}

// A lit-segment picture row carries only its hint, with font and colour left unset.
constexpr ControlStyle lit(std::string_view name) {
    return {.window = "TForm3", .control = name, .hint = kLitHint};
}

// clang-format off
constexpr std::array kStyles = {
    // Main window.
    ControlStyle{.window = "TForm3", .control = "TForm3", .font = kWindowFont},
    ControlStyle{.window = "TForm3", .control = "Edit1", .font = times(20), .unlimitedText = true},
    ControlStyle{.window = "TForm3", .control = "Label1", .font = times(20), .sizesToText = true},
    ControlStyle{.window = "TForm3", .control = "Label2", .font = times(17), .sizesToText = true},
    ControlStyle{.window = "TForm3", .control = "Label3", .font = times(17, true), .textColor = kBlue,
                 .sizesToText = true},
    ControlStyle{.window = "TForm3", .control = "Label4", .font = times(17, true), .textColor = kBlue,
                 .sizesToText = true},
    ControlStyle{.window = "TForm3", .control = "Memo1", .font = times(13), .textColor = kOrange,
                 .scrollBars = ScrollBars::Both, .unlimitedText = true},
    ControlStyle{.window = "TForm3", .control = "Memo2", .font = times(13), .textColor = kBlue,
                 .scrollBars = ScrollBars::Both, .unlimitedText = true},
    ControlStyle{.window = "TForm3", .control = "Image1",
                 .hint = U"Нажмите левой кнопкой мыши для включения сегмента"},
    lit("A"), lit("B"), lit("C"), lit("D"), lit("E"), lit("F"), lit("G"), lit("H"),
    ControlStyle{.window = "TForm3", .control = "Label5", .font = times(17), .sizesToText = true},
    ControlStyle{.window = "TForm3", .control = "Label6", .font = times(17), .sizesToText = true},
    codeBox("Edit2", 19), codeBox("Edit3", 19), codeBox("Edit4", 19), codeBox("Edit5", 19),
    codeBox("Edit6", 19), codeBox("Edit7", 19), codeBox("Edit8", 20, true), codeBox("Edit9", 19),
    ControlStyle{.window = "TForm3", .control = "Memo3", .font = times(13), .textColor = kDarkBlue,
                 .wraps = true, .scrollBars = ScrollBars::Vertical, .unlimitedText = true},
    ControlStyle{.window = "TForm3", .control = "Image2",
                 .hint = U"Нажмите для получегия свединей о программе"},

    // Element picker.
    ControlStyle{.window = "TForm1", .control = "TForm1", .font = kWindowFont},
    ControlStyle{.window = "TForm1", .control = "Panel1", .background = kOrange},
    ControlStyle{.window = "TForm1", .control = "Label1", .font = times(17), .textColor = kAqua,
                 .sizesToText = true},
    ControlStyle{.window = "TForm1", .control = "Label2", .font = times(17), .textColor = kAqua,
                 .sizesToText = true},
    ControlStyle{.window = "TForm1", .control = "Image1", .hint = kStripHint},
    ControlStyle{.window = "TForm1", .control = "Image2", .hint = kStripHint},

    // About window.
    ControlStyle{.window = "TForm2", .control = "TForm2", .font = kWindowFont},
    ControlStyle{.window = "TForm2", .control = "Label1", .font = times(16, true), .textColor = kOrange,
                 .sizesToText = true},
    ControlStyle{.window = "TForm2", .control = "Label2", .font = times(13), .textColor = kRed,
                 .sizesToText = true},
    ControlStyle{.window = "TForm2", .control = "Label3", .font = times(20, false, true),
                 .textColor = kBlue, .cursor = Cursor::PointingHand, .sizesToText = true},
    ControlStyle{.window = "TForm2", .control = "Label4", .font = times(13), .textColor = kMaroon,
                 .sizesToText = true},
};
// clang-format on

} // namespace

std::span<const ControlStyle> controlStyles() {
    return kStyles;
}

// Linear scan with exact, case-sensitive comparison of both names; the first matching row wins, so
// a second row for the same control would never be found.
const ControlStyle* controlStyle(std::string_view window, std::string_view control) {
    for (const ControlStyle& style : kStyles)
        if (style.window == window && style.control == control)
            return &style;
    return nullptr;
}

} // namespace tamrik
