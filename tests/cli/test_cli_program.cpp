#include "cli_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The built program: what only a real process shows (exit status, streams, files).
TEST(CliProgram, ExitCodesAndStreams) {
    const CliRun ok = runProgram({"show"}, "{ 0xFC, 0x60 }");
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.out, "0    1\n _\n| |    |\n|_|    |\n");
    EXPECT_EQ(ok.err, "");

    const CliRun usage = runProgram({"codes", "BC", "--bits"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_EQ(usage.err, "tamrik-cli: unknown option 'bits'\n");

    const CliRun data = runProgram({"convert", "--from", "a7", "--to", "a0"}, "{ 0x3F,\n 300 }");
    EXPECT_EQ(data.exitCode, 1);
    EXPECT_EQ(data.out, "");
    EXPECT_EQ(data.err, "tamrik-cli: line 2: '300' is over 255\n");

    // Non-ASCII arguments reach the font as characters.
    EXPECT_EQ(runProgram({"font", "°", "--no-glyphs", "--format", "hex"}).out,
              "flash char buf[ ] = {\n0xC6       // 0\n};\n");
}

TEST(CliProgram, Files) {
    const std::string path = temporaryFile(
        "table.h",
        "flash char buf[ ] = {\r\n0b00111111,      // 0\r\n0b00000110       // 1\r\n};\r\n");
    EXPECT_EQ(runProgram({"invert-array", path}).out,
              "flash char buf[ ] = {\n0b11000000,      // 0\n0b11111001       // 1\n"
              "};\n\nКоличество\n           элементов: 4\n");
    // "-" and no file both read standard input.
    const std::string oneLine = "1\n\nКоличество\n           элементов: 1\n";
    EXPECT_EQ(runProgram({"invert-array", "-"}, "1\n").out, oneLine);
    EXPECT_EQ(runProgram({"invert-array"}, "1\n").out, oneLine);

    // Binary mode both ways: the CRLF line breaks come back as they were.
    EXPECT_EQ(runProgram({"convert", "--from", "a0", "--to", "a7", path}).out,
              "flash char buf[ ] = {\r\n0b11111100,      // 0\r\n0b01100000       // 1\r\n};\r\n");

    const CliRun missing =
        runProgram({"convert", "--from", "a7", "--to", "a0", "/nonexistent/t.h"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err,
              "tamrik-cli: cannot read '/nonexistent/t.h': No such file or directory\n");

    const std::string folder = path.substr(0, path.rfind('/'));
    const CliRun directory = runProgram({"convert", "--from", "a0", "--to", "a7", folder});
    EXPECT_EQ(directory.exitCode, 1);
    EXPECT_EQ(directory.out, "");
    EXPECT_EQ(directory.err.rfind("tamrik-cli: cannot read '", 0), 0u) << directory.err;
    EXPECT_EQ(std::count(directory.err.begin(), directory.err.end(), '\n'), 1);
}

// Output that cannot be written is a failure, not a silent success.
TEST(CliProgram, FullDiskIsAnError) {
    const int status = std::system("'" TAMRIK_CLI "' font 0123456789 >/dev/full 2>/dev/null");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
