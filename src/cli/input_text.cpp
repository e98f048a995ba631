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

#ifdef _WIN32
#include <windows.h>
#endif

namespace tamrik::cli {

namespace {

// fopen takes the ANSI code page on Windows; a UTF-8 name goes through the wide call there.
std::FILE* openForReading(const std::string& name) {
#ifdef _WIN32
    const int size = MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, nullptr, 0);
    std::wstring wide(size > 0 ? static_cast<std::size_t>(size) : 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, wide.data(), size);
    return _wfopen(wide.c_str(), L"rb");
#else
    return std::fopen(name.c_str(), "rb");
#endif
}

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
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(openForReading(file), &std::fclose);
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
