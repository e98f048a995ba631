#pragma once

#include <string_view>
#include <windows.h>

namespace win32 {

// A picture compiled into the program, named after its file under resources/ (such as
// "digit/A.png"): a 32-bit bitmap with premultiplied alpha prepared at build time, ready for
// GdiAlphaBlend. Throws when the program holds no such picture.
HBITMAP loadPicture(std::string_view file);

} // namespace win32
