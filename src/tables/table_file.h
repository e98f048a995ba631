#pragma once

#include "table_scanner.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tamrik {

// How a table stands in its file.
enum class TableShape {
    Pasted,    // no declaration found: the first "{" to its "}", or every line (scanTable)
    Array,     // the initialiser of an array, "T name[...] = { ... }", at any depth of braces
    DefineRun, // consecutive "#define NAME number" lines
    ConstRun,  // consecutive "const T NAME = number;" statements
};

// A "#define NAME number" whose name a table's elements use, and where its value stands.
struct DefinedName {
    std::u32string name;
    TableValue value;
};

// One table of a file: what a person would point at and call "the table".
struct FoundTable {
    std::u32string name; // the array's, or the common start of a run's names and "*"; may be empty
    int line = 1;        // where its declaration (or its first line) begins
    TableShape shape = TableShape::Pasted;
    std::u32string elementType;         // as declared ("uint8_t"); empty when none is
    TableScan scan;                     // its values, or the first that cannot be read
    std::vector<DefinedName> names;     // the #define'd names its elements join with "|"
    std::vector<std::u32string> labels; // per value, the name of a run's line; else empty
};

// Every table in a C or C++ source text, in text order. A table is the initialiser of an array
// of integers whose elements are numbers (as scanTable reads them) or names joined by "|"
// (defined as numbers in the file, else an error); or a run of "#define NAME number" or
// "const T NAME = number;" lines whose names differ in one last character at least twice
// (SEG_0, SEG_1, ...) and whose values are written in binary or hexadecimal, not each one bit
// (SEG_A 0x01 names a segment). Function bodies (unless no array table stands outside them),
// struct and enum blocks are passed over; extern "C" and namespace blocks are searched.
// Initialisers of anything but an array of integers (strings, structs, floats, negative numbers,
// pointers), other preprocessor lines, the #define names the tables use and arrays in decimal only
// (pin lists) beside a table of codes are no tables. An array's value that does not fit its
// declared 8-bit type is an error naming that type; an array of a wider type whose values exceed a
// byte is no table of segment codes. When nothing declares a table, the text is read as one pasted
// table (scanTable, with the names it #defines), so a bare "{ ... }" or a list of values still
// reads. With a wider display's width the values are its codes: an array of any integer type
// holds them, and one declared 8 bits wide that holds a value over 255 is an error that says so
// (the compiler would cut every code to a byte).
std::vector<FoundTable> findTables(std::u32string_view text, const CodeWidth& width = {});

// "digits (line 3)", or "line 3" for a table without a name.
std::u32string tableLabel(const FoundTable& table);

// Whether --table NAME picks this table: its name, or for a run its common start with or
// without the "*", or one of its lines' names.
bool tableNamed(const FoundTable& table, std::u32string_view name);

} // namespace tamrik
