/*
 * Maps a display's segments to the bits of its code, parses wirings from text and turns segment
 * sets into codes and back. Each display's presets come from one list: fixed tables for seven
 * segments and sequential wirings for the others. parseWiring tries those preset names first and
 * only then parses letters or segment names. encode and decode pair onBit[0] with the highest code
 * bit, and presetNames finds a wiring's names by comparing it whole to each preset.
 */
#include "wiring.h"

#include "message_text.h"
#include "segment_list.h"
#include "text_basics.h"

namespace tamrik {

namespace {

using S = Segment;

// The display stays as Wiring{} leaves it. parseSevenLetters starts from Wiring{} too, so its
// parsed wirings compare equal to these presets in presetNames.
constexpr Wiring seven(std::array<Segment, kSegmentCount> onBit) {
    Wiring wiring{};
    for (std::size_t i = 0; i < onBit.size(); ++i)
        wiring.onBit[i] = static_cast<std::uint8_t>(index(onBit[i]));
    return wiring;
}

// The list order puts its first entry on the highest bit. kA7 puts A on bit 7 and kA0 puts it on
// bit 0, and kMax7219 puts H on bit 7 with A..G below it.
constexpr Wiring kA7 = seven({S::A, S::B, S::C, S::D, S::E, S::F, S::G, S::H});
constexpr Wiring kA0 = seven({S::H, S::G, S::F, S::E, S::D, S::C, S::B, S::A});
constexpr Wiring kMax7219 = seven({S::H, S::A, S::B, S::C, S::D, S::E, S::F, S::G});

// The wirings of kWiringPresets, in its order.
constexpr Wiring kSevenPresets[] = {kA7, kA0, kMax7219, kA0};

// Segment i on bit i.
Wiring sequential(Display display) {
    // onBit[i] = count - 1 - i, so the first segment lands on bit 0 and the last on the highest
    // bit. With 15 segments, onBit[0] is 14 and onBit[14] is 0.
    Wiring wiring{display, {}};
    const int count = segmentCount(display);
    for (int i = 0; i < count; ++i)
        wiring.onBit[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count - 1 - i);
    return wiring;
}

struct Preset {
    std::u32string_view name;
    Wiring wiring;
};

// The names of kWiringPresets are paired by index with kSevenPresets, so both arrays must keep the
// same order and length. "tm1637" reuses kA0, so presetNames lists both names for that wiring.
std::vector<Preset> presets(Display display) {
    if (display.kind == DisplayKind::Seven) {
        std::vector<Preset> list;
        for (std::size_t i = 0; i < kWiringPresets.size(); ++i)
            list.push_back({kWiringPresets[i], kSevenPresets[i]});
        return list;
    }
    std::vector<Preset> list = {{U"a0", sequential(display)}};
    if (display.kind == DisplayKind::Fourteen)
        list.push_back({U"ht16k33", sequential(display)});
    return list;
}

std::u32string presetList(Display display) {
    std::u32string list;
    for (std::u32string_view name : wiringPresets(display))
        list += (list.empty() ? U"" : U", ") + std::u32string(name);
    return list;
}

Parsed<Wiring> parseSevenLetters(std::u32string_view text) {
    const std::u32string named = U"wiring " + inQuotes(text);
    // The length is checked first: eight letters, none of them repeated, must name each of A-H
    // exactly once.
    if (text.size() != kSegmentCount)
        return Parsed<Wiring>::fail(
            named + U" is neither a preset (a7, a0, max7219, tm1637) nor eight letters "
                    U"naming each of A-H once");
    Wiring wiring{};
    SegmentSet seen = 0;
    for (std::size_t bit = 0; bit < kSegmentCount; ++bit) {
        const char32_t c = text[bit];
        const std::optional<Segment> segment = segmentOfLetter(c);
        if (!segment)
            return Parsed<Wiring>::fail(named + U": " + describeCharacter(c) +
                                        U" is not a segment letter A-H");
        const Segment s = *segment;
        if (isLit(seen, s))
            return Parsed<Wiring>::fail(named + U" names " + std::u32string(1, letter(s)) +
                                        U" twice; each of A-H must appear once");
        seen |= bitOf(s);
        wiring.onBit[bit] = static_cast<std::uint8_t>(index(s));
    }
    return Parsed<Wiring>::ok(wiring);
}

Parsed<Wiring> parseNames(std::u32string_view text, Display display) {
    const std::u32string named = U"wiring " + inQuotes(text);
    const std::size_t count = static_cast<std::size_t>(segmentCount(display));
    const std::u32string expected = U" (a preset: " + presetList(display) + U"; or the " +
                                    decimalText(static_cast<long long>(count)) +
                                    U" segment names, highest bit first)";
    const auto list = parseSegmentNames(text, display);
    // The piece that is no name is quoted with what stands around it; the whole wiring is not,
    // so that the message stays one short line.
    if (!list)
        return Parsed<Wiring>::fail(U"wiring: " + list.error + expected);
    const std::vector<std::u32string_view> names = segmentNames(display);
    Wiring wiring{display, {}};
    SegmentSet seen = 0;
    for (std::size_t bit = 0; bit < list.value->size(); ++bit) {
        const int s = (*list.value)[bit];
        if (seen >> s & 1)
            return Parsed<Wiring>::fail(named + U" names " +
                                        std::u32string(names[static_cast<std::size_t>(s)]) +
                                        U" twice; each segment must appear once");
        seen |= 1u << s;
        // A list longer than the display's count would run past its segments, so writes stop at
        // count. A repeated name is still reported before a wrong count.
        if (bit < count)
            wiring.onBit[bit] = static_cast<std::uint8_t>(s);
    }
    if (list.value->size() != count)
        return Parsed<Wiring>::fail(
            named + U" names " + decimalText(static_cast<long long>(list.value->size())) +
            U" segments, not " + decimalText(static_cast<long long>(count)) + expected);
    return Parsed<Wiring>::ok(wiring);
}

} // namespace

std::vector<std::u32string_view> wiringPresets(Display display) {
    std::vector<std::u32string_view> names;
    for (const Preset& p : presets(display))
        names.push_back(p.name);
    return names;
}

std::u32string_view defaultWiring(Display display) {
    return display.kind == DisplayKind::Seven ? U"a7" : U"a0";
}

std::u32string wiringLetters(const Wiring& wiring) {
    const std::vector<std::u32string_view> names = segmentNames(wiring.display);
    const bool seven = wiring.display.kind == DisplayKind::Seven;
    std::u32string text;
    // Seven-segment letters are run together. Other displays' names are separated by single
    // spaces, with none before the first.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (seven || i == 0 ? U"" : U" ") + std::u32string(names[wiring.onBit[i]]);
    return text;
}

std::u32string presetNames(const Wiring& wiring) {
    std::u32string names;
    for (const Preset& p : presets(wiring.display))
        if (p.wiring == wiring)
            names += (names.empty() ? U"" : U", ") + std::u32string(p.name);
    return names;
}

Parsed<Wiring> parseWiring(std::u32string_view text, Display display) {
    // Preset names match in any ASCII letter case, so "A0" selects a0. Letters or names are parsed
    // only when no preset matches.
    for (const Preset& p : presets(display))
        if (equalsIgnoringAsciiCase(text, p.name))
            return Parsed<Wiring>::ok(p.wiring);
    return display.kind == DisplayKind::Seven ? parseSevenLetters(text) : parseNames(text, display);
}

int segmentBits(Display display) {
    // With eight segments this is (1 << 8) - 1 = 0xFF.
    return static_cast<int>((1u << segmentCount(display)) - 1);
}

SegmentSet decimalPoint(Display display) {
    // The point is the display's last segment, so its set bit is the one at segmentCount - 1.
    return display.point ? 1u << (segmentCount(display) - 1) : 0;
}

// Each i moves the bit of segment onBit[i] in lit to code bit count - 1 - i. With kA7 and only A
// lit, i = 0 matches and the code is 1 << 7 = 0x80.
int encode(const Wiring& wiring, SegmentSet lit) {
    const int count = segmentCount(wiring.display);
    int code = 0;
    for (int i = 0; i < count; ++i)
        if (lit >> wiring.onBit[static_cast<std::size_t>(i)] & 1)
            code |= 1 << (count - 1 - i);
    return code;
}

// This walks the same pairs as encode in the other direction, so decoding an encoded set gives
// back its segments for any wiring that names each segment once.
SegmentSet decode(const Wiring& wiring, int code) {
    const int count = segmentCount(wiring.display);
    SegmentSet lit = 0;
    for (int i = 0; i < count; ++i)
        if (code >> (count - 1 - i) & 1)
            lit |= 1u << wiring.onBit[static_cast<std::size_t>(i)];
    return lit;
}

int withPolarity(int cathodeCode, bool anode, Display display) {
    // The code is masked before subtracting, so bits above the segments stay 0. Applying the step
    // twice gives the code back: 0x3F becomes 0xFF - 0x3F = 0xC0, then 0x3F again.
    const int all = segmentBits(display);
    return anode ? all - (cathodeCode & all) : cathodeCode;
}

} // namespace tamrik
