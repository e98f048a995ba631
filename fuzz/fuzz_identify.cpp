// identify on any pasted text: a report that explains itself. Every reading it names explains
// as many values as it says, the values it lists are exactly those that are no glyph, each
// nearest glyph is nearer than any other, and the same text gives the same report.

#include "fuzz_input.h"
#include "reference_font.h"
#include "table_identifier.h"

#include <bit>
#include <string>

namespace {

constexpr tamrik::SegmentSet kFigure = 0x7F;

bool isGlyph(tamrik::SegmentSet lit) {
    for (char32_t c : tamrik::fontCharacters())
        if ((*tamrik::glyph(c) & kFigure) == (lit & kFigure))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u32string text = fuzz::decodeUtf8(data, size);
    const tamrik::TableScan scan = tamrik::scanTable(text);
    if (scan.error || scan.values.empty() || scan.values.size() > 512)
        return 0;
    const tamrik::Font font;
    const tamrik::Identification id = tamrik::identifyTable(text, scan.values, font);
    FUZZ_CHECK(!id.best.empty() && id.best.size() <= id.tiedReadings);
    FUZZ_CHECK(id.valueCount == scan.values.size());

    for (const tamrik::Reading& r : id.best) {
        std::size_t glyphs = 0;
        for (const tamrik::TableValue& v : scan.values)
            glyphs += isGlyph(tamrik::decode(r.wiring, tamrik::withPolarity(v.value, r.anode)));
        FUZZ_CHECK(glyphs == id.glyphCount);
    }
    FUZZ_CHECK(id.unexplained.size() == id.valueCount - id.glyphCount);

    const tamrik::Reading& first = id.best.front();
    for (const tamrik::UnexplainedValue& u : id.unexplained) {
        const tamrik::Parsed<int> value = tamrik::parseCode(u.text);
        const tamrik::Parsed<int> nearest = tamrik::parseCode(u.nearestText);
        FUZZ_CHECK(value && nearest);
        const auto lit =
            tamrik::decode(first.wiring, tamrik::withPolarity(*value.value, first.anode));
        const auto shown =
            tamrik::decode(first.wiring, tamrik::withPolarity(*nearest.value, first.anode));
        FUZZ_CHECK(!isGlyph(lit) && isGlyph(shown));
        FUZZ_CHECK(((lit ^ shown) & kFigure) == u.differs && u.differs != 0);
        for (char32_t c : tamrik::fontCharacters())
            FUZZ_CHECK(std::popcount(static_cast<unsigned>((*tamrik::glyph(c) ^ lit) & kFigure)) >=
                       std::popcount(static_cast<unsigned>(u.differs)));
    }

    const auto report = tamrik::identificationReport(id);
    FUZZ_CHECK(report ==
               tamrik::identificationReport(tamrik::identifyTable(text, scan.values, font)));
    return 0;
}
