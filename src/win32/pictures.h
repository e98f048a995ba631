#pragma once

#include <string_view>
#include <windows.h>

namespace win32 {

// A picture compiled into the program (RCDATA named after its file under resources/, such as
// "digit/A.png"), decoded by the Windows Imaging Component into a 32-bit bitmap with
// premultiplied alpha, ready for GdiAlphaBlend. Throws when it cannot be read.
HBITMAP loadPicture(std::string_view file);

} // namespace win32
