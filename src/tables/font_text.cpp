/*
 * Builds the element lists that font arrays are made from and checks a user-given element order.
 * textElements walks a text once, asking the font for each character and folding a following "."
 * or ":" into the previous element's point. asciiElements lists every printable ASCII character,
 * whether the font has it or not. parsePositions turns a comma list into a permutation checked
 * against the element count, which reordered then applies.
 */
#include "font_text.h"

#include "message_text.h"
#include "text_basics.h"
#include "wiring.h"

namespace tamrik {

namespace {

bool isDot(char32_t c) {
    return c == U'.' || c == U':';
}

std::u32string quoted(std::u32string_view text) {
    std::u32string out(1, U'\'');
    out += text;
    out += U'\'';
    return out;
}

} // namespace

Parsed<std::vector<FontElement>> textElements(std::u32string_view text, const Font& font) {
    std::vector<FontElement> elements;
    const SegmentSet point = decimalPoint(font.display());
    bool dotTaken = true; // a dot here would follow no character
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // Without a point to light, a dot is a character of the font like any other.
        if (point != 0 && isDot(c) && !dotTaken) {
            elements.back().lit |= point;
            // Inserting at size - 1 puts the dot before the label's closing quote.
            elements.back().label.insert(elements.back().label.size() - 1, 1, c);
            dotTaken = true;
            continue;
        }
        if (point != 0 && isDot(c)) {
            elements.push_back({point, quoted(std::u32string(1, c))});
            continue;
        }
        const auto lit = font.glyph(c);
        if (!lit)
            return Parsed<std::vector<FontElement>>::fail(
                U"the font has no character " + describeCharacter(c) + U" (character " +
                decimalText(static_cast<long long>(i) + 1) + U" of the text)");
        elements.push_back({*lit, quoted(std::u32string(1, c))});
        dotTaken = false;
    }
    return Parsed<std::vector<FontElement>>::ok(std::move(elements));
}

std::vector<FontElement> asciiElements(const Font& font) {
    std::vector<FontElement> elements;
    const SegmentSet point = decimalPoint(font.display());
    // There is exactly one element per code from 0x20 to 0x7E, so element k is character 0x20 + k.
    // A character the font lacks keeps its place as a dark element.
    for (char32_t c = 0x20; c <= 0x7E; ++c) {
        const std::u32string label = quoted(std::u32string(1, c));
        if (isDot(c) && point != 0)
            elements.push_back({point, label});
        else if (const auto lit = font.glyph(c))
            elements.push_back({*lit, label});
        else
            elements.push_back({0, label + U" (not in the font)"});
    }
    return elements;
}

Parsed<std::vector<std::size_t>> parsePositions(std::u32string_view list, std::size_t count) {
    using Result = Parsed<std::vector<std::size_t>>;
    // Both the list and an item of it may be named: short quotes keep the message one line.
    const std::u32string named = U"positions " + inQuotes(list, 20);
    const std::u32string expected = U" (a comma-separated order of 0 to " +
                                    decimalText(static_cast<long long>(count) - 1) + U" for " +
                                    decimalText(static_cast<long long>(count)) + U" elements)";
    std::vector<std::size_t> positions;
    std::vector<bool> seen(count, false);
    std::size_t start = 0;
    // The <= makes the text after the last comma an item too. An empty list or a trailing comma
    // therefore yields an empty item, which fails as not a position.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(U',', start), list.size());
        const std::u32string_view item = list.substr(start, comma - start);
        std::size_t value = 0;
        // At most nine digits keeps value below one billion, so the multiplication cannot
        // overflow. value is still computed for a bad item but is then dropped with the failure.
        bool number = !item.empty() && item.size() <= 9;
        for (char32_t c : item) {
            number = number && c >= U'0' && c <= U'9';
            value = value * 10 + (number ? c - U'0' : 0);
        }
        if (!number)
            return Result::fail(named + U": " + inQuotes(item, 12) + U" is not a position" +
                                expected);
        if (value >= count)
            return Result::fail(named + U": " + decimalText(static_cast<long long>(value)) +
                                U" is past the last element" + expected);
        if (seen[value])
            return Result::fail(named + U": " + decimalText(static_cast<long long>(value)) +
                                U" appears twice" + expected);
        seen[value] = true;
        positions.push_back(value);
        start = comma + 1;
    }
    // Only a list that is too short can get here, since more than count items would have to repeat
    // a value or pass count - 1, and both fail above. For example, "1,0" for count 3 names 2
    // positions.
    if (positions.size() != count)
        return Result::fail(named + U" names " +
                            decimalText(static_cast<long long>(positions.size())) + U" positions" +
                            expected);
    return Result::ok(std::move(positions));
}

std::vector<FontElement> reordered(const std::vector<FontElement>& elements,
                                   const std::vector<std::size_t>& positions) {
    std::vector<FontElement> out;
    out.reserve(positions.size());
    // Element k of the result is elements[positions[k]]. at throws std::out_of_range for an index
    // the vector does not hold.
    for (std::size_t p : positions)
        out.push_back(elements.at(p));
    return out;
}

} // namespace tamrik
