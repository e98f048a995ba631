// identify on any source text, table by table as the command reads it: a report that explains
// itself. Every reading it names explains as many values as the first, the values it lists are
// exactly those that are no glyph or another character's glyph than their position names (less
// those it counts apart), each nearest glyph is nearer than any other, and the same text gives
// the same report. Each text is read as a seven-segment table and as a 14-segment one.

#include "fuzz_input.h"
#include "reference_font.h"
#include "segment_names.h"
#include "table_file.h"
#include "table_identifier.h"
#include "table_positions.h"
#include "wiring.h"

#include <bit>
#include <optional>
#include <string>

namespace {

// Every segment but the point.
tamrik::SegmentSet figureOf(tamrik::Display display) {
    return static_cast<tamrik::SegmentSet>(tamrik::segmentBits(display)) &
           ~tamrik::decimalPoint(display);
}

bool isGlyph(const tamrik::Font& font, tamrik::SegmentSet lit) {
    const tamrik::SegmentSet figure = figureOf(font.display());
    for (char32_t c : font.characters())
        if ((*font.glyph(c) & figure) == (lit & figure))
            return true;
    return false;
}

// The segments a reported value lights: a code as written, or in a table of segment names the
// code its names add up to (the report quotes the names as they stand in the table).
tamrik::SegmentSet litBy(const tamrik::Reading& r, const std::u32string& written,
                         const std::u32string& text, const tamrik::FoundTable& table) {
    const tamrik::Display display = r.wiring.display;
    std::optional<int> code = tamrik::parseCode(written, tamrik::codeWidth(display)).value;
    for (const tamrik::TableValue& v : table.scan.values)
        if (!code && v.named && text.compare(v.begin, v.length, written) == 0)
            code = v.value;
    FUZZ_CHECK(code.has_value());
    return tamrik::decode(r.wiring, tamrik::withPolarity(*code, r.anode, display));
}

void checkTable(const std::u32string& text, const tamrik::FoundTable& table,
                const tamrik::Font& font) {
    const std::vector<tamrik::TableValue>& values = table.scan.values;
    const bool seven = font.display().kind == tamrik::DisplayKind::Seven;
    const tamrik::SegmentSet kFigure = figureOf(font.display());
    const auto known = seven ? tamrik::namesReading(table.names) : std::nullopt;
    const auto named = tamrik::namedCharacters(text, table);
    const tamrik::Identification id = tamrik::identifyTable(text, values, font, known, named);
    if (!seven && id.best.empty()) {
        // No reading: the report says so in one line, and nothing is judged.
        FUZZ_CHECK(tamrik::identificationReport(id).size() == 1);
        FUZZ_CHECK(id.unexplained.empty() && id.glyphCount == 0);
        return;
    }
    FUZZ_CHECK(!id.best.empty() && id.best.size() <= id.tiedReadings);
    FUZZ_CHECK(id.valueCount == values.size());
    FUZZ_CHECK(!known || (id.fromNames && id.best.front() == *known));

    const tamrik::Reading& first = id.best.front();
    const auto glyphsUnder = [&](const tamrik::Reading& r) {
        std::size_t glyphs = 0;
        for (const tamrik::TableValue& v : values)
            glyphs += isGlyph(
                font,
                tamrik::decode(r.wiring, tamrik::withPolarity(v.value, r.anode, r.wiring.display)));
        return glyphs;
    };
    const std::size_t glyphs = glyphsUnder(first);
    for (const tamrik::Reading& r : id.best)
        FUZZ_CHECK(glyphsUnder(r) == glyphs);

    // Values counted apart are glyphs or not; the rest are glyphCount or unexplained.
    std::size_t undrawnGlyphs = 0;
    for (const tamrik::UndrawnValue& u : id.undrawn) {
        FUZZ_CHECK(u.character != 0);
        FUZZ_CHECK(!font.glyph(u.character) || u.drawnOtherwise);
        undrawnGlyphs += isGlyph(font, litBy(first, u.text, text, table));
    }
    FUZZ_CHECK(id.glyphCount + undrawnGlyphs == glyphs);
    std::size_t misplaced = 0;
    for (const tamrik::UnexplainedValue& u : id.unexplained) {
        const auto lit = litBy(first, u.text, text, table);
        if (u.expected != 0) {
            const auto expected = font.glyph(u.expected);
            // A glyph of another character; on the wider displays also a letter in no shape.
            misplaced += u.is != 0;
            FUZZ_CHECK(isGlyph(font, lit) == (u.is != 0));
            FUZZ_CHECK(!seven || u.is != 0);
            FUZZ_CHECK(expected && (*expected & kFigure) != (lit & kFigure));
            FUZZ_CHECK(((*expected ^ lit) & kFigure) == u.differs);
            continue;
        }
        const auto shown = litBy(first, u.nearestText, text, table);
        FUZZ_CHECK(!isGlyph(font, lit) && isGlyph(font, shown));
        FUZZ_CHECK(((lit ^ shown) & kFigure) == u.differs && u.differs != 0);
        for (char32_t c : font.characters())
            FUZZ_CHECK(std::popcount(static_cast<unsigned>((*font.glyph(c) ^ lit) & kFigure)) >=
                       std::popcount(static_cast<unsigned>(u.differs)));
    }
    FUZZ_CHECK(id.unexplained.size() - misplaced + (id.undrawn.size() - undrawnGlyphs) ==
               id.valueCount - glyphs);

    const auto report = tamrik::identificationReport(id);
    for (const std::u32string& line : report)
        FUZZ_CHECK(line.find(U'\n') == std::u32string::npos);
    FUZZ_CHECK(report == tamrik::identificationReport(
                             tamrik::identifyTable(text, values, font, known, named)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u32string text = fuzz::decodeUtf8(data, size);
    const tamrik::Display fourteen{tamrik::DisplayKind::Fourteen, true};
    for (const tamrik::Display display : {tamrik::Display{}, fourteen}) {
        std::size_t checked = 0;
        const tamrik::Font font(display);
        for (const tamrik::FoundTable& table :
             tamrik::findTables(text, tamrik::codeWidth(display))) {
            if (table.scan.error || table.scan.values.empty() || table.scan.values.size() > 512)
                continue;
            checkTable(text, table, font);
            if (++checked == 4) // every reading is tried for a table without digits: a few suffice
                break;
        }
    }
    return 0;
}
