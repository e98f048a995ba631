#include "cli.h"

#include "array_inverter.h"
#include "code_format.h"
#include "font_array.h"
#include "help_text.h"
#include "input_text.h"
#include "message_text.h"
#include "number_inverter.h"
#include "segment_codes.h"
#include "segment_drawing.h"
#include "segment_set.h"
#include "table_converter.h"
#include "table_scanner.h"
#include "utf8.h"
#include "wiring.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <istream>
#include <map>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamrik::cli {

namespace {

// A failure that ends the run: its exit code and the message after "tamrik-cli: ".
struct Failure {
    Exit code;
    std::u32string message;
};

[[noreturn]] void fail(Exit code, std::u32string message) {
    throw Failure{code, std::move(message)};
}

template <class T> T orUsageError(Parsed<T> parsed) {
    if (!parsed)
        fail(ExitUsage, parsed.error);
    return std::move(*parsed.value);
}

// An option: its names as CLI11 takes them, the name of its value (none for a flag), its help.
struct OptionSpec {
    const char* names;
    const char* value;
    const char* description;
    const char* fallback = ""; // the value when the option is not given
};

const OptionSpec kHelp{"-h,--help", nullptr, "Show this help and exit."};
const OptionSpec kVersion{"--version", nullptr, "Show the program's version and exit."};
const OptionSpec kWiring{"--wiring", "W",
                         "The segment on bit 7, bit 6, ... bit 0: eight letters naming each of "
                         "A-H once, or a preset: a7 (ABCDEFGH), a0 (HGFEDCBA), max7219 "
                         "(HABCDEFG), tm1637 (HGFEDCBA). Default a7.",
                         "a7"};
const OptionSpec kAnode{"--anode", nullptr, "Common-anode display: 255 minus the cathode code."};
const OptionSpec kFormat{
    "--format", "F",
    "bin (0b and eight digits), hex (0x and two capital digits) or dec. Default bin.", "bin"};
const OptionSpec kAll{"--all", nullptr,
                      "The window's eight code texts: the cathode row, then the anode row."};
const OptionSpec kDialect{"--dialect", "D",
                          "The header line: flash (flash char buf[ ] = {), progmem, avr-flash, "
                          "keil or plain. Default flash.",
                          "flash"};
const OptionSpec kName{"--name", "NAME", "The array's name instead of buf.", "buf"};
const OptionSpec kNoGlyphs{"--no-glyphs", nullptr, "Leave the character off the element lines."};
const OptionSpec kFrom{"--from", "W", "The table's wiring (as --wiring of codes)."};
const OptionSpec kTo{"--to", "W", "The wiring to write."};
const OptionSpec kFromAnode{"--from-anode", nullptr, "The table holds common-anode codes."};
const OptionSpec kToAnode{"--to-anode", nullptr, "Write common-anode codes."};

// Every option any command takes. A first pass knows them all, so that an option's value is
// never mistaken for the command; the command's own pass then rejects the ones it does not take.
const std::vector<const OptionSpec*> kEveryOption = {
    &kHelp, &kVersion,  &kWiring, &kAnode, &kFormat,    &kAll,    &kDialect,
    &kName, &kNoGlyphs, &kFrom,   &kTo,    &kFromAnode, &kToAnode};

// What one pass of the parser found: the options given and the arguments, in order.
struct CommandLine {
    std::map<const OptionSpec*, std::string> values;
    std::vector<const OptionSpec*> given;
    std::vector<std::u32string> arguments;

    bool isSet(const OptionSpec& o) const {
        return std::find(given.begin(), given.end(), &o) != given.end();
    }
    std::u32string value(const OptionSpec& o) const {
        return isSet(o) ? decodeUtf8(values.at(&o)) : decodeUtf8(o.fallback);
    }
};

// "--bits=3" and "-x" are named as the user wrote them, without dashes or value.
std::u32string optionWord(std::string word) {
    word.erase(0, word.find_first_not_of('-'));
    return inQuotes(decodeUtf8(word.substr(0, word.find('='))));
}

// CLI11 throws on the first fault; its texts become this program's own one-line messages.
[[noreturn]] void parseFailure(const CLI::ParseError& error, const CLI::App& app) {
    const std::string what = error.what();
    std::string name = what.substr(0, what.find_first_of(": "));
    if (name.rfind('-', 0) != 0)
        name = "--" + name; // CLI11 names a flag without its dashes
    if (dynamic_cast<const CLI::ExtrasError*>(&error) && !app.remaining().empty())
        fail(ExitUsage, U"unknown option " + optionWord(app.remaining().front()));
    if (what.find("disallowed flag override") != std::string::npos)
        fail(ExitUsage, U"unexpected value after " + inQuotes(decodeUtf8(name)));
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
        fail(ExitUsage, U"missing value after " + inQuotes(decodeUtf8(name)));
    fail(ExitUsage, visibleText(decodeUtf8(what)));
}

CommandLine parse(const std::vector<const OptionSpec*>& options,
                  const std::vector<std::string>& arguments) {
    CommandLine line;
    std::vector<std::string> words;
    CLI::App app;
    app.set_help_flag();
    app.allow_extras(false);
    std::map<const OptionSpec*, CLI::Option*> added;
    for (const OptionSpec* o : options) {
        if (o->value)
            added[o] = app.add_option(o->names, line.values[o])
                           ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        else
            added[o] = app.add_flag(o->names)->disable_flag_override();
    }
    app.add_option("arguments", words);
    // CLI11 takes the words last to first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend() - 1);
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        parseFailure(error, app);
    }
    for (const OptionSpec* o : options)
        if (added[o]->count() > 0)
            line.given.push_back(o);
    for (const std::string& w : words)
        line.arguments.push_back(decodeUtf8(w));
    return line;
}

struct Argument {
    const char* name;
    const char* description;
};

struct Command {
    const char* name;
    const char* brief; // a line of the program's command list
    const char* summary;
    const char* synopsis;
    std::vector<const OptionSpec*> options;
    std::vector<Argument> arguments;
    std::size_t required; // leading arguments that must be given
    std::function<std::string(const CommandLine&, const std::vector<std::u32string>&,
                              std::istream&)>
        run;
};

std::u32string readText(const std::u32string& file, std::istream& in) {
    try {
        return decodeUtf8(readInput(encodeUtf8(file), in));
    } catch (const std::runtime_error& error) {
        fail(ExitData, decodeUtf8(error.what()));
    }
}

std::u32string argumentOr(const std::vector<std::u32string>& args, std::size_t i) {
    return i < args.size() ? args[i] : std::u32string();
}

TableScan scanOrFail(const std::u32string& text) {
    TableScan scan = scanTable(text);
    if (scan.error)
        fail(ExitData, describe(*scan.error));
    if (scan.values.empty())
        fail(ExitData, U"no values found in the table");
    return scan;
}

std::string lines(const std::vector<std::u32string>& list) {
    std::u32string text;
    for (const auto& line : list)
        text += line + U"\n";
    return encodeUtf8(text);
}

Wiring wiringOf(const CommandLine& line, const OptionSpec& option) {
    return orUsageError(parseWiring(line.value(option)));
}

std::string runCodes(const CommandLine& p, const std::vector<std::u32string>& args, std::istream&) {
    const SegmentSet lit = orUsageError(parseSegments(args[0]));
    if (p.isSet(kAll)) {
        if (p.isSet(kWiring) || p.isSet(kAnode) || p.isSet(kFormat))
            fail(ExitUsage, U"--all shows the window's fixed eight codes; it takes no "
                            U"--wiring, --anode or --format");
        const CodeTexts t = codeTexts(weightsA7(lit), weightsA0(lit));
        return lines(
            {t.cathodeA7Bin + U" " + t.cathodeA7Hex + U" " + t.cathodeA0Bin + U" " + t.cathodeA0Hex,
             t.anodeA7Bin + U" " + t.anodeA7Hex + U" " + t.anodeA0Bin + U" " + t.anodeA0Hex});
    }
    const Wiring wiring = wiringOf(p, kWiring);
    const CodeFormat format = orUsageError(parseCodeFormat(p.value(kFormat)));
    return lines({formatCode(withPolarity(encode(wiring, lit), p.isSet(kAnode)), format)});
}

std::string runFont(const CommandLine& p, const std::vector<std::u32string>& args, std::istream&) {
    FontArrayOptions options;
    options.wiring = wiringOf(p, kWiring);
    options.anode = p.isSet(kAnode);
    options.format = orUsageError(parseCodeFormat(p.value(kFormat)));
    options.dialect = orUsageError(parseDialect(p.value(kDialect)));
    options.name = orUsageError(parseArrayName(p.value(kName)));
    options.glyphs = !p.isSet(kNoGlyphs);
    if (args[0].empty())
        fail(ExitUsage, U"font: no characters given");
    auto array = fontArrayLines(args[0], options);
    if (!array)
        fail(ExitData, array.error);
    return lines(*array.value);
}

std::string runInvert(const CommandLine&, const std::vector<std::u32string>& args, std::istream&) {
    return lines({invertNumber(args[0]).inverted});
}

std::string runInvertArray(const CommandLine&, const std::vector<std::u32string>& args,
                           std::istream& in) {
    std::u32string text = readText(argumentOr(args, 0), in);
    // Editors on Windows start UTF-8 files with a byte order mark; it is no character of the
    // first line, which a paste into the window would not hold either.
    if (!text.empty() && text[0] == 0xFEFF)
        text.erase(0, 1);
    return encodeUtf8(invertedArrayText(splitLines(text)) + U"\n");
}

std::string runConvert(const CommandLine& p, const std::vector<std::u32string>& args,
                       std::istream& in) {
    if (!p.isSet(kFrom))
        fail(ExitUsage, U"convert: missing --from");
    if (!p.isSet(kTo))
        fail(ExitUsage, U"convert: missing --to");
    const ConversionSettings settings{wiringOf(p, kFrom), wiringOf(p, kTo), p.isSet(kFromAnode),
                                      p.isSet(kToAnode)};
    const ConvertedTable converted = convertTable(readText(argumentOr(args, 0), in), settings);
    if (converted.error)
        fail(ExitData, describe(*converted.error));
    if (converted.valueCount == 0)
        fail(ExitData, U"no values found in the table");
    return encodeUtf8(converted.text);
}

std::string runShow(const CommandLine& p, const std::vector<std::u32string>& args,
                    std::istream& in) {
    const Wiring wiring = wiringOf(p, kWiring);
    const bool anode = p.isSet(kAnode);
    const auto litBy = [&](int code) { return decode(wiring, withPolarity(code, anode)); };
    if (!args.empty()) {
        const auto picture = drawDigit(litBy(orUsageError(parseCode(args[0]))));
        return lines({picture.begin(), picture.end()});
    }
    const TableScan scan = scanOrFail(readText(U"", in));
    std::vector<SegmentSet> digits;
    digits.reserve(scan.values.size());
    for (const TableValue& v : scan.values)
        digits.push_back(litBy(v.value));
    return lines({drawDigits(digits)});
}

const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
        {"codes",
         "codes SEGMENTS       the code of the lit segments (--all: the window's eight)",
         "The code of the lit segments on a wiring, or with --all the window's eight\n"
         "code texts: the cathode row, then the anode row.",
         "codes [options] SEGMENTS",
         {&kWiring, &kAnode, &kFormat, &kAll},
         {{"SEGMENTS", "Segment letters A-H in either case and any order, or none."}},
         1,
         runCodes},
        {"font",
         "font CHARS           a C array of the built-in font's characters",
         "A C array with one element per character, drawn by the built-in font, in\n"
         "the array builder's text.",
         "font [options] CHARS",
         {&kWiring, &kAnode, &kFormat, &kDialect, &kName, &kNoGlyphs},
         {{"CHARS", "The characters, one element each. Put -- before CHARS that begin with -."}},
         1,
         runFont},
        {"invert",
         "invert NUMBER        the bitwise inverse of a binary number",
         "The bitwise inverse of a binary number: what the number inverter shows.",
         "invert NUMBER",
         {},
         {{"NUMBER", "A binary number, bare or behind a prefix such as 0b. Put -- before a "
                     "NUMBER that begins with -."}},
         1,
         runInvert},
        {"invert-array",
         "invert-array [FILE]  every line's binary number inverted, then the count",
         "Every line's binary number inverted, then the count of lines: what the\n"
         "array inverter shows.",
         "invert-array [FILE]",
         {},
         {{"FILE", "The lines to invert; standard input when left out or -."}},
         0,
         runInvertArray},
        {"convert",
         "convert [FILE]       a table's values for another wiring or polarity",
         "Re-encodes the byte values of a table for another wiring and polarity,\n"
         "leaving every other character as it is. Values are read between the first\n"
         "{ and the } that closes it (every line when there is no {), outside comments;\n"
         "an element that is no number (a macro, an expression, a character) is an error.",
         "convert --from W --to W [options] [FILE]",
         {&kFrom, &kTo, &kFromAnode, &kToAnode},
         {{"FILE", "The table; standard input when left out or -."}},
         0,
         runConvert},
        {"show",
         "show [CODE]          draws the digit a code lights, or a whole table",
         "Draws the digit a code lights; without CODE, every value of a table read\n"
         "from standard input, as convert reads it.",
         "show [options] [CODE]",
         {&kWiring, &kAnode},
         {{"CODE", "A code: 0b and binary digits, B and eight binary digits, 0x and "
                   "hexadecimal digits, or decimal."}},
         0,
         runShow},
    };
    return list;
}

HelpRow helpRow(const OptionSpec& o) {
    std::string names = o.names;
    if (const auto comma = names.find(','); comma != std::string::npos)
        names.replace(comma, 1, ", ");
    if (o.value)
        names += std::string(" <") + o.value + ">";
    return {names, o.description};
}

std::string programHelp() {
    std::string text = "Seven-segment code tables for firmware builds, with the same code texts "
                       "and\narray text as the window program.\n\nCommands:\n";
    for (const Command& c : commands())
        text += std::string("  ") + c.brief + "\n";
    text += "\nRun \"tamrik-cli COMMAND --help\" for a command's options.";
    return helpText("COMMAND [options] [arguments]", text, {helpRow(kHelp), helpRow(kVersion)}, {});
}

std::string commandHelp(const Command& c) {
    std::vector<HelpRow> options = {helpRow(kHelp)};
    for (const OptionSpec* o : c.options)
        options.push_back(helpRow(*o));
    std::vector<HelpRow> arguments;
    for (const Argument& a : c.arguments)
        arguments.push_back({a.name, a.description});
    return helpText(c.synopsis, c.summary, options, arguments);
}

std::string run(const std::vector<std::string>& arguments, std::istream& in) {
    const CommandLine first = parse(kEveryOption, arguments);
    if (first.isSet(kVersion))
        return "tamrik-cli " TAMRIK_VERSION "\n";
    if (first.arguments.empty()) {
        if (first.isSet(kHelp))
            return programHelp();
        fail(ExitUsage, U"no command given (try tamrik-cli --help)");
    }
    const std::u32string& name = first.arguments.front();
    const auto& list = commands();
    const auto command = std::find_if(list.begin(), list.end(),
                                      [&](const Command& c) { return name == decodeUtf8(c.name); });
    if (command == list.end())
        fail(ExitUsage, U"unknown command " + inQuotes(name) + U" (try tamrik-cli --help)");

    std::vector<const OptionSpec*> options = {&kHelp};
    options.insert(options.end(), command->options.begin(), command->options.end());
    const CommandLine line = parse(options, arguments);
    if (line.isSet(kHelp))
        return commandHelp(*command);

    const std::vector<std::u32string> args(line.arguments.begin() + 1, line.arguments.end());
    const std::u32string prefix = name + U": ";
    if (args.size() < command->required)
        fail(ExitUsage, prefix + U"missing " + decodeUtf8(command->arguments[args.size()].name));
    if (args.size() > command->arguments.size())
        fail(ExitUsage,
             prefix + U"unexpected argument " + inQuotes(args[command->arguments.size()]));
    return command->run(line, args, in);
}

} // namespace

int runCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err) {
    try {
        out << run(arguments, in);
        return ExitOk;
    } catch (const Failure& failure) {
        err << encodeUtf8(U"tamrik-cli: " + failure.message + U"\n");
        return failure.code;
    } catch (const std::bad_alloc&) {
        err << "tamrik-cli: the input is too large for the memory available\n";
        return ExitData;
    }
}

} // namespace tamrik::cli
