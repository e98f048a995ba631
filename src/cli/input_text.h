#pragma once

#include <iosfwd>
#include <string>

namespace tamrik::cli {

// The bytes of a file, or of in when the name is empty or "-". Throws std::runtime_error with
// the one-line reason ("cannot read 'x': No such file or directory") when it cannot be read.
std::string readInput(const std::string& file, std::istream& in);

} // namespace tamrik::cli
