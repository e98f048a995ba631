#pragma once

#include "table_file.h"

#include <string_view>
#include <vector>

namespace tamrik {

// The character each value of a table must be, as the text says, or 0: a designator that names
// one (['0'] =, or [0x30] = where no designator of the table is below 0x20); the last character of
// a run line's name after the run's common start (SEG_6); a comment on the value's line, when the
// line holds no other value of the table, that quotes one character ('6') or is one character other
// than a digit (a lone digit may be an element's number).
std::vector<char32_t> namedCharacters(std::u32string_view text, const FoundTable& table);

} // namespace tamrik
