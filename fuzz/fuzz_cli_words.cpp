// The command-line program's readers of user-given words (wiring, segments, code, format,
// dialect, array name), the font array, and the message pieces that quote user input, on any
// text. Each reader gives a value or a reason, never both; a reason is one line that no
// control or layout character of the input can break; a value means what the word says.

#include "code_format.h"
#include "font_array.h"
#include "font_text.h"
#include "fuzz_input.h"
#include "fuzz_outcome.h"
#include "message_text.h"
#include "reference_font.h"
#include "segment_list.h"
#include "segment_set.h"
#include "table_scanner.h"
#include "wiring.h"

#include <bit>
#include <string>
#include <vector>

namespace {

void checkWiring(const std::u32string& text, tamrik::Display display) {
    const auto wiring = tamrik::parseWiring(text, display);
    fuzz::checkOutcome(wiring);
    if (!wiring)
        return;
    // Each segment on one bit: encoding is a permutation of the codes (here: each single
    // segment and its complement), and the wiring's names read back as the same wiring.
    const int all = tamrik::segmentBits(display);
    for (int s = 0; s < tamrik::segmentCount(display); ++s)
        for (const auto set :
             {tamrik::SegmentSet{1} << s,
              (tamrik::SegmentSet{1} << s) ^ static_cast<tamrik::SegmentSet>(all)}) {
            const int code = tamrik::encode(*wiring.value, set);
            FUZZ_CHECK(code >= 0 && code <= all &&
                       std::popcount(static_cast<unsigned>(code)) == std::popcount(set));
            FUZZ_CHECK(tamrik::decode(*wiring.value, code) == set);
        }
    FUZZ_CHECK(tamrik::parseWiring(tamrik::wiringLetters(*wiring.value), display).value ==
               wiring.value);
}

void checkSegments(const std::u32string& text, tamrik::Display display) {
    const auto set = tamrik::parseSegments(text, display);
    fuzz::checkOutcome(set);
    if (!set)
        return;
    FUZZ_CHECK((*set.value & ~static_cast<tamrik::SegmentSet>(tamrik::segmentBits(display))) == 0);
    // The names of the set read back as the same set.
    const std::vector<std::u32string_view> names = tamrik::segmentNames(display);
    std::u32string written;
    for (std::size_t s = 0; s < names.size(); ++s)
        if (*set.value >> s & 1)
            written += std::u32string(names[s]);
    const auto again = tamrik::parseSegments(written.empty() ? U"none" : written, display);
    FUZZ_CHECK(again.value && *again.value == *set.value);
}

void checkCode(const std::u32string& text, tamrik::Display display) {
    const tamrik::CodeWidth width = tamrik::codeWidth(display);
    const auto code = tamrik::parseCode(text, width);
    fuzz::checkOutcome(code);
    if (!code)
        return;
    FUZZ_CHECK(*code.value >= 0 && *code.value <= width.most);
    for (auto format :
         {tamrik::CodeFormat::Bin, tamrik::CodeFormat::Hex, tamrik::CodeFormat::Dec}) {
        const auto written =
            tamrik::parseCode(tamrik::formatCode(*code.value, format, display), width);
        FUZZ_CHECK(written.value && *written.value == *code.value);
    }
}

void checkFont(const std::u32string& chars, tamrik::CodeFormat format, bool glyphs,
               tamrik::Display display) {
    if (chars.empty())
        return; // refused before any element is made ("font: no characters given")
    tamrik::FontArrayOptions options;
    options.wiring = *tamrik::parseWiring(tamrik::defaultWiring(display), display).value;
    options.format = format;
    options.glyphs = glyphs;
    const auto elements = tamrik::textElements(chars, tamrik::Font(display));
    fuzz::checkOutcome(elements);
    if (!elements)
        return;
    // A "." or ":" right after a character is that character's decimal point; every other
    // character is an element of its own.
    const auto isDot = [&](char32_t c) { return display.point && (c == U'.' || c == U':'); };
    std::size_t merged = 0;
    for (std::size_t i = 1; i < chars.size(); ++i)
        merged += isDot(chars[i]) && !isDot(chars[i - 1]) ? 1 : 0;
    FUZZ_CHECK(elements.value->size() == chars.size() - merged);

    // Header, one element line per element, closing line; each element is its code with the
    // comment numbering it.
    const std::vector<std::u32string> all = tamrik::fontArrayLines(*elements.value, options);
    FUZZ_CHECK(all.size() == elements.value->size() + 2);
    FUZZ_CHECK(all.front() == tamrik::headerLine(options.dialect, options.name, display));
    FUZZ_CHECK(all.back() == U"};");
    for (std::size_t i = 0; i < elements.value->size(); ++i) {
        const tamrik::FontElement& e = (*elements.value)[i];
        const std::u32string element =
            tamrik::elementText(tamrik::encode(options.wiring, e.lit), format, display);
        FUZZ_CHECK(all[i + 1].compare(0, element.size(), element) == 0);
        const std::string number = "// " + std::to_string(i);
        FUZZ_CHECK(all[i + 1].find(std::u32string(number.begin(), number.end())) !=
                   std::u32string::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::u32string text = fuzz::decodeUtf8(data + 1, size - 1);
    using tamrik::DisplayKind;
    constexpr tamrik::Display kDisplays[] = {{DisplayKind::Seven, true},
                                             {DisplayKind::Fourteen, true},
                                             {DisplayKind::Sixteen, true},
                                             {DisplayKind::Sixteen, false}};
    const tamrik::Display display = kDisplays[data[0] / 64];
    switch (data[0] % 8) {
    case 0:
        checkWiring(text, display);
        break;
    case 1:
        checkSegments(text, display);
        break;
    case 2:
        checkCode(text, display);
        break;
    case 3:
        fuzz::checkOutcome(tamrik::parseCodeFormat(text));
        fuzz::checkOutcome(tamrik::parseDialect(text));
        break;
    case 4: {
        const auto name = tamrik::parseArrayName(text);
        fuzz::checkOutcome(name);
        if (name)
            FUZZ_CHECK(*name.value == text);
        break;
    }
    case 5:
    case 6:
        checkFont(text, data[0] & 0x10 ? tamrik::CodeFormat::Hex : tamrik::CodeFormat::Dec,
                  data[0] % 8 == 5, display);
        break;
    case 7: {
        const std::u32string quoted = tamrik::inQuotes(text);
        const std::u32string visible = tamrik::visibleText(text);
        FUZZ_CHECK(fuzz::isOneSafeLine(quoted) && fuzz::isOneSafeLine(visible));
        // Cut after the limit: forty characters, each at most "<U+XXXXXX>", plus quotes.
        FUZZ_CHECK(quoted.size() <= 40 * 10 + 5 && visible.size() <= 200 * 10 + 3);
        break;
    }
    }
    return 0;
}
