#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tamrik::cli {

// Exit codes: 0 done, 1 bad data (a table, a font character, an unreadable file),
// 2 bad usage (command, option, argument).
enum Exit { ExitOk = 0, ExitData = 1, ExitUsage = 2 };

// Runs one command line (arguments[0] is the program; every argument UTF-8) and returns the exit
// code. Standard input is read only when the command asks for it. On success the whole output
// goes to out and nothing to err; on an error one line goes to err and nothing to out.
int runCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err);

} // namespace tamrik::cli
