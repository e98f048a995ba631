#include "cli.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

// The command line as UTF-8. Windows passes main() its arguments in the ANSI code page, which
// cannot hold every character a font text may ask for, so they are taken from the wide
// command line there.
std::vector<std::string> utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; wide && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
        text.resize(text.size() - 1);
        arguments.push_back(text);
    }
    LocalFree(wide);
    return arguments;
#else
    return std::vector<std::string>(argv, argv + argc);
#endif
}

} // namespace

// The command-line companion of the window program: the same rules, no windows, no toolkit.
int main(int argc, char** argv) {
#ifdef _WIN32
    // Tables keep their CRLF or LF as they were: no newline translation on either stream.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ostringstream out;
    std::ostringstream err;
    const int code = tamrik::cli::runCli(utf8Arguments(argc, argv), std::cin, out, err);
    const std::string errText = err.str();
    const std::string outText = out.str();
    std::fwrite(errText.data(), 1, errText.size(), stderr);
    if (!outText.empty() &&
        (std::fwrite(outText.data(), 1, outText.size(), stdout) != outText.size() ||
         std::fflush(stdout) != 0)) {
        std::fputs("tamrik-cli: cannot write standard output\n", stderr);
        return tamrik::cli::ExitData;
    }
    return code;
}
