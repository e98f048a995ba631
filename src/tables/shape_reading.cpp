/*
 * Works out the bit-to-segment wiring and the polarity of a wider display's table from the
 * characters its values should show. shapeReading keeps the values whose character the font draws.
 * For each segment it builds a set of the values whose glyph lights it, and for each polarity and
 * code bit, the set of values that have the bit set. The number of places where a bit's set and a
 * segment's set differ is the cost of pairing them. bestPairing finds the pairing with the least
 * total cost, and the result stands only if at least half the values then decode to their glyphs.
 */
#include "shape_reading.h"

#include "wiring.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace tamrik {

namespace {

// A set of positions among the known values.
using Positions = std::vector<std::uint64_t>;

// Bit k % 64 of word k / 64 stands for the k-th known value. Every set in one reading has the same
// number of words.
void add(Positions& set, std::size_t k) {
    set[k / 64] |= std::uint64_t{1} << (k % 64);
}

// Counts the places where the two sets differ. Only a's size is walked, so b must have at least as
// many words.
int differing(const Positions& a, const Positions& b) {
    int n = 0;
    for (std::size_t w = 0; w < a.size(); ++w)
        n += std::popcount(a[w] ^ b[w]);
    return n;
}

struct Pairing {
    Wiring wiring;
    int cost = 0;
};

using Costs = std::vector<std::vector<int>>; // per bit, per segment: the places they differ

Costs costsOf(int count, const std::vector<Positions>& columns,
              const std::vector<Positions>& shapes) {
    // cost[bit][s] is the number of known values where the bit and segment s disagree, so 0 means
    // the bit follows that segment exactly.
    Costs cost(static_cast<std::size_t>(count), std::vector<int>(static_cast<std::size_t>(count)));
    for (std::size_t bit = 0; bit < cost.size(); ++bit)
        for (std::size_t s = 0; s < cost.size(); ++s)
            cost[bit][s] = differing(columns[bit], shapes[s]);
    return cost;
}

// No pairing costs less than every bit's least.
int leastCost(const Costs& cost) {
    int least = 0;
    for (const auto& row : cost)
        least += *std::min_element(row.begin(), row.end());
    return least;
}

// The pairing of bits with segments that differs in the fewest places: each bit's nearest
// segment when no two bits share one, else a dynamic programme over the sets of segments given to
// the lowest bits (2^17 states at most).
Pairing bestPairing(Display display, const Costs& cost) {
    const int count = segmentCount(display);
    Pairing nearest{Wiring{display, {}}, 0};
    std::size_t taken = 0;
    for (int bit = 0; bit < count; ++bit) {
        const auto& row = cost[static_cast<std::size_t>(bit)];
        const auto least = std::min_element(row.begin(), row.end());
        const auto s = static_cast<std::size_t>(least - row.begin());
        // taken records every chosen segment. If count distinct segments are taken, each bit
        // already has its own minimum, which no pairing can beat, so the programme below is
        // skipped.
        taken |= std::size_t{1} << s;
        nearest.cost += *least;
        // onBit is filled from the top: bit 0 goes to onBit[count - 1].
        nearest.wiring.onBit[static_cast<std::size_t>(count - 1 - bit)] =
            static_cast<std::uint8_t>(s);
    }
    if (std::popcount(taken) == count)
        return nearest;

    const std::size_t states = std::size_t{1} << count;
    std::vector<int> least(states, std::numeric_limits<int>::max());
    std::vector<std::uint8_t> last(states, 0); // the segment the highest bit of a state took
    least[0] = 0;
    // A state is the set of segments given to bits 0 to popcount(used) - 1, and the next bit takes
    // a segment not yet in it. A subset is always numerically smaller than its supersets, so
    // walking used upward finds least[used] final before it is extended.
    for (std::size_t used = 0; used + 1 < states; ++used) {
        if (least[used] == std::numeric_limits<int>::max())
            continue;
        const auto& row = cost[static_cast<std::size_t>(std::popcount(used))];
        for (int s = 0; s < count; ++s) {
            const std::size_t next = used | std::size_t{1} << s;
            if (next == used)
                continue;
            const int c = least[used] + row[static_cast<std::size_t>(s)];
            if (c < least[next]) {
                least[next] = c;
                last[next] = static_cast<std::uint8_t>(s);
            }
        }
    }
    Pairing p{Wiring{display, {}}, least[states - 1]};
    std::size_t state = states - 1;
    // Walks back from the full set. last gives the segment the highest remaining bit took, and
    // clearing it leaves the state of the bits below: from 0b111 with last 2, bit 2 gets segment 2
    // and the walk goes on from 0b011.
    for (int bit = count - 1; bit >= 0; --bit) {
        const std::uint8_t s = last[state];
        p.wiring.onBit[static_cast<std::size_t>(count - 1 - bit)] = s;
        state &= ~(std::size_t{1} << s);
    }
    return p;
}

} // namespace

std::vector<char32_t> positionCharacters(std::size_t count, const std::vector<char32_t>& named) {
    std::vector<char32_t> expected(count, 0);
    // Tables of 95 or 96 values start at the space, and tables of 128 start at 0x00. Codes outside
    // 0x20 to 0x7E stay 0, such as 0x7F for the 96th value or the first 32 of a 128-value table.
    // Any other count gets characters only from named.
    const bool fromSpace = count == 95 || count == 96;
    if (fromSpace || count == 128)
        for (std::size_t k = 0; k < count; ++k) {
            const auto code = static_cast<char32_t>(k + (fromSpace ? 0x20 : 0));
            expected[k] = code >= 0x20 && code < 0x7F ? code : 0;
        }
    // A nonzero named character overrides the position's character. Entries of named beyond count
    // are ignored.
    for (std::size_t k = 0; k < count && k < named.size(); ++k)
        if (named[k] != 0)
            expected[k] = named[k];
    return expected;
}

std::optional<Reading> shapeReading(const std::vector<int>& codes,
                                    const std::vector<char32_t>& expected, const Font& font) {
    const Display display = font.display();
    const int count = segmentCount(display);
    std::vector<std::size_t> known;
    std::vector<SegmentSet> glyphs;
    for (std::size_t i = 0; i < codes.size() && i < expected.size(); ++i) {
        const char32_t c = expected[i];
        const bool point = display.point && (c == U'.' || c == U':');
        const auto glyph = c == 0 || point ? std::nullopt : font.glyph(c);
        if (glyph) {
            known.push_back(i);
            glyphs.push_back(*glyph);
        }
    }
    if (known.size() < 8)
        return std::nullopt;

    const std::size_t words = (known.size() + 63) / 64;
    std::vector<Positions> shapes(static_cast<std::size_t>(count), Positions(words, 0));
    for (std::size_t k = 0; k < known.size(); ++k)
        for (int s = 0; s < count; ++s)
            if (glyphs[k] >> s & 1)
                add(shapes[static_cast<std::size_t>(s)], k);

    std::array<Costs, 2> costs; // cathode, anode
    // Each polarity gets its own bit columns, built from the codes as withPolarity gives them. The
    // segment shapes are shared by both.
    for (bool anode : {false, true}) {
        std::vector<Positions> columns(static_cast<std::size_t>(count), Positions(words, 0));
        for (std::size_t k = 0; k < known.size(); ++k) {
            const int code = withPolarity(codes[known[k]], anode, display);
            for (int bit = 0; bit < count; ++bit)
                if (code >> bit & 1)
                    add(columns[static_cast<std::size_t>(bit)], k);
        }
        costs[anode] = costsOf(count, columns, shapes);
    }
    // The polarity that can cost least first; the other is paired only if it can do better.
    const bool anodeFirst = leastCost(costs[1]) < leastCost(costs[0]);
    Pairing best = bestPairing(display, costs[anodeFirst]);
    bool bestAnode = anodeFirst;
    // leastCost is a lower bound, so the second polarity is solved only when it could beat
    // best.cost. On an equal cost the first polarity stays.
    if (leastCost(costs[!anodeFirst]) < best.cost) {
        Pairing other = bestPairing(display, costs[!anodeFirst]);
        if (other.cost < best.cost) {
            best = std::move(other);
            bestAnode = !anodeFirst;
        }
    }
    const Reading reading{best.wiring, bestAnode};
    // The point is masked out, so a value that disagrees only in its point bit still counts as its
    // glyph.
    const SegmentSet figure =
        static_cast<SegmentSet>(segmentBits(display)) & ~decimalPoint(display);
    std::size_t matching = 0;
    for (std::size_t k = 0; k < known.size(); ++k) {
        const SegmentSet lit =
            decode(reading.wiring, withPolarity(codes[known[k]], reading.anode, display));
        matching += (lit & figure) == (glyphs[k] & figure);
    }
    // For example, 20 known values need at least 10 matches.
    if (matching * 2 < known.size())
        return std::nullopt;
    return reading;
}

} // namespace tamrik
