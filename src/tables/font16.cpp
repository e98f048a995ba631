/*
 * Holds the sixteen-segment letter forms for printable ASCII as text: each kGlyphs entry pairs a
 * character with the segments it lights, written as space-separated segment names, and space has
 * an empty list. The entries run in character order from space to tilde, one per character.
 * glyph16 is the only way in. On its first call it hands the whole table to asciiGlyphs together
 * with a sixteen-segment Display and keeps the result. Every later call only asks printableGlyph
 * for the character.
 */
#include "ascii_glyphs.h"

namespace tamrik {

namespace {

// The published sixteen-segment font but for the capital Y, drawn with its diagonals as on
// fourteen segments (the seven-segment shape reads as a small y), and ! and ?, which leave the
// point to a "." that follows.
// clang-format off
constexpr NamedGlyph kGlyphs[] = {
    {U' ', ""},                                    {U'!', "B C"},
    {U'"', "B J"},                                 {U'#', "B C D1 D2 G1 G2 J M"},
    {U'$', "A1 A2 C D1 D2 F G1 G2 J M"},           {U'%', "A1 C D2 F G1 G2 J K L M"},
    {U'&', "A1 D1 D2 E G1 H J N"},                 {U'\'', "J"},
    {U'(', "K N"},                                 {U')', "H L"},
    {U'*', "G1 G2 H J K L M N"},                   {U'+', "G1 G2 J M"},
    {U',', "L"},                                   {U'-', "G1 G2"},
    {U'.', "DP"},                                  {U'/', "K L"},
    {U'0', "A1 A2 B C D1 D2 E F K L"},             {U'1', "B C K"},
    {U'2', "A1 A2 B D1 D2 E G1 G2"},               {U'3', "A1 A2 B C D1 D2 G2"},
    {U'4', "B C F G1 G2"},                         {U'5', "A1 A2 D1 D2 F G1 N"},
    {U'6', "A1 A2 C D1 D2 E F G1 G2"},             {U'7', "A1 A2 B C"},
    {U'8', "A1 A2 B C D1 D2 E F G1 G2"},           {U'9', "A1 A2 B C D1 D2 F G1 G2"},
    {U':', "J M"},                                 {U';', "J L"},
    {U'<', "G1 K N"},                              {U'=', "D1 D2 G1 G2"},
    {U'>', "G2 H L"},                              {U'?', "A1 A2 B G2 M"},
    {U'@', "A1 A2 B D1 D2 E F G2 J"},              {U'A', "A1 A2 B C E F G1 G2"},
    {U'B', "A1 A2 B C D1 D2 G2 J M"},              {U'C', "A1 A2 D1 D2 E F"},
    {U'D', "A1 A2 B C D1 D2 J M"},                 {U'E', "A1 A2 D1 D2 E F G1"},
    {U'F', "A1 A2 E F G1"},                        {U'G', "A1 A2 C D1 D2 E F G2"},
    {U'H', "B C E F G1 G2"},                       {U'I', "A1 A2 D1 D2 J M"},
    {U'J', "B C D1 D2 E"},                         {U'K', "E F G1 K N"},
    {U'L', "D1 D2 E F"},                           {U'M', "B C E F H K"},
    {U'N', "B C E F H N"},                         {U'O', "A1 A2 B C D1 D2 E F"},
    {U'P', "A1 A2 B E F G1 G2"},                   {U'Q', "A1 A2 B C D1 D2 E F N"},
    {U'R', "A1 A2 B E F G1 G2 N"},                 {U'S', "A1 A2 C D1 D2 F G1 G2"},
    {U'T', "A1 A2 J M"},                           {U'U', "B C D1 D2 E F"},
    {U'V', "E F K L"},                             {U'W', "B C E F L N"},
    {U'X', "H K L N"},                             {U'Y', "H K M"},
    {U'Z', "A1 A2 D1 D2 K L"},                     {U'[', "A2 D2 J M"},
    {U'\\', "H N"},                                {U']', "A1 D1 J M"},
    {U'^', "L N"},                                 {U'_', "D1 D2"},
    {U'`', "H"},                                   {U'a', "D1 D2 E G1 M"},
    {U'b', "D1 E F G1 M"},                         {U'c', "D1 E G1"},
    {U'd', "B C D2 G2 M"},                         {U'e', "D1 E G1 L"},
    {U'f', "A2 G1 G2 J M"},                        {U'g', "A1 D1 F G1 J M"},
    {U'h', "E F G1 M"},                            {U'i', "M"},
    {U'j', "D1 E J M"},                            {U'k', "J K M N"},
    {U'l', "E F"},                                 {U'm', "C E G1 G2 M"},
    {U'n', "E G1 M"},                              {U'o', "D1 E G1 M"},
    {U'p', "A1 E F G1 J"},                         {U'q', "A1 F G1 J M"},
    {U'r', "E G1"},                                {U's', "A1 D1 F G1 M"},
    {U't', "D1 E F G1"},                           {U'u', "D1 E M"},
    {U'v', "E L"},                                 {U'w', "C E L N"},
    {U'x', "H K L N"},                             {U'y', "B C D2 G2 J"},
    {U'z', "D1 G1 L"},                             {U'{', "A2 D2 G1 J M"},
    {U'|', "J M"},                                 {U'}', "A1 D1 G2 J M"},
    {U'~', "G1 G2 K L"},
};
// clang-format on

} // namespace

// Callers get an empty optional wherever printableGlyph finds no glyph for c; otherwise they get
// the segments named for c in kGlyphs, as resolved for the sixteen-segment display.
std::optional<Lit> glyph16(char32_t c) {
    // A function-local static is built once, on the first call, and C++ runs that initialisation
    // only once even if several threads call at the same time. Every later call reuses the same
    // table instead of reading the name lists again. The Display given here is the one asciiGlyphs
    // reads names such as A1, D2 or DP against, so the names in kGlyphs are taken as that
    // display's segments.
    static const auto glyphs = asciiGlyphs(Display{DisplayKind::Sixteen, true}, kGlyphs);
    return printableGlyph(glyphs, c);
}

} // namespace tamrik
