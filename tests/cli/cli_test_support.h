#pragma once

#include "cli.h"

#include <string>
#include <vector>

// What one run of tamrik-cli produced.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

using Arguments = std::vector<std::string>;

// The command function called in this process, with input as its standard input.
CliRun runInProcess(const Arguments& arguments, const std::string& input = {});

// The built program started as a user would, with input on its standard input.
CliRun runProgram(const Arguments& arguments, const std::string& input = {});

// A file in a fresh temporary folder of this test run, holding bytes.
std::string temporaryFile(const std::string& name, const std::string& bytes);
