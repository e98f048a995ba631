/*
 * Re-encodes a table for another wiring, polarity and mounting. convertTable lets scanTable find
 * each value and passes it through convertValue. It then writes the result with writeValue in the
 * notation the value was read in, and copies the text between values unchanged.
 */
#include "table_converter.h"

#include "code_format.h"
#include "display_kind.h"

#include <algorithm>

namespace tamrik {

int convertValue(int value, const ConversionSettings& settings) {
    const Display from = settings.from.display, to = settings.to.display;
    // The source value is first taken out of its polarity and decoded into lit segments. These are
    // then oriented for the target display, encoded with the target wiring and put into the target
    // polarity.
    const SegmentSet lit = decode(settings.from, withPolarity(value, settings.fromAnode, from));
    return withPolarity(encode(settings.to, oriented(to, lit, settings.orientation)),
                        settings.toAnode, to);
}

std::u32string writeValue(int value, const TableValue& as, LetterCase hexLetters, Display display) {
    const bool seven = display.kind == DisplayKind::Seven;
    // Digits as written (a prefixed value's length less its prefix), but enough for the code.
    const auto digitsFor = [&](int least) {
        // The 2 is the prefix's length: "0x1234" gives 4 written digits. Seven-segment values
        // ignore this and always take least.
        const int written = static_cast<int>(as.length) - 2;
        return seven ? least : std::max(least, written);
    };
    // Arduino's B00000110 holds a byte: a wider code read from one is written back in binary.
    const bool arduino = as.notation == Notation::Arduino && value <= 255;
    switch (as.notation) {
    case Notation::Binary:
    case Notation::Arduino: {
        std::u32string text = arduino ? U"B" : as.capitalPrefix ? U"0B" : U"0b";
        const int bits = arduino ? 8 : digitsFor(seven ? 8 : segmentCount(display));
        for (int bit = bits - 1; bit >= 0; --bit)
            text += bit < 31 && (value >> bit & 1) ? U'1' : U'0';
        return text;
    }
    case Notation::Hex: {
        const char32_t* digits =
            hexLetters == LetterCase::Lower ? U"0123456789abcdef" : U"0123456789ABCDEF";
        std::u32string text = {U'0', as.capitalPrefix ? U'X' : U'x'};
        for (int digit = digitsFor(hexDigits(display)) - 1; digit >= 0; --digit)
            text += digit < 8 ? digits[(value >> (4 * digit)) & 0xF] : U'0';
        return text;
    }
    case Notation::Decimal:
        break;
    }
    return decimalText(value);
}

ConvertedTable convertTable(std::u32string_view text, const ConversionSettings& settings) {
    const TableScan scan = scanTable(text, nullptr, codeWidth(settings.from.display));
    ConvertedTable out;
    if (scan.error) {
        out.error = scan.error;
        return out;
    }
    LetterCase tableCase = LetterCase::None;
    for (const TableValue& v : scan.values) {
        // The first value with a letter decides the case. A table with no letters at all keeps
        // LetterCase::None for every value.
        if (v.notation == Notation::Hex && v.hexLetters != LetterCase::None) {
            tableCase = v.hexLetters;
            break;
        }
    }
    out.text.reserve(text.size() + text.size() / 4);
    std::size_t copied = 0;
    for (const TableValue& v : scan.values) {
        // v.begin and v.length locate the value in text, so everything between two values, such as
        // separators and comments, is copied as it was.
        out.text.append(text.substr(copied, v.begin - copied));
        const LetterCase letters = v.hexLetters != LetterCase::None ? v.hexLetters : tableCase;
        out.text += writeValue(convertValue(v.value, settings), v, letters, settings.to.display);
        copied = v.begin + v.length;
    }
    out.text.append(text.substr(copied));
    out.valueCount = static_cast<int>(scan.values.size());
    return out;
}

} // namespace tamrik
