#pragma once

#include <string>
#include <string_view>

namespace win32 {

// The core counts characters in UTF-32; the W API takes UTF-16. A surrogate pair becomes one
// character, so an emoji counts once, as on Linux; a lone surrogate becomes U+FFFD.
std::wstring toWide(std::u32string_view text);
std::u32string fromWide(std::wstring_view text);

// EDIT controls break lines with CRLF; the core and the layouts use "\n".
std::wstring withCrLf(std::wstring_view text);

// A name from a layout or the style table (ASCII) as a wide string.
std::wstring asciiToWide(std::string_view text);

} // namespace win32
