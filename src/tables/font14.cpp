#include "ascii_glyphs.h"

namespace tamrik {

namespace {

// Where the published fonts agree, so does this one. Where they part it takes the shape that
// reads best: the seven-segment 7 and J, a % of two corners and a slash, the capital Y with its
// diagonals, the star of all eight inner segments and the & that the sixteen-segment font has
// too, x as X. The point is left to a "." that follows, so ! and ? keep it dark.
// clang-format off
constexpr NamedGlyph kGlyphs[] = {
    {U' ', ""},                     {U'!', "B C"},                  {U'"', "B J"},
    {U'#', "B C D G1 G2 J M"},      {U'$', "A C D F G1 G2 J M"},    {U'%', "C F K L"},
    {U'&', "A D E G1 H J N"},       {U'\'', "J"},                   {U'(', "K N"},
    {U')', "H L"},                  {U'*', "G1 G2 H J K L M N"},    {U'+', "G1 G2 J M"},
    {U',', "L"},                    {U'-', "G1 G2"},                {U'.', "DP"},
    {U'/', "K L"},                  {U'0', "A B C D E F K L"},      {U'1', "B C K"},
    {U'2', "A B D E G1 G2"},        {U'3', "A B C D G2"},           {U'4', "B C F G1 G2"},
    {U'5', "A D F G1 N"},           {U'6', "A C D E F G1 G2"},      {U'7', "A B C"},
    {U'8', "A B C D E F G1 G2"},    {U'9', "A B C D F G1 G2"},      {U':', "J M"},
    {U';', "J L"},                  {U'<', "G1 K N"},               {U'=', "D G1 G2"},
    {U'>', "G2 H L"},               {U'?', "A B G2 M"},             {U'@', "A B D E F G2 J"},
    {U'A', "A B C E F G1 G2"},      {U'B', "A B C D G2 J M"},       {U'C', "A D E F"},
    {U'D', "A B C D J M"},          {U'E', "A D E F G1"},           {U'F', "A E F G1"},
    {U'G', "A C D E F G2"},         {U'H', "B C E F G1 G2"},        {U'I', "A D J M"},
    {U'J', "B C D E"},              {U'K', "E F G1 K N"},           {U'L', "D E F"},
    {U'M', "B C E F H K"},          {U'N', "B C E F H N"},          {U'O', "A B C D E F"},
    {U'P', "A B E F G1 G2"},        {U'Q', "A B C D E F N"},        {U'R', "A B E F G1 G2 N"},
    {U'S', "A C D F G1 G2"},        {U'T', "A J M"},                {U'U', "B C D E F"},
    {U'V', "E F K L"},              {U'W', "B C E F L N"},          {U'X', "H K L N"},
    {U'Y', "H K M"},                {U'Z', "A D K L"},              {U'[', "A D E F"},
    {U'\\', "H N"},                 {U']', "A B C D"},              {U'^', "L N"},
    {U'_', "D"},                    {U'`', "H"},                    {U'a', "D E G1 M"},
    {U'b', "D E F G1 N"},           {U'c', "D E G1 G2"},            {U'd', "B C D G2 L"},
    {U'e', "D E G1 L"},             {U'f', "G1 G2 K M"},            {U'g', "B C D G2 K"},
    {U'h', "E F G1 M"},             {U'i', "M"},                    {U'j', "E J L"},
    {U'k', "J K M N"},              {U'l', "E F"},                  {U'm', "C E G1 G2 M"},
    {U'n', "E G1 M"},               {U'o', "C D E G1 G2"},          {U'p', "E F G1 H"},
    {U'q', "B C G2 K"},             {U'r', "E G1"},                 {U's', "D G2 N"},
    {U't', "D E F G1"},             {U'u', "C D E"},                {U'v', "E L"},
    {U'w', "C E L N"},              {U'x', "H K L N"},              {U'y', "B C D G2 J"},
    {U'z', "D G1 L"},               {U'{', "A D G1 H L"},           {U'|', "J M"},
    {U'}', "A D G2 K N"},           {U'~', "G1 G2 K L"},
};
// clang-format on

} // namespace

std::optional<Lit> glyph14(char32_t c) {
    static const auto glyphs = asciiGlyphs(Display{DisplayKind::Fourteen, true}, kGlyphs);
    return printableGlyph(glyphs, c);
}

} // namespace tamrik
