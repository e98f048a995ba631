#pragma once

#include <string>
#include <vector>

namespace tamrik::cli {

// One row of a help list: an option's names and value ("-h, --help", "--wiring <W>") or an
// argument's name, and what it does.
struct HelpRow {
    std::string names;
    std::string description;
};

// "Usage: tamrik-cli " and the usage, the description, then the option rows and (when there are
// any) the argument rows, in two columns with descriptions wrapped to 79 characters.
std::string helpText(const std::string& usage, const std::string& description,
                     const std::vector<HelpRow>& options, const std::vector<HelpRow>& arguments);

} // namespace tamrik::cli
