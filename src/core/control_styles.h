#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tamrik {

// What the stored window layouts (.ui files) do not say about a control: its font, colours,
// hint, pointer shape and editing flags. Both front-ends apply this one table, so a font or a
// colour is changed in one place for the Qt and the Win32 windows alike.

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr std::string_view kTahoma = "Tahoma";
inline constexpr std::string_view kTimesNewRoman = "Times New Roman";

struct FontStyle {
    std::string_view family{};
    int pixelHeight = 0; // character height in pixels at 96 dpi
    bool bold = false;
    bool underline = false;
};

enum class Cursor { Default, PointingHand };
enum class ScrollBars { None, Vertical, Both };

struct ControlStyle {
    std::string_view window{};       // the window's class: "TForm3", "TForm1", "TForm2"
    std::string_view control{};      // a control's name; the class name again for the window itself
    std::optional<FontStyle> font{}; // unset: the window's font
    std::optional<Rgb> textColor{};  // unset: the system's window text colour
    std::optional<Rgb> background{}; // unset: the system's button face
    std::u32string_view hint{};      // tooltip; empty for none
    Cursor cursor = Cursor::Default;
    bool readOnly = false;
    bool wraps = false; // memos: break long lines at the box's width
    ScrollBars scrollBars = ScrollBars::None;
    bool unlimitedText = false; // editable boxes hold text of any length
    bool sizesToText = false;   // labels grow and shrink with their text
};

std::span<const ControlStyle> controlStyles();

// The row of one control, or nullptr when the table says nothing of it.
const ControlStyle* controlStyle(std::string_view window, std::string_view control);

} // namespace tamrik
