#pragma once

#include "font_array.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tamrik {

// The macro names a header of the array called name defines: its include guard
// "TAMRIK_<NAME>_H" and its element count "<NAME>_COUNT", the name in capitals.
std::u32string headerGuard(std::u32string_view name);
std::u32string countMacro(std::u32string_view name);

// A header file that any number of a firmware's files can include: the guard, the includes the
// dialect's types and flash attribute need, the element count as a #define (usable in array
// bounds and #if, in C and C++), and the array lines with their header line made
// "static const", so that every file that includes it gets its own copy, which the compiler drops
// where it is unused. arrayLines are fontArrayLines' lines (any comment lines before them
// stay where they are).
std::vector<std::u32string> fontHeaderLines(const std::vector<std::u32string>& arrayLines,
                                            const FontArrayOptions& options, std::size_t count);

} // namespace tamrik
