#include "help_text.h"

#include <algorithm>
#include <cctype>

namespace tamrik::cli {

namespace {

constexpr std::size_t kLineWidth = 79;
constexpr std::size_t kMaxNameWidth = 50;

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One row: the names padded to the name column, the description broken at spaces so that no
// line passes the line width (a word longer than a line is cut), or at its own line breaks.
std::string wrapped(const std::string& names, std::size_t nameWidth, const std::string& text) {
    const std::size_t max = kLineWidth - (2 + nameWidth + 1);
    std::string out;
    std::string padded = names;
    padded.resize(std::max(names.size(), nameWidth), ' ');
    bool first = true;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t end = std::min(text.size(), lineStart + max);
        std::size_t next = end;
        const std::size_t forced = text.find('\n', lineStart);
        if (forced != std::string::npos && forced < end) {
            end = forced;
            next = forced + 1;
        } else if (end < text.size()) {
            // Break at the last space that keeps the line within the width.
            std::size_t space = end;
            while (space > lineStart && !isSpace(text[space]))
                --space;
            if (space > lineStart) {
                end = space;
                next = space + 1;
            }
        }
        out += "  " + (first ? padded : std::string(nameWidth, ' ')) + " " +
               text.substr(lineStart, end - lineStart) + "\n";
        first = false;
        lineStart = next;
        while (lineStart < text.size() && text[lineStart] == ' ')
            ++lineStart;
    }
    if (first)
        out += "  " + padded + " \n";
    return out;
}

} // namespace

std::string helpText(const std::string& usage, const std::string& description,
                     const std::vector<HelpRow>& options, const std::vector<HelpRow>& arguments) {
    std::size_t longest = 0;
    for (const auto* rows : {&options, &arguments})
        for (const HelpRow& row : *rows)
            longest = std::max(longest, row.names.size());
    const std::size_t nameWidth = std::min(kMaxNameWidth, longest + 1);

    std::string text = "Usage: tamrik-cli " + usage + "\n" + description + "\n\nOptions:\n";
    for (const HelpRow& row : options)
        text += wrapped(row.names, nameWidth, row.description);
    if (!arguments.empty()) {
        text += "\nArguments:\n";
        for (const HelpRow& row : arguments)
            text += wrapped(row.names, nameWidth, row.description);
    }
    return text;
}

} // namespace tamrik::cli
