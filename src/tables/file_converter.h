#pragma once

#include "table_converter.h"
#include "table_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace tamrik {

// One table of a file and how to convert it.
struct TableConversion {
    const FoundTable* table = nullptr;
    ConversionSettings settings;
};

struct ConvertedFile {
    std::u32string text;
    std::u32string error; // why the file cannot be converted whole; text is empty then
};

// The file with the values of the given tables (found in text by findTables, read without
// error) re-encoded each by its own settings, every other character as it was: other tables,
// the text around values, the elements of a table of segment names, whose #define lines are
// rewritten instead. A #define that two tables need written differently, or a table of names
// whose polarity would change (their values are joined by "|", which only adds lit segments),
// is an error: the file is converted whole or not at all.
ConvertedFile convertFile(std::u32string_view text, const std::vector<TableConversion>& tables);

} // namespace tamrik
