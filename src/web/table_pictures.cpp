/*
 * Reads the tables of a C text and draws their values as glyph pictures. For each table,
 * tablePictures settles the display (the requested one or the table's own), then a reading
 * (identified by autoReading, given by the request, or a mix of the two). It then decodes each
 * value through that reading's wiring and polarity and draws it with glyphSvg, stopping once limit
 * pictures are drawn across all tables. A table whose scan failed gets only its label and error.
 */
#include "table_pictures.h"

#include "font.h"
#include "glyph_svg.h"
#include "message_text.h"
#include "segment_list.h"
#include "segment_names.h"
#include "table_display.h"
#include "table_file.h"
#include "table_identifier.h"
#include "utf8.h"
#include "wiring.h"

#include <optional>
#include <stdexcept>
#include <tuple>

namespace web {

namespace {

using namespace tamrik;

// Turns a parse failure into invalid_argument carrying the parser's own message in UTF-8, which
// the page shows as the request's error.
template <class T> T orThrow(Parsed<T> parsed) {
    if (!parsed)
        throw std::invalid_argument(encodeUtf8(parsed.error));
    return std::move(*parsed.value);
}

std::optional<Display> requestedDisplay(const PictureRequest& request) {
    if (request.display == "auto")
        return std::nullopt;
    return displayOf(request.display, request.noPoint);
}

// The reading identify finds: the table's segment names, else the values' best reading; the
// display's default wiring when nothing decides, said in the text.
std::pair<Reading, std::u32string> autoReading(std::u32string_view text, const FoundTable& table,
                                               Display display) {
    const std::optional<Reading> known =
        display.kind == DisplayKind::Seven ? namesReading(table.names) : std::nullopt;
    const Identification id = identifyTable(text, table.scan.values, Font(display), known);
    // The best reading is taken when names or shapes decided it, or when it is the only candidate.
    // Otherwise the display's default wiring with anode false is used, and the text says so.
    if (!id.best.empty() && (id.fromNames || id.fromShapes || id.best.size() == 1))
        return {id.best.front(), describeReading(id.best.front())};
    const Reading fallback{orThrow(parseWiring(defaultWiring(display), display)), false};
    return {fallback, U"no single reading found; drawn as " + describeReading(fallback)};
}

} // namespace

Display displayOf(const std::string& kind, bool noPoint) {
    return {orThrow(parseDisplayKind(decodeUtf8(kind))), !noPoint};
}

std::vector<TablePictures> tablePictures(const std::string& source, const PictureRequest& request) {
    const std::optional<Display> display = requestedDisplay(request);
    const std::u32string text = decodeUtf8(source);
    std::vector<TablePictures> out;
    std::size_t drawn = 0;
    for (const FoundTable& table :
         findTables(text, display ? codeWidth(*display) : anyDisplayWidth())) {
        TablePictures pictures;
        pictures.label = encodeUtf8(tableLabel(table));
        if (table.scan.error) {
            pictures.error = encodeUtf8(describe(*table.scan.error));
            out.push_back(std::move(pictures));
            continue;
        }
        const Display d = display ? *display : tableDisplay(table);
        pictures.display = encodeUtf8(displayName(d).substr(4)); // without "the "
        Reading reading;
        std::u32string said;
        // Identification runs when either the wiring or the polarity is "auto", since an "auto"
        // polarity takes the identified one even when the wiring is given.
        if (request.wiring == "auto" || request.polarity == "auto")
            std::tie(reading, said) = autoReading(text, table, d);
        // A given wiring replaces the identified one. An explicit polarity other than "anode"
        // means cathode. With the wiring "auto", this block is skipped, so a requested polarity is
        // not applied.
        if (request.wiring != "auto") {
            const std::u32string wiring = request.wiring == "default"
                                              ? std::u32string(defaultWiring(d))
                                              : decodeUtf8(request.wiring);
            reading.wiring = orThrow(parseWiring(wiring, d));
            if (request.polarity != "auto")
                reading.anode = request.polarity == "anode";
            said = describeReading(reading);
        }
        pictures.reading = encodeUtf8(said);
        pictures.valueCount = table.scan.values.size();
        for (const TableValue& v : table.scan.values) {
            // drawn counts across every table, so with limit 3 and tables of 2 and 5 values, the
            // second draws only 1. A limit of 0 draws nothing, yet valueCount still holds every
            // value.
            if (drawn == request.limit)
                break;
            ++drawn;
            // The raw value is first brought to the reading's polarity, then decoded through its
            // wiring into lit segments.
            const Lit lit = decode(reading.wiring, withPolarity(v.value, reading.anode, d));
            pictures.values.push_back(
                {v.line, encodeUtf8(text.substr(v.begin, v.length)), glyphSvg(d, lit)});
        }
        out.push_back(std::move(pictures));
    }
    return out;
}

} // namespace web
