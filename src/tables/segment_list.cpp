/*
 * Reads and names the segments of the wider displays. parseSegmentNames walks the text and takes
 * the longest segment name that matches at each position. parseSegments turns those places into
 * bits, or hands seven-segment, empty and "none" text to the letter parser. namesInOrder and
 * displayName build the wording of the error message.
 */
#include "segment_list.h"

#include "message_text.h"
#include "text_basics.h"

namespace tamrik {

namespace {

bool isSeparator(char32_t c) {
    return c == U' ' || c == U',';
}

// How many characters of text the name starts, or 0.
std::size_t nameAt(std::u32string_view text, std::u32string_view name) {
    // A text shorter than the name cannot hold it. Otherwise the characters are compared
    // case-insensitively through asciiUpper.
    if (text.size() < name.size())
        return 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (asciiUpper(text[i]) != asciiUpper(name[i]))
            return 0;
    return name.size();
}

} // namespace

std::u32string namesInOrder(Display display) {
    std::u32string all;
    for (std::u32string_view name : segmentNames(display))
        all += (all.empty() ? U"" : U" ") + std::u32string(name);
    return all;
}

std::u32string displayName(Display display) {
    const std::u32string kind = display.kind == DisplayKind::Fourteen  ? U"14"
                                : display.kind == DisplayKind::Sixteen ? U"16"
                                                                       : U"7";
    return U"the " + kind + U"-segment display" + (display.point ? U"" : U" without its point");
}

Parsed<std::vector<int>> parseSegmentNames(std::u32string_view text, Display display) {
    const std::vector<std::u32string_view> names = segmentNames(display);
    std::vector<int> found;
    // at is the reading position. piece is where the current run of non-separators began, and it
    // is kept only to quote that whole run in an error.
    std::size_t at = 0, piece = 0;
    while (at < text.size()) {
        if (isSeparator(text[at])) {
            piece = ++at;
            continue;
        }
        std::size_t longest = 0;
        int segment = -1;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::size_t length = nameAt(text.substr(at), names[i]);
            // Only a strictly longer match replaces the current one, so "DP" beats D, and of two
            // names of equal length the earlier one in segmentNames is kept.
            if (length > longest) {
                longest = length;
                segment = static_cast<int>(i);
            }
        }
        if (segment < 0) {
            std::size_t end = at;
            while (end < text.size() && !isSeparator(text[end]))
                ++end;
            // For "G1X", G1 is read first and then X matches nothing. Since piece 0 lies before at
            // 2, the message quotes "X" and adds the whole piece "G1X".
            const std::u32string within =
                piece < at ? U" (in " + inQuotes(text.substr(piece, end - piece), 20) + U")" : U"";
            return Parsed<std::vector<int>>::fail(inQuotes(text.substr(at, end - at), 12) + within +
                                                  U" is no segment of " + displayName(display) +
                                                  U" (" + namesInOrder(display) + U")");
        }
        found.push_back(segment);
        at += longest;
    }
    return Parsed<std::vector<int>>::ok(std::move(found));
}

Parsed<SegmentSet> parseSegments(std::u32string_view text, Display display) {
    // The comparison with "none" is case-sensitive. Empty text on a wider display also goes to the
    // letter parser, so it gets that parser's "no segments given" failure.
    if (display.kind == DisplayKind::Seven || text == U"none" || text.empty())
        return parseSegments(text);
    const auto names = parseSegmentNames(text, display);
    if (!names)
        return Parsed<SegmentSet>::fail(U"segment " + names.error);
    SegmentSet set = 0;
    for (int s : *names.value)
        set |= 1u << s;
    return Parsed<SegmentSet>::ok(set);
}

} // namespace tamrik
