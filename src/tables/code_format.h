#pragma once

#include "display_kind.h"
#include "parsed.h"
#include "text_basics.h"

#include <string>
#include <string_view>

namespace tamrik {

// How a code is written: "0b" and a binary digit for every bit of the display's code type
// (eight, sixteen or 32), "0x" and capital hexadecimal digits enough for its segments (two,
// four, or five for sixteen segments and the point: "0x1FFFF"), or plain decimal. A
// seven-segment code is written exactly as the code window writes it.
enum class CodeFormat { Bin, Hex, Dec };

// "bin", "hex" or "dec".
Parsed<CodeFormat> parseCodeFormat(std::u32string_view text);

std::u32string formatCode(int code, CodeFormat format, Display display = {});

// How many digits formatCode writes after "0b" and "0x".
int binaryDigits(Display display);
int hexDigits(Display display);

} // namespace tamrik
