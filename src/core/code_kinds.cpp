/*
 * Returns one of the eight code texts of a CodeTexts by kind, through pointers laid out in
 * kCodeKinds order.
 */
#include "code_kinds.h"

namespace tamrik {

const std::u32string& codeText(const CodeTexts& codes, CodeKind kind) {
    const std::u32string* const texts[] = {
        &codes.cathodeA7Bin, &codes.anodeA7Bin, &codes.cathodeA0Bin, &codes.anodeA0Bin,
        &codes.cathodeA7Hex, &codes.anodeA7Hex, &codes.cathodeA0Hex, &codes.anodeA0Hex,
    };
    return *texts[codeIndex(kind)];
}

} // namespace tamrik
