#include "input_text.h"

#include "message_text.h"
#include "utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace tamrik::cli {

namespace {

std::runtime_error unreadable(const std::string& what, int error) {
    return std::runtime_error("cannot read " + what + ": " + std::strerror(error));
}

} // namespace

std::string readInput(const std::string& file, std::istream& in) {
    if (file.empty() || file == "-") {
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad())
            throw std::runtime_error("cannot read standard input");
        return bytes;
    }
    const std::string what = encodeUtf8(inQuotes(decodeUtf8(file), 200));
    // Binary mode: a CRLF table keeps its CRs on every system, as convert must write them back.
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"),
                                                            &std::fclose);
    if (!f)
        throw unreadable(what, errno);
    std::string bytes;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
        bytes.append(buffer, got);
    if (std::ferror(f.get()))
        throw unreadable(what, errno ? errno : EIO);
    return bytes;
}

} // namespace tamrik::cli
