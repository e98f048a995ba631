#include "table_identifier.h"

#include "message_text.h"
#include "shape_reading.h"
#include "table_converter.h"
#include "text_basics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace tamrik {

namespace {

// Every segment but the point (A-G of seven segments): whether a value is a glyph ignores it.
SegmentSet figureBits(Display display) {
    return static_cast<SegmentSet>(segmentBits(display)) & ~decimalPoint(display);
}

// Which figures the font draws, indexed by figure (128 for seven segments, 2^16 at most).
// Bytes, not std::vector<bool>: every order of A-G looks up each distinct value.
using GlyphSet = std::vector<std::uint8_t>;

GlyphSet glyphSet(const Font& font) {
    const SegmentSet figure = figureBits(font.display());
    GlyphSet set(std::size_t{figure} + 1, 0);
    for (char32_t c : font.characters())
        set[*font.glyph(c) & figure] = 1;
    return set;
}

// The code of a value under a reading, and back.
SegmentSet litBy(const Reading& r, int code) {
    return decode(r.wiring, withPolarity(code, r.anode, r.wiring.display));
}
int codeOf(const Reading& r, SegmentSet lit) {
    return withPolarity(encode(r.wiring, lit), r.anode, r.wiring.display);
}

// The ten digits as the font draws them.
std::array<SegmentSet, 10> digitGlyphs(const Font& font) {
    std::array<SegmentSet, 10> digits{};
    for (int d = 0; d < 10; ++d)
        digits[static_cast<std::size_t>(d)] = font.glyph(static_cast<char32_t>(U'0' + d)).value();
    return digits;
}

// How many of the ten digits of a run may be mistyped: one wrong value in a published table must
// not hide the reading that the other nine give.
constexpr int kMistypedDigits = 1;

// The readings under which codes[start] ... codes[start + 9] are the digits 0-9, all but at
// most kMistypedDigits of them. Over ten digits each segment is lit in its own pattern, so each
// bit's pattern names its segment; a font whose own digits repeat a pattern gives every
// matching assignment.
void digitReadings(const std::vector<int>& codes, std::size_t start, bool anode,
                   const std::array<SegmentSet, 10>& digits, std::vector<Reading>& out) {
    std::array<unsigned, kSegmentCount> column{};   // per bit, bit 7 first: digits lighting it
    std::array<unsigned, kSegmentCount> lightsIn{}; // per segment: digits that light it
    for (std::size_t k = 0; k < 10; ++k) {
        const int code = withPolarity(codes[start + k], anode);
        for (std::size_t i = 0; i < kSegmentCount; ++i)
            if (code >> (7 - i) & 1)
                column[i] |= 1u << k;
        for (Segment s : kAllSegments)
            if (isLit(digits[k], s))
                lightsIn[static_cast<std::size_t>(index(s))] |= 1u << k;
    }
    Wiring wiring{};
    // wrong: the digits that are not their glyph under the assignment so far.
    const auto assign = [&](auto& self, std::size_t bit, SegmentSet used, unsigned wrong) -> void {
        if (bit == kSegmentCount) {
            out.push_back({wiring, anode});
            return;
        }
        for (Segment s : kAllSegments) {
            const unsigned stillWrong =
                wrong | (lightsIn[static_cast<std::size_t>(index(s))] ^ column[bit]);
            if (isLit(used, s) || std::popcount(stillWrong) > kMistypedDigits)
                continue;
            wiring.onBit[bit] = static_cast<std::uint8_t>(index(s));
            self(self, bit + 1, static_cast<SegmentSet>(used | bitOf(s)), stillWrong);
        }
    };
    assign(assign, 0, 0, 0u);
}

std::size_t glyphCount(const std::vector<int>& codes, const Reading& r, const GlyphSet& glyphs) {
    std::size_t count = 0;
    for (int code : codes)
        count += glyphs[litBy(r, code) & figureBits(r.wiring.display)] ? 1 : 0;
    return count;
}

// Every wiring in both polarities, for a table without the digits. Whether a value is a glyph
// does not depend on its point, so for each bit that H may take the values are counted by their
// other seven bits (at most 128 of them); two nibble look-ups then turn those seven bits into
// segments for each order of A-G.
void tryEveryReading(const std::vector<int>& codes, const GlyphSet& glyphs, Identification& id) {
    // The inner loop runs for every order of A-G: bytes and a fixed array keep it in registers.
    // Under any order the complement of a value lights the complement of its segments, so one
    // look-up answers both polarities: bit 0 for common cathode, bit 1 for common anode.
    std::array<std::uint8_t, 128> figures{};
    for (std::size_t p = 0; p < figures.size(); ++p)
        figures[p] = static_cast<std::uint8_t>(glyphs[p] | glyphs[p ^ 0x7F] << 1);
    std::size_t most = 0;
    for (int hBit = 7; hBit >= 0; --hBit) {
        const auto withoutH = [hBit](int code) {
            return (code >> (hBit + 1) << hBit) | (code & ((1 << hBit) - 1));
        };
        std::array<std::size_t, 128> times{};
        for (int code : codes)
            ++times[static_cast<std::size_t>(withoutH(code))];
        // Each seven bits that occur, with how many values have them.
        std::vector<std::pair<std::uint8_t, std::size_t>> distinct;
        for (std::size_t v = 0; v < times.size(); ++v)
            if (times[v] > 0)
                distinct.emplace_back(static_cast<std::uint8_t>(v), times[v]);

        // order[j]: the segment on bit j of the seven, bit 6 first.
        std::array<Segment, 7> order{Segment::A, Segment::B, Segment::C, Segment::D,
                                     Segment::E, Segment::F, Segment::G};
        do {
            std::array<std::uint8_t, 16> low{};
            std::array<std::uint8_t, 8> high{};
            for (unsigned n = 0; n < 16; ++n)
                for (unsigned b = 0; b < 4; ++b)
                    if (n >> b & 1) {
                        low[n] = static_cast<std::uint8_t>(low[n] | bitOf(order[6 - b]));
                        if (n < 8 && b < 3)
                            high[n] = static_cast<std::uint8_t>(high[n] | bitOf(order[2 - b]));
                    }
            std::array<std::size_t, 2> counts{};
            for (const auto& [v, n] : distinct) {
                const unsigned figure = figures[low[v & 15] | high[v >> 4]];
                counts[0] += n * (figure & 1);
                counts[1] += n * (figure >> 1);
            }
            for (bool anode : {false, true}) {
                const std::size_t count = counts[anode];
                if (count > most || id.tiedReadings == 0) {
                    most = count;
                    id.best.clear();
                    id.tiedReadings = 0;
                }
                if (count < most)
                    continue;
                ++id.tiedReadings;
                if (id.best.size() < kMaxListedReadings) {
                    Wiring wiring{};
                    for (std::size_t i = 0, j = 0; i < kSegmentCount; ++i)
                        wiring.onBit[i] = static_cast<std::uint8_t>(
                            index(static_cast<int>(7 - i) == hBit ? Segment::H : order[j++]));
                    id.best.push_back({wiring, anode});
                }
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// Among readings that explain a table equally well, the ones people use come first: the
// presets, in their list's order, then the rest as found. A preset that ties but fell off a
// full list takes the place of the last other reading.
void presetsFirst(const std::vector<int>& codes, const GlyphSet& glyphs, Identification& id) {
    const std::size_t most = glyphCount(codes, id.best.front(), glyphs);
    std::vector<Reading> presets;
    for (std::u32string_view name : wiringPresets(id.display))
        for (bool anode : {false, true}) {
            const Reading r{*parseWiring(name, id.display).value, anode};
            const bool listed = std::find(id.best.begin(), id.best.end(), r) != id.best.end();
            const bool ties = !id.fromDigits && glyphCount(codes, r, glyphs) == most;
            if ((listed || ties) && std::find(presets.begin(), presets.end(), r) == presets.end())
                presets.push_back(r);
        }
    std::vector<Reading> ordered = presets;
    for (const Reading& r : id.best)
        if (std::find(presets.begin(), presets.end(), r) == presets.end())
            ordered.push_back(r);
    if (ordered.size() > id.best.size() && ordered.size() > kMaxListedReadings)
        ordered.resize(std::max(id.best.size(), presets.size()));
    id.best = std::move(ordered);
}

UnexplainedValue explain(std::u32string_view text, const TableValue& v, const Reading& r,
                         const Font& font) {
    const SegmentSet figure = figureBits(font.display());
    const SegmentSet lit = litBy(r, v.value);
    UnexplainedValue u;
    u.line = v.line;
    u.text = std::u32string(text.substr(v.begin, v.length));
    int fewest = segmentCount(font.display()) + 1;
    SegmentSet nearest = 0;
    for (char32_t c : font.characters()) {
        const SegmentSet g = *font.glyph(c);
        const int differ = std::popcount(static_cast<unsigned>((g ^ lit) & figure));
        if (differ < fewest) {
            fewest = differ;
            nearest = g;
            u.nearest = c;
        }
    }
    u.differs = static_cast<SegmentSet>((nearest ^ lit) & figure);
    const SegmentSet shown = static_cast<SegmentSet>((nearest & figure) | (lit & ~figure));
    const int code = codeOf(r, shown);
    TableValue as = v;
    if (v.named) // names joined by "|": the nearest glyph is written as a code
        as.notation = Notation::Hex;
    u.nearestText =
        writeValue(code, as, v.hexLetters == LetterCase::None ? LetterCase::Upper : v.hexLetters,
                   font.display());
    return u;
}

// Whether the font draws c, and as figure (A-G) when one is given.
bool drawsAlike(const Font& font, char32_t c, std::optional<SegmentSet> figure = std::nullopt) {
    const auto g = font.glyph(c);
    return g && (!figure || (*g & figureBits(font.display())) == *figure);
}

// The font's first character drawn as figure.
char32_t characterDrawing(const Font& font, SegmentSet figure) {
    for (char32_t c : font.characters())
        if ((*font.glyph(c) & figureBits(font.display())) == figure)
            return c;
    return U' ';
}

// The character each position must be: as named, else by the table's shape.
std::vector<char32_t> expectedCharacters(std::size_t count, std::optional<std::size_t> digitsAt,
                                         const std::vector<char32_t>& named) {
    // An ASCII table whose digits stand at their codes: every position by its code.
    const bool fromSpace = digitsAt && *digitsAt == 0x30 - 0x20 && (count == 95 || count == 96);
    const bool fromNul = digitsAt && *digitsAt == 0x30 && count == 128;
    if (fromSpace || fromNul)
        return positionCharacters(count, named);
    std::vector<char32_t> expected(count, 0);
    if (digitsAt) {
        for (std::size_t k = 0; k < 10; ++k)
            expected[*digitsAt + k] = static_cast<char32_t>(U'0' + k);
        if (*digitsAt == 0 && count == 16)
            for (std::size_t k = 0; k < 6; ++k)
                expected[10 + k] = static_cast<char32_t>(U'A' + k);
    }
    for (std::size_t k = 0; k < count && k < named.size(); ++k)
        if (named[k] != 0)
            expected[k] = named[k];
    return expected;
}

// The bit that drives the display's last segment, its point.
int bitOfPoint(const Wiring& wiring) {
    const int count = segmentCount(wiring.display);
    const auto at = std::find(wiring.onBit.begin(), wiring.onBit.begin() + count, count - 1);
    return count - 1 - static_cast<int>(at - wiring.onBit.begin());
}

std::u32string quotedCharacter(char32_t c) {
    return c >= U' ' && c < 0x7F ? U"'" + std::u32string(1, c) + U"'" : describeCharacter(c);
}

std::u32string count(std::size_t n) {
    return decimalText(static_cast<long long>(n));
}

// A value as the report quotes it: names joined by "|" may stand on several lines, and every
// report line is one line, so each run of white space that breaks the line becomes one space.
std::u32string onOneLine(std::u32string_view value) {
    std::u32string line;
    for (std::size_t i = 0; i < value.size();) {
        std::size_t end = i;
        bool breaks = false;
        while (end < value.size() && (value[end] == U' ' || value[end] == U'\t' ||
                                      value[end] == U'\r' || value[end] == U'\n')) {
            breaks = breaks || value[end] == U'\r' || value[end] == U'\n';
            ++end;
        }
        if (end == i) {
            line += value[i++];
            continue;
        }
        line += breaks ? std::u32string_view(U" ") : value.substr(i, end - i);
        i = end;
    }
    return line;
}

// Each value under the first reading: a glyph, the glyph of another character than its position
// names, no glyph, or a character the font does not draw.
void judge(std::u32string_view text, const std::vector<TableValue>& values, const Font& font,
           const GlyphSet& glyphs, const std::vector<char32_t>& expected, Identification& id) {
    const Reading& first = id.best.front();
    const SegmentSet figure = figureBits(id.display);
    const bool seven = id.display.kind == DisplayKind::Seven;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const TableValue& v = values[i];
        const SegmentSet lit = litBy(first, v.value);
        id.decimalPointShown = id.decimalPointShown || (lit & decimalPoint(id.display)) != 0;
        // Font text turns "." and ":" into the point of the character before: a value at their
        // place may be the point alone, or the font's own shape.
        const bool dot = !seven && id.display.point && (expected[i] == U'.' || expected[i] == U':');
        const char32_t c = dot ? 0 : expected[i];
        if (c != 0 && !drawsAlike(font, c)) {
            id.undrawn.push_back({v.line, std::u32string(text.substr(v.begin, v.length)), c});
            continue;
        }
        if (!glyphs[lit & figure] && !seven && c != 0) {
            // Fourteen and sixteen segments draw every letter: one in no glyph's shape is a typo.
            UnexplainedValue u = explain(text, v, first, font);
            u.expected = c;
            u.is = 0;
            u.differs = static_cast<SegmentSet>((*font.glyph(c) ^ lit) & figure);
            id.unexplained.push_back(u);
            continue;
        }
        if (!glyphs[lit & figure]) {
            const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
            if (letter)
                id.undrawn.push_back(
                    {v.line, std::u32string(text.substr(v.begin, v.length)), c, true});
            else
                id.unexplained.push_back(explain(text, v, first, font));
            continue;
        }
        ++id.glyphCount;
        if (c != 0 && !drawsAlike(font, c, static_cast<SegmentSet>(lit & figure))) {
            UnexplainedValue u = explain(text, v, first, font);
            u.expected = c;
            u.is = characterDrawing(font, lit & figure);
            u.differs = static_cast<SegmentSet>((*font.glyph(c) ^ lit) & figure);
            id.unexplained.push_back(u);
        }
    }
}

// A fourteen- or sixteen-segment table: its reading decided bit by bit from the characters its
// positions name (shapeReading), as no search can try their 15! wirings.
Identification identifyAlphanumeric(std::u32string_view text, const std::vector<TableValue>& values,
                                    const Font& font, const std::optional<Reading>& known,
                                    const std::vector<char32_t>& named, const GlyphSet& glyphs,
                                    Identification id) {
    const std::vector<char32_t> expected = positionCharacters(values.size(), named);
    std::vector<int> codes;
    codes.reserve(values.size());
    for (const TableValue& v : values)
        codes.push_back(v.value);
    if (known) {
        id.fromNames = true;
        id.best = {*known};
    } else if (const auto found = shapeReading(codes, expected, font)) {
        id.fromShapes = true;
        id.best = {*found};
    } else {
        return id;
    }
    id.tiedReadings = 1;
    judge(text, values, font, glyphs, expected, id);
    return id;
}

} // namespace

Identification identifyTable(std::u32string_view text, const std::vector<TableValue>& values,
                             const Font& font, const std::optional<Reading>& known,
                             const std::vector<char32_t>& named) {
    Identification id;
    id.display = font.display();
    id.valueCount = values.size();
    const SegmentSet figure = figureBits(id.display);
    std::vector<int> codes;
    codes.reserve(values.size());
    for (const TableValue& v : values)
        codes.push_back(v.value);
    const GlyphSet glyphs = glyphSet(font);
    if (id.display.kind != DisplayKind::Seven)
        return identifyAlphanumeric(text, values, font, known, named, glyphs, std::move(id));

    std::vector<Reading> candidates;
    std::vector<std::size_t> starts; // where each candidate's run begins
    const auto digits = digitGlyphs(font);
    for (std::size_t start = 0; !known && start + 10 <= codes.size(); ++start)
        for (bool anode : {false, true}) {
            const auto found = static_cast<std::ptrdiff_t>(candidates.size());
            digitReadings(codes, start, anode, digits, candidates);
            // A table that repeats its digits gives the same readings at every run: each is
            // kept once, with its first run, so that each is counted once below.
            const auto earlier = [&](const Reading& r) {
                return std::find(candidates.begin(), candidates.begin() + found, r) !=
                       candidates.begin() + found;
            };
            candidates.erase(std::remove_if(candidates.begin() + found, candidates.end(), earlier),
                             candidates.end());
            starts.resize(candidates.size(), start);
        }
    if (known) {
        id.fromNames = true;
        id.best = {*known};
        id.tiedReadings = 1;
    } else if (!candidates.empty()) {
        id.fromDigits = true;
        std::size_t most = 0;
        for (const Reading& r : candidates) {
            const std::size_t n = glyphCount(codes, r, glyphs);
            if (n > most || id.best.empty()) {
                most = n;
                id.best.clear();
            }
            if (n == most)
                id.best.push_back(r);
        }
        id.tiedReadings = id.best.size();
    } else if (!codes.empty()) {
        tryEveryReading(codes, glyphs, id);
    }
    if (id.best.empty())
        return id;
    if (!known)
        presetsFirst(codes, glyphs, id);
    if (!id.fromDigits && !known) {
        // Readings that the text's named positions bear out come first.
        const auto borneOut = [&](const Reading& r) {
            std::size_t n = 0;
            for (std::size_t i = 0; i < codes.size() && i < named.size(); ++i)
                n += named[i] != 0 && drawsAlike(font, named[i], litBy(r, codes[i]) & figure);
            return n;
        };
        std::stable_sort(id.best.begin(), id.best.end(), [&](const Reading& a, const Reading& b) {
            return borneOut(a) > borneOut(b);
        });
    }

    const Reading& first = id.best.front();
    if (id.fromDigits)
        id.digitsAt = starts[static_cast<std::size_t>(
            std::find(candidates.begin(), candidates.end(), first) - candidates.begin())];
    const std::vector<char32_t> expected = expectedCharacters(values.size(), id.digitsAt, named);
    judge(text, values, font, glyphs, expected, id);
    return id;
}

std::u32string describeReading(const Reading& reading) {
    const std::u32string presets = presetNames(reading.wiring);
    return wiringLetters(reading.wiring) + (presets.empty() ? U"" : U" (" + presets + U")") +
           (reading.anode ? U", common anode" : U", common cathode");
}

std::vector<std::u32string> identificationReport(const Identification& id) {
    std::vector<std::u32string> lines;
    if (id.best.empty() && id.valueCount > 0)
        lines.push_back(U"no reading: no value's position names a character whose shape is "
                        U"known (an ASCII table of 95 or 96 values from 0x20, or of 128 from 0, "
                        U"or a comment quoting each value's character)");
    if (id.best.empty())
        return lines;
    const std::u32string bits = U"bits " + decimalText(segmentCount(id.display) - 1) + U"-0: ";
    if (id.tiedReadings > 1) {
        lines.push_back(count(id.tiedReadings) + U" readings explain the table equally well:");
        for (const Reading& r : id.best)
            lines.push_back(U"  " + bits + describeReading(r));
        if (id.tiedReadings > id.best.size())
            lines.push_back(U"  and " + count(id.tiedReadings - id.best.size()) + U" more");
    } else {
        lines.push_back(bits + describeReading(id.best.front()));
    }
    if (id.fromNames)
        lines.push_back(U"read from the #define values of its segment names");
    else if (id.fromShapes)
        lines.push_back(U"each bit decided by the shapes of the characters the positions name");
    else if (!id.fromDigits)
        lines.push_back(U"no run of the digits 0-9: the reading under which most values are "
                        U"glyphs");
    const Reading& first = id.best.front();
    const std::u32string hBit = decimalText(bitOfPoint(first.wiring));
    const std::vector<std::u32string_view> names = segmentNames(id.display);
    if (id.display.point && id.decimalPointShown)
        lines.push_back(U"decimal point: bit " + hBit);
    else if (id.display.point && (id.fromDigits || id.fromNames || id.fromShapes))
        lines.push_back(U"decimal point: no value lights it (bit " + hBit +
                        U" is the one left for " + std::u32string(names.back()) + U")");
    else if (id.display.point)
        lines.push_back(U"decimal point: no value lights it");
    lines.push_back(U"glyphs: " + count(id.glyphCount) + U" of " + count(id.valueCount) +
                    U" values" + (id.tiedReadings > 1 ? U" (first reading)" : U""));
    if (!id.undrawn.empty())
        lines.push_back(U"characters the font does not draw, or draws otherwise: " +
                        count(id.undrawn.size()) +
                        U" values stand for them (--undrawn lists them)");
    for (const UnexplainedValue& u : id.unexplained) {
        std::u32string differs;
        for (std::size_t s = 0; s < names.size(); ++s)
            if (u.differs >> s & 1)
                differs += (differs.empty() ? U"" : U", ") + std::u32string(names[s]);
        const std::u32string at = U"line " + decimalText(u.line) + U": " + onOneLine(u.text);
        if (u.expected != 0 && u.is == 0)
            lines.push_back(at + U" is no glyph, expected " + quotedCharacter(u.expected) +
                            U" here; differs in " + differs);
        else if (u.expected != 0)
            lines.push_back(at + U" is " + quotedCharacter(u.is) + U", expected " +
                            quotedCharacter(u.expected) + U" here; differs in " + differs);
        else
            lines.push_back(at + U" is no glyph; nearest '" + std::u32string(1, u.nearest) +
                            U"' (" + u.nearestText + U"), differs in " + differs);
    }
    return lines;
}

std::vector<std::u32string> undrawnReport(const Identification& id) {
    std::vector<std::u32string> lines;
    for (const UndrawnValue& u : id.undrawn)
        lines.push_back(U"line " + decimalText(u.line) + U": " + onOneLine(u.text) +
                        U" stands for " + quotedCharacter(u.character) +
                        (u.drawnOtherwise ? U", which the font draws otherwise"
                                          : U", which the font does not draw"));
    return lines;
}

} // namespace tamrik
