// Over every seed of the fuzz corpus and every published fixture: converting the tables of a
// file changes their values and nothing else.

#include "file_converter.h"
#include "table_file.h"
#include "text_outside_values.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace tamrik;

namespace {

// Collects every regular file under the two folders, recursing into subfolders, then sorts the
// paths so the files are visited in the same order on every run, since directory iteration order
// is unspecified.
std::vector<std::filesystem::path> seeds() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {TAMRIK_FUZZ_CORPUS, TAMRIK_TABLE_FIXTURES})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Reads in binary mode so that line endings reach the decoder unchanged; decodeUtf8 turns
// malformed bytes into U+FFFD, so a seed that is not valid UTF-8 still yields text to scan.
std::u32string read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return decodeUtf8(bytes.str());
}

// Where the values of the readable tables stand, #define'd names included, in text order.
TEST(TextOutsideValues, NeverChanges) {
    const std::vector<std::filesystem::path> files = seeds();
    // Stops the test when both folders are empty, so that it cannot pass without checking
    // anything.
    ASSERT_FALSE(files.empty());
    std::size_t converted = 0;
    for (const std::filesystem::path& path : files) {
        SCOPED_TRACE(path.string());
        const std::u32string text = read(path);
        const std::vector<FoundTable> tables = findTables(text);
        for (const ConversionSettings& settings :
             {ConversionSettings{*parseWiring(U"a0").value, *parseWiring(U"max7219").value},
              ConversionSettings{*parseWiring(U"a7").value, *parseWiring(U"GFEDCBAH").value, true,
                                 true, Orientation{true, false}}}) {
            std::vector<TableConversion> conversions;
            // Tables whose scan reported an error are left out, so only readable tables are
            // converted.
            for (const FoundTable& t : tables)
                if (!t.scan.error)
                    conversions.push_back({&t, settings});
            const ConvertedFile out = convertFile(text, conversions);
            // A file that the converter refuses is skipped for this setting rather than failing
            // the test; only successful conversions are counted.
            if (!out.error.empty())
                continue;
            ++converted;
            const std::vector<FoundTable> after = findTables(out.text);
            // The converted file must split into as many tables as before, otherwise the value
            // spans of the two texts would not line up.
            ASSERT_EQ(after.size(), tables.size());
            EXPECT_EQ(textOutside(out.text, valueSpans(after)),
                      textOutside(text, valueSpans(tables)));
        }
    }
    // Counts (file, setting) pairs over two settings per file, so the total exceeds the file count
    // only if at least one file converted under both settings; with 10 files, 11 successes are
    // needed out of 20.
    EXPECT_GT(converted, files.size());
}

} // namespace
