// The 14- and 16-segment fonts against the ASCII fonts published for such displays, kept whole
// under tests/tables/fixtures: where those agree, or only one draws a character, ours draws it
// the same, but for the few characters listed here with the reason.

#include "display_kind.h"
#include "display_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace tamrik;
using namespace tamrik::test;

namespace {

using Published = std::map<char32_t, Lit>;

std::string fixture(const std::string& name) {
    std::ifstream file(std::string(TAMRIK_TABLE_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_TRUE(file.good()) << name;
    return bytes.str();
}

// Lines such as "0x0C3F, /* 0 */", the character named in the comment.
Published hexTable(const std::string& name) {
    Published out;
    const std::string text = fixture(name);
    const std::regex entry(R"(0x([0-9A-Fa-f]+), /\* (\S+|\(space\)) \*/)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry);
         it != std::sregex_iterator(); ++it) {
        const std::string label = (*it)[2];
        if (label == "(del)")
            continue;
        const char32_t c = label == "(space)" ? U' ' : static_cast<char32_t>(label[0]);
        out[c] = static_cast<Lit>(std::stoul((*it)[1], nullptr, 16));
    }
    return out;
}

std::string shown(char32_t c) {
    return std::string("'") + static_cast<char>(c) + "'";
}

struct OurChoice {
    char32_t character;
    Lit lit;
    const char* why;
};

// Ours must equal what all the published fonts that draw c give it; where they part, one of
// them; unless c is listed, where it is the listed glyph and none of theirs.
void expectAgreement(Display display, const std::vector<Published>& published,
                     const std::vector<OurChoice>& choices) {
    for (char32_t c = U' '; c <= U'~'; ++c) {
        const auto ours = builtInGlyph(display, c);
        ASSERT_TRUE(ours.has_value()) << shown(c);
        std::vector<Lit> theirs;
        for (const Published& p : published)
            if (const auto found = p.find(c); found != p.end())
                theirs.push_back(found->second);
        ASSERT_FALSE(theirs.empty()) << shown(c);
        const bool matchesOne = std::find(theirs.begin(), theirs.end(), *ours) != theirs.end();
        const auto choice = std::find_if(choices.begin(), choices.end(),
                                         [c](const OurChoice& o) { return o.character == c; });
        if (choice != choices.end()) {
            EXPECT_EQ(*ours, choice->lit) << shown(c) << ": " << choice->why;
            EXPECT_FALSE(matchesOne) << shown(c) << " is published so; no longer a choice";
        } else {
            EXPECT_TRUE(matchesOne) << shown(c) << " lights 0x" << std::hex << *ours;
            const bool theyAgree = std::adjacent_find(theirs.begin(), theirs.end(),
                                                      std::not_equal_to<>()) == theirs.end();
            if (theyAgree) {
                EXPECT_EQ(*ours, theirs.front()) << shown(c);
            }
        }
    }
}

TEST(AlphanumericFonts, FourteenSegmentsAgreeWithThePublishedFonts) {
    const Published published = hexTable("led_segment_ascii_14_hex.h");
    ASSERT_EQ(published.size(), 95u);
    expectAgreement(k14, {published},
                    {{U'?', 0x1083, "the hook of the one, its point left to a '.' that follows"},
                     // As the Linux kernel's map_to_14segment.h draws these three.
                     {U'!', 0x0006, "the right bars, the point left to a '.' that follows"},
                     {U'%', 0x0C24, "a slash between two corner bars"},
                     {U'Y', 0x1500, "the capital with its diagonals, not a small y"}});
}

TEST(AlphanumericFonts, SixteenSegmentsAgreeWithThePublishedFonts) {
    const Published withPoint = hexTable("led_segment_ascii_16_hex.h");
    const Published withoutPoint = hexTable("led_segment_ascii_16_hex_ndp.h");
    ASSERT_EQ(withPoint.size(), 95u);
    ASSERT_EQ(withoutPoint.size(), 95u);
    const OurChoice capitalY{U'Y', 0x2500, "the capital with its diagonals, not a small y"};
    expectAgreement(k16, {withPoint},
                    {capitalY,
                     {U'!', 0x0000C, "the point is left to a '.' that follows"},
                     {U'?', 0x02807, "the point is left to a '.' that follows"}});
    expectAgreement(k16NoPoint, {withoutPoint}, {capitalY});
}

} // namespace
