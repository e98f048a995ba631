// Every command on the 14- and 16-segment displays, and their usage errors.
#include "cli_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kTable14 = "const uint16_t f[] = {0x0006, 0x00F7};\n";

// Each row gives a name, the arguments, stdin, the exit code, and the exact stdout and stderr.
// Every row here exits 0. Only the --display auto row writes to stderr, where it reports which
// display it read the table as.
TEST(CliDisplays, Commands) {
    // The rows pin the output widths. Binary output has 16 digits on the 14-segment display and 32
    // on the 16-segment one. The 16-segment display with its point prints five hex digits, and
    // four with --no-dp. Anode inversion stays within 15 bits, so "none" becomes 0x7FFF and never
    // 0xFFFF.
    expectRuns({
        {"codes 14 sequential",
         {"codes", "B C", "--display", "14", "--format", "hex"},
         "",
         0,
         "0x0006\n",
         ""},
        {"codes 14 backpack dec",
         {"codes", "G1G2", "--display", "14", "--wiring", "ht16k33", "--format", "dec"},
         "",
         0,
         "192\n",
         ""},
        {"codes 14 bin has 16 digits",
         {"codes", "dp", "--display", "14"},
         "",
         0,
         "0b0100000000000000\n",
         ""},
        {"codes 14 anode keeps bit 15 clear",
         {"codes", "none", "--display", "14", "--anode", "--format", "hex"},
         "",
         0,
         "0x7FFF\n",
         ""},
        {"codes 14 flip",
         {"codes", "A", "--display", "14", "--flip", "--format", "hex"},
         "",
         0,
         "0x0008\n",
         ""},
        {"codes 16 mirror, five hex digits",
         {"codes", "A1", "--display", "16", "--mirror", "--format", "hex"},
         "",
         0,
         "0x00002\n",
         ""},
        {"codes 16 bin has 32 digits",
         {"codes", "DP", "--display", "16"},
         "",
         0,
         "0b00000000000000010000000000000000\n",
         ""},
        {"codes 16 without the point",
         {"codes", "G1", "--display", "16", "--no-dp", "--format", "hex"},
         "",
         0,
         "0x8000\n",
         ""},
        {"codes 16 own wiring",
         {"codes", "A1", "--display", "16", "--wiring", "A1 A2 B C D2 D1 E F H J K G2 N M L G1 DP",
          "--format", "hex"},
         "",
         0,
         "0x10000\n",
         ""},
        {"font 14 dots into the point",
         {"font", "1.", "--display", "14", "--format", "hex", "--dialect", "progmem"},
         "",
         0,
         "const uint16_t buf[] PROGMEM = {\n0x4406       // 0 '1.'\n};\n",
         ""},
        {"font 16 keil own glyph",
         {"font", "1.", "--display", "16", "--format", "hex", "--dialect", "keil", "--glyph",
          "1=B,C,J"},
         "",
         0,
         "unsigned long code buf[] = {\n0x1020C       // 0 '1.'\n};\n",
         ""},
        {"font 16 without the point: a dot is a character",
         {"font", "1.", "--display", "16", "--no-dp", "--format", "hex"},
         "",
         0,
         "flash unsigned int buf[ ] = {\n0x040C,      // 0 '1'\n0x1000       // 1 '.'\n};\n",
         ""},
        {"font 14 positions",
         {"font", "1A", "--display", "14", "--format", "hex", "--positions", "1,0", "--no-glyphs"},
         "",
         0,
         "flash unsigned int buf[ ] = {\n0x00F7,      // 0\n0x0406       // 1\n};\n",
         ""},
        {"convert 14 to another wiring",
         {"convert", "--display", "14", "--from", "a0", "--to", "DP,N,M,L,K,J,H,G2,G1,F,E,D,C,A,B"},
         kTable14,
         0,
         "const uint16_t f[] = {0x0005, 0x00F7};\n",
         ""},
        {"convert 14 to anode",
         {"convert", "--display", "14", "--from", "a0", "--to", "a0", "--to-anode"},
         kTable14,
         0,
         "const uint16_t f[] = {0x7FF9, 0x7F08};\n",
         ""},
        {"convert auto flip",
         {"convert", "--display", "auto", "--from", "a0", "--to", "a0", "--flip"},
         kTable14,
         0,
         "const uint16_t f[] = {0x0030, 0x00FE};\n",
         "tamrik-cli: f (line 1): read as the 14-segment display\n"},
        {"show 14 code",
         {"show", "--display", "14", "0x0006"},
         "",
         0,
         "\n      |\n      |\n      |\n      |\n      |\n\n",
         ""},
        {"show 16 legend",
         {"show", "--legend", "--display", "16", "--no-dp"},
         "",
         0,
         " --A1--+--A2--\n|\\     |     /|\n| H    J    K |\nF  \\   |   /  B\n"
         "|   \\  |  /   |\n --G1--+--G2--\n|   /  |  \\   |\nE  /   |   \\  C\n"
         "| L    M    N |\n|/     |     \\|\n --D1--+--D2--\n",
         ""},
        {"show 7 legend",
         {"show", "--legend"},
         "",
         0,
         " --A--\n|     |\nF     B\n|     |\n --G--\n|     |\nE     C\n|     |\n --D--  H\n",
         ""},
    });
}

// Usage mistakes exit 2 with an empty stdout. Tables that parse but can't be read exit 1 and are
// checked in the second batch.
TEST(CliDisplays, Errors) {
    // Builds a usage-error row with empty stdin, exit code 2 and empty stdout. The expected stderr
    // is the message prefixed with "tamrik-cli: " and ended with a newline. The arguments are
    // taken by value so they can be moved into the Row.
    const auto usage = [](const char* name, Arguments arguments, std::string message) {
        return Row{name, std::move(arguments), "", 2, "", "tamrik-cli: " + message + "\n"};
    };
    // Each message is matched in full, including the segment lists and hints. A change in segment
    // order or wording breaks these rows.
    expectRuns({
        usage("unknown display", {"codes", "A", "--display", "15"},
              "unknown display '15' (use 7, 14 or 16)"),
        usage("auto where no table is read", {"codes", "A", "--display", "auto"},
              "unknown display 'auto' (use 7, 14 or 16)"),
        usage("no point on 14", {"codes", "A", "--display", "14", "--no-dp"},
              "--no-dp is for 16-segment displays only"),
        usage("--all of 14", {"codes", "BC", "--display", "14", "--all"},
              "--all shows the seven-segment window's eight codes; it takes no --display 14 or "
              "16"),
        usage("a seven-segment name", {"codes", "A", "--display", "16"},
              "segment 'A' is no segment of the 16-segment display (A1 A2 B C D2 D1 E F H J K G2 "
              "N M L G1 DP)"),
        usage("the point of no display", {"codes", "DP", "--display", "16", "--no-dp"},
              "segment 'DP' is no segment of the 16-segment display without its point (A1 A2 B C "
              "D2 D1 E F H J K G2 N M L G1)"),
        usage("a seven-segment preset",
              {"convert", "--display", "14", "--from", "a7", "--to", "a0"},
              "wiring: '7' (in 'a7') is no segment of the 14-segment display (A B C D E F G1 "
              "G2 H J K L M N DP) (a preset: a0, ht16k33; or the 15 segment names, highest bit "
              "first)"),
        usage("a dot takes no glyph", {"font", "--ascii", "--display", "14", "--glyph", ".=A"},
              "glyph '.=A': \".\" and \":\" light the decimal point of the character before them "
              "and take no glyph"),
        usage("code too wide", {"show", "--display", "14", "0x8000"},
              "code '0x8000' is over 0x7FFF, the highest code of the 14-segment display"),
        usage("legend and code", {"show", "--legend", "0x3F"},
              "--legend draws the display alone; it takes no CODE, --wiring, --anode or --table"),
        usage("legend of auto", {"show", "--legend", "--display", "auto"},
              "--legend draws one display; it takes no --display auto"),
        usage("auto and a code", {"show", "--display", "auto", "0x3F"},
              "--display auto reads the display from a table; it takes no CODE"),
        usage("auto and no point", {"identify", "--display", "auto", "--no-dp"},
              "--display auto finds the point too; it takes no --no-dp"),
    });
    // Here stdin holds a table, and reading it fails after the arguments were accepted, so the
    // exit code is 1. The "no known characters" case writes its verdict to stdout with an empty
    // stderr. With --from auto, convert reports the same failure on stderr instead.
    expectRuns({
        {"a 14-segment table cut to bytes",
         {"show", "--display", "14"},
         "const uint8_t f[] = {0x0006, 0x00F7, 0x128F};\n",
         1,
         "",
         "tamrik-cli: f (line 1): line 1: '0x128F' does not fit uint8_t (8 bits): declare the "
         "array 16 or 32 bits wide\n"},
        {"no known characters",
         {"identify", "--display", "14"},
         kTable14,
         1,
         "no reading: no value's position names a character whose shape is known (an ASCII "
         "table of 95 or 96 values from 0x20, or of 128 from 0, or a comment quoting each "
         "value's character)\n",
         ""},
        {"--from auto without known characters",
         {"convert", "--display", "14", "--from", "auto", "--to", "a0"},
         kTable14,
         1,
         "",
         "tamrik-cli: f (line 1): --from auto: no value's position names a character whose "
         "shape is known\n"},
    });
}

// An ASCII font of each display goes through identify, convert --from auto and show.
TEST(CliDisplays, AnAsciiFontIsIdentifiedAndConvertedBack) {
    // Pairs a display's options with the text that identify's first line must start with. The
    // 16-segment display reports bits 16-0 with its point and 15-0 with --no-dp.
    struct Kind {
        Arguments display;
        const char* bits;
    };
    const Kind kinds[] = {
        {{"--display", "14"}, "bits 14-0: "},
        {{"--display", "16"}, "bits 16-0: "},
        {{"--display", "16", "--no-dp"}, "bits 15-0: "},
    };
    // For each display the test builds an anode ASCII font, identifies it, and converts it to
    // flipped cathode with --from auto. It then converts the result back and expects the original
    // text, and finally shows the table.
    for (const Kind& k : kinds) {
        // Tags any failure with the bit prefix so the report names the display that failed.
        SCOPED_TRACE(k.bits);
        Arguments font = {"font", "--ascii", "--format", "hex", "--anode"};
        // The display options go after the fixed ones, so each step of the loop runs on the same
        // display.
        font.insert(font.end(), k.display.begin(), k.display.end());
        const CliRun table = runInProcess(font);
        // If the font run fails, the test stops here, because every later step reads table.out.
        ASSERT_EQ(table.exitCode, 0);
        Arguments identify = {"identify"};
        identify.insert(identify.end(), k.display.begin(), k.display.end());
        const CliRun id = runInProcess(identify, table.out);
        // rfind with position 0 can only match at index 0, so this checks that the output starts
        // with k.bits.
        EXPECT_EQ(id.out.rfind(k.bits, 0), 0u) << id.out;
        EXPECT_NE(id.out.find("(a0"), std::string::npos) << id.out;
        EXPECT_NE(id.out.find("common anode\n"), std::string::npos) << id.out;
        // The generated font must be read as a 95-value ASCII table, and every value must be
        // recognised as a glyph.
        EXPECT_NE(id.out.find("glyphs: 95 of 95 values\n"), std::string::npos) << id.out;
        Arguments there = {"convert", "--from", "auto", "--to", "a0", "--flip", "--to-cathode"};
        there.insert(there.end(), k.display.begin(), k.display.end());
        const CliRun turned = runInProcess(there, table.out);
        // The converted table has to differ from the original. Otherwise the round-trip comparison
        // below would pass even if convert changed nothing.
        ASSERT_EQ(turned.exitCode, 0) << turned.err;
        EXPECT_NE(turned.out, table.out);
        // Converting back uses the a0 wiring explicitly and applies --flip a second time.
        // --to-anode restores the polarity, so the result is expected to match the generated font
        // byte for byte.
        Arguments back = {"convert", "--from", "a0", "--to", "a0", "--flip", "--to-anode"};
        back.insert(back.end(), k.display.begin(), k.display.end());
        EXPECT_EQ(runInProcess(back, turned.out).out, table.out);
        Arguments show = {"show", "--anode"};
        show.insert(show.end(), k.display.begin(), k.display.end());
        const CliRun shown = runInProcess(show, table.out);
        EXPECT_EQ(shown.exitCode, 0);
        // The 95 values are numbered 0 to 94, so finding 94 shows that the drawing reached the
        // last element.
        EXPECT_NE(shown.out.find("94"), std::string::npos); // every element drawn and numbered
    }
}

} // namespace
