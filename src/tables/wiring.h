#pragma once

#include "display_kind.h"
#include "parsed.h"
#include "segment_set.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tamrik {

// The most segments a display has: sixteen and the point.
inline constexpr std::size_t kMostSegments = 17;

// How a board connects a display's segments to the bits of the code it is sent. onBit[0] is the
// segment on the highest segment bit (bit 7 of a seven-segment byte, bit 14 of a fourteen-segment
// code), onBit[1] the one below it, ... down to bit 0; each a segment's place in segmentNames of
// the display, each segment once. Entries past the display's segment count stay 0.
struct Wiring {
    Display display{};
    std::array<std::uint8_t, kMostSegments> onBit{};

    bool operator==(const Wiring&) const = default;
};

// The seven-segment presets: "a7" (A in bit 7, as the code window's first column), "a0" (A in
// bit 0), "max7219" (decimal point in bit 7, then A .. G) and "tm1637" (A in bit 0).
inline constexpr std::array<std::u32string_view, 4> kWiringPresets = {U"a7", U"a0", U"max7219",
                                                                      U"tm1637"};

// The presets of a display: kWiringPresets for seven segments; "a0" (the sequential order: the
// display's first segment on bit 0, the point on the highest bit, as published ASCII fonts
// are) for fourteen and sixteen, and "ht16k33" (the 14-segment backpacks, sequential too).
std::vector<std::u32string_view> wiringPresets(Display display);

// The wiring a command takes when none is given: a7 for seven segments, the sequential a0 for
// the others.
std::u32string_view defaultWiring(Display display);

// A preset name (any letter case) or the display's segment names, each once, highest bit
// first. Seven segments: eight letters A-H. Fourteen and sixteen: names separated by spaces or
// commas, or written together where that reads one way only ("DP N M L K J H G2 G1 F E D C B A",
// "dp,n,m,..."); any letter case.
Parsed<Wiring> parseWiring(std::u32string_view text, Display display = {});

// The segments' names, highest bit first: eight letters for seven segments ("HGFEDCBA"), names
// joined by spaces for the others. presetNames: the presets that are this wiring,
// comma-separated ("a0, tm1637"; empty when none is).
std::u32string wiringLetters(const Wiring& wiring);
std::u32string presetNames(const Wiring& wiring);

// Every segment bit of the display's code set: 0xFF, 0x7FFF, 0x1FFFF or 0xFFFF.
int segmentBits(Display display);

// The decimal point alone (H, DP: the last segment), or no segment for a display without one.
SegmentSet decimalPoint(Display display);

// The common-cathode code that lights exactly these segments on this wiring, and back.
int encode(const Wiring& wiring, SegmentSet lit);
SegmentSet decode(const Wiring& wiring, int code);

// A common-anode display lights a segment with a cleared bit: its code is every segment bit
// minus the cathode code (255 minus it for seven segments). The bits of the code type above the
// segments drive nothing and stay 0 in both polarities. The same step turns an anode code back.
int withPolarity(int cathodeCode, bool anode, Display display = {});

} // namespace tamrik
