#include "pictures.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace win32 {

HBITMAP loadPicture(std::string_view file) {
    // Named as the build names its resources: capitals, "_" for every other character.
    std::wstring resourceName;
    for (char c : file)
        resourceName.push_back(
            std::isalnum(static_cast<unsigned char>(c))
                ? static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)))
                : L'_');
    // A DIB section keeps the 32-bit pixels and their alpha as they were prepared.
    HANDLE bitmap = LoadImageW(GetModuleHandleW(nullptr), resourceName.c_str(), IMAGE_BITMAP, 0, 0,
                               LR_CREATEDIBSECTION);
    if (!bitmap)
        throw std::runtime_error("picture " + std::string(file) + " is not in the program");
    return static_cast<HBITMAP>(bitmap);
}

} // namespace win32
