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

// One run of the command function and everything it must give.
struct Row {
    const char* name;
    Arguments arguments;
    std::string input;
    int exitCode;
    std::string out;
    std::string err;
};

// Each row run in this process, its output, standard error and exit code checked.
void expectRuns(const std::vector<Row>& rows);

// The command function called in this process, with input as its standard input.
CliRun runInProcess(const Arguments& arguments, const std::string& input = {});

// The built program started as a user would, with input on its standard input.
CliRun runProgram(const Arguments& arguments, const std::string& input = {});

// A file in a fresh temporary folder of this test run, holding bytes.
std::string temporaryFile(const std::string& name, const std::string& bytes);
