#pragma once

#include "display_kind.h"
#include "table_file.h"

namespace tamrik {

// The display a table was written for, read as anyDisplayWidth reads it: a value over 0xFFFF or a
// 32-bit element type (uint32_t, unsigned long ...) is sixteen segments and the point; a value
// that sets bit 15 is sixteen segments without it; any other value over 255 or a 16-bit type
// (uint16_t, short ...) is fourteen segments; the rest is seven. "int" and "unsigned" are 16 bits
// on some compilers and 32 on others, and seven-segment tables are declared so too: they leave it
// to the values.
Display tableDisplay(const FoundTable& table);

} // namespace tamrik
