/*
 * Implements tamrik-cli's commands. A first CLI11 pass over every known option finds the command
 * name; a second pass with only that command's options fills the CommandLine that the command's
 * run function reads. A command returns a Result holding its output, a note for standard error and
 * an exit code. Any fault is thrown through fail as a Failure, which runCli turns into one
 * prefixed line on the error stream. The commands that read tables (convert, show, identify) share
 * readText, tablesOrFail, the per-table display of --display auto and autoReading's choice of a
 * wiring.
 */
#include "cli.h"

#include "array_inverter.h"
#include "code_format.h"
#include "display_kind.h"
#include "file_converter.h"
#include "font.h"
#include "font_array.h"
#include "font_header.h"
#include "font_text.h"
#include "help_text.h"
#include "input_text.h"
#include "message_text.h"
#include "number_inverter.h"
#include "segment_codes.h"
#include "segment_drawing.h"
#include "segment_list.h"
#include "segment_names.h"
#include "segment_set.h"
#include "table_converter.h"
#include "table_display.h"
#include "table_file.h"
#include "table_identifier.h"
#include "table_positions.h"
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
    // runCli returns it as its result.
    Exit code;
    std::u32string message;
};

// Throws rather than returning, so a helper at any depth can end the run; runCli catches the
// Failure and prints its message.
[[noreturn]] void fail(Exit code, std::u32string message) {
    throw Failure{code, std::move(message)};
}

// Unwraps a Parsed result; an empty one ends the run as a usage error carrying the parser's own
// error text.
template <class T> T orUsageError(Parsed<T> parsed) {
    if (!parsed)
        fail(ExitUsage, parsed.error);
    return std::move(*parsed.value);
}

// An option: its names as CLI11 takes them, the name of its value (none for a flag), its help.
struct OptionSpec {
    // Comma-separated short and long names such as "-h,--help", handed to CLI11 as they are;
    // helpRow shows them with a space after the comma.
    const char* names;
    // Null marks a flag: parse adds it with add_flag, and helpRow shows no <value> for it.
    const char* value;
    const char* description;
    const char* fallback = ""; // the value when the option is not given
    // A repeatable option gathers every occurrence into CommandLine::lists instead of keeping only
    // the last in values.
    bool repeatable = false;
};

const OptionSpec kHelp{"-h,--help", nullptr, "Show this help and exit."};
const OptionSpec kVersion{"--version", nullptr, "Show the program's version and exit."};
const OptionSpec kWiring{"--wiring", "W",
                         "The segment on bit 7, bit 6, ... bit 0: eight letters naming each of "
                         "A-H once, or a preset: a7 (ABCDEFGH), a0 (HGFEDCBA), max7219 "
                         "(HABCDEFG), tm1637 (HGFEDCBA). Default a7. For 14 and 16 segments "
                         "their names, highest bit first, separated by spaces or commas, or a "
                         "preset: a0 (sequential: A on bit 0, DP on the highest; the default) or "
                         "ht16k33 (14 segments, sequential)."};
const OptionSpec kDisplay{"--display", "K",
                          "The display: 7 (the default), 14 or 16 segments. Fourteen: A B C D "
                          "E F G1 G2 H J K L M N DP, 16-bit codes; sixteen: A1 A2 B C D2 D1 E F "
                          "H J K G2 N M L G1 DP, 32-bit codes (show --legend draws them).",
                          "7"};
// Shares the name --display with kDisplay. The table commands list this one and the others list
// kDisplay, so no command takes both, and displayOf tells them apart by which one was set.
const OptionSpec kTableDisplay{"--display", "K",
                               "The display: 7 (the default), 14 or 16 segments, or auto: each "
                               "table's own, from its declared type and its values.",
                               "7"};
const OptionSpec kNoDp{"--no-dp", nullptr,
                       "A 16-segment display without its decimal point: 16-bit codes."};
const OptionSpec kLegend{"--legend", nullptr,
                         "Draw the display with every segment's name in its place."};
const OptionSpec kAnode{"--anode", nullptr,
                        "Common-anode display: 255 minus the cathode code (every segment bit "
                        "minus it for 14 and 16 segments)."};
const OptionSpec kFormat{"--format", "F",
                         "bin (0b and eight digits; 16 or 32, the code type's bits, for 14 and 16 "
                         "segments), hex (0x and two capital digits; four, or five for 16 "
                         "segments with the point) or dec. Default bin.",
                         "bin"};
const OptionSpec kAll{"--all", nullptr,
                      "The window's eight code texts: the cathode row, then the anode row."};
const OptionSpec kDialect{"--dialect", "D",
                          "The header line: flash (flash char buf[ ] = {), progmem, avr-flash, "
                          "keil, sdcc or plain. Default flash.",
                          "flash"};
const OptionSpec kName{"--name", "NAME", "The array's name instead of buf.", "buf"};
const OptionSpec kNoGlyphs{"--no-glyphs", nullptr, "Leave the character off the element lines."};
const OptionSpec kFrom{"--from", "W",
                       "The table's wiring (as --wiring of codes), or auto: the reading identify "
                       "finds, said on standard error."};
const OptionSpec kTo{"--to", "W", "The wiring to write."};
const OptionSpec kFromAnode{"--from-anode", nullptr, "The table holds common-anode codes."};
const OptionSpec kToAnode{"--to-anode", nullptr, "Write common-anode codes."};
const OptionSpec kToCathode{"--to-cathode", nullptr, "Write common-cathode codes."};
const OptionSpec kUndrawn{"--undrawn", nullptr,
                          "List the values that stand for characters the font does not draw."};
const OptionSpec kTable{"--table", "NAME",
                        "Only the table of this name (or a run's name start); the rest of the "
                        "file stays as it was."};
// Shares the name --wiring with kWiring; only show takes this one. The first pass knows only
// kWiring, which is enough to consume the value, auto included.
const OptionSpec kShowWiring{"--wiring", "W",
                             "As --wiring of codes, or auto: the reading identify finds in the "
                             "table, said on standard error. Default a7 (a0 for 14 and 16)."};
const OptionSpec kFlip{"--flip", nullptr,
                       "For a display turned by 180 degrees: A<->D, B<->E, C<->F (the "
                       "diagonals and split bars of 14 and 16 segments too)."};
const OptionSpec kMirror{"--mirror", nullptr,
                         "For a display seen in a mirror: B<->F, C<->E (and the diagonals)."};
const OptionSpec kAscii{"--ascii", nullptr,
                        "The 95 printable ASCII characters 0x20-0x7E in code order instead of "
                        "CHARS; a character the font lacks is dark."};
// The only repeatable option; its fallback is given so that repeatable can be set.
const OptionSpec kGlyph{"--glyph", "C=SEGMENTS",
                        "Draw character C with these segments (letters A-H; the names of 14 and "
                        "16 segments), or add it to the font. Repeatable.",
                        "", true};
const OptionSpec kHeader{"--header", nullptr,
                         "A whole header file: an include guard, the includes the dialect needs, "
                         "NAME_COUNT (the element count, NAME in capitals) and the array as "
                         "static const data, for several files to include."};
const OptionSpec kPositions{"--positions", "LIST",
                            "Element k is the character at text position LIST[k]: a "
                            "comma-separated order of 0 to n-1 (dots merged)."};

// Every option any command takes. A first pass knows them all, so that an option's value is
// never mistaken for the command; the command's own pass then rejects the ones it does not take.
const std::vector<const OptionSpec*> kEveryOption = {
    &kHelp,    &kVersion,  &kWiring, &kAnode,  &kFormat,    &kAll,     &kDialect,
    &kName,    &kNoGlyphs, &kFrom,   &kTo,     &kFromAnode, &kToAnode, &kToCathode,
    &kTable,   &kUndrawn,  &kFlip,   &kMirror, &kAscii,     &kGlyph,   &kPositions,
    &kDisplay, &kNoDp,     &kLegend, &kHeader};

// What one pass of the parser found: the options given and the arguments, in order.
struct CommandLine {
    // Raw UTF-8 text bound by CLI11. Parse makes an entry for every value option of the pass,
    // given or not, so value() checks given before reading it.
    std::map<const OptionSpec*, std::string> values;
    // Filled through take_all, one element per occurrence.
    std::map<const OptionSpec*, std::vector<std::string>> lists; // of repeatable options
    // Filled after parsing from CLI11's counts, in the order of the pass's option list rather than
    // of the command line; isSet searches it linearly.
    std::vector<const OptionSpec*> given;
    // In the first pass the command name is the first word; run drops it to get the command's own
    // arguments.
    std::vector<std::u32string> arguments;

    bool isSet(const OptionSpec& o) const {
        return std::find(given.begin(), given.end(), &o) != given.end();
    }
    // Falls back to the spec's default text: an absent --format gives "bin", an absent --name
    // gives "buf".
    std::u32string value(const OptionSpec& o) const {
        return isSet(o) ? decodeUtf8(values.at(&o)) : decodeUtf8(o.fallback);
    }
    // Empty when the option was not given or is not repeatable.
    std::vector<std::u32string> all(const OptionSpec& o) const {
        std::vector<std::u32string> out;
        if (const auto found = lists.find(&o); found != lists.end())
            for (const std::string& v : found->second)
                out.push_back(decodeUtf8(v));
        return out;
    }
};

// "--bits=3" and "-x" are named as the user wrote them, without dashes or value.
std::u32string optionWord(std::string word) {
    // A word without '=' is kept whole, since find returns npos and substr then takes the rest;
    // the result goes through inQuotes.
    word.erase(0, word.find_first_not_of('-'));
    return inQuotes(decodeUtf8(word.substr(0, word.find('='))));
}

// CLI11 throws on the first fault; its texts become this program's own one-line messages.
[[noreturn]] void parseFailure(const CLI::ParseError& error, const CLI::App& app) {
    const std::string what = error.what();
    // The message's text up to the first ':' or space is taken as the option's name; with neither,
    // the whole message.
    std::string name = what.substr(0, what.find_first_of(": "));
    if (name.rfind('-', 0) != 0)
        name = "--" + name; // CLI11 names a flag without its dashes
    // An extras error is a word that neither an option nor the positional list took; the first
    // remaining word is named, so "--bits=3" is reported as unknown option bits in quotes.
    if (dynamic_cast<const CLI::ExtrasError*>(&error) && !app.remaining().empty())
        fail(ExitUsage, U"unknown option " + optionWord(app.remaining().front()));
    // A flag given a value, such as --anode=1, is refused by disable_flag_override; that fault is
    // recognised only by its message text.
    if (what.find("disallowed flag override") != std::string::npos)
        fail(ExitUsage, U"unexpected value after " + inQuotes(decodeUtf8(name)));
    // An argument mismatch is reported as the option's value being missing.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
        fail(ExitUsage, U"missing value after " + inQuotes(decodeUtf8(name)));
    // Any other fault keeps CLI11's own text, passed through visibleText.
    fail(ExitUsage, visibleText(decodeUtf8(what)));
}

// Builds a new CLI11 app for the given options on each call, so the first pass and the command's
// pass do not affect each other.
CommandLine parse(const std::vector<const OptionSpec*>& options,
                  const std::vector<std::string>& arguments) {
    CommandLine line;
    std::vector<std::string> words;
    CLI::App app;
    // set_help_flag with no name removes CLI11's own help flag, so kHelp is an ordinary flag and
    // the help texts are this program's own.
    app.set_help_flag();
    app.allow_extras(false);
    std::map<const OptionSpec*, CLI::Option*> added;
    for (const OptionSpec* o : options) {
        // A repeatable option takes one value per occurrence and keeps them all; a value option
        // keeps the last of its repeats; a flag takes no =value.
        if (o->repeatable)
            added[o] = app.add_option(o->names, line.lists[o])
                           ->expected(1)
                           ->allow_extra_args(false)
                           ->take_all();
        else if (o->value)
            added[o] = app.add_option(o->names, line.values[o])
                           ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        else
            added[o] = app.add_flag(o->names)->disable_flag_override();
    }
    // Every word that no option takes lands here.
    app.add_option("arguments", words);
    // CLI11 takes the words last to first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend() - 1);
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        parseFailure(error, app);
    }
    // count() > 0 marks an option as given even when its value equals the fallback, so isSet tells
    // "--format bin" from no --format at all.
    for (const OptionSpec* o : options)
        if (added[o]->count() > 0)
            line.given.push_back(o);
    for (const std::string& w : words)
        line.arguments.push_back(decodeUtf8(w));
    return line;
}

// What a command prints: its output, a note for standard error, and the exit code.
struct Result {
    // Implicit from a string, so a command can return lines(...) as its Result: exit 0 and no note
    // for standard error.
    Result(std::string text) : out(std::move(text)) {}
    std::string out;
    std::string err;
    Exit code = ExitOk;
};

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
    // Takes the command's parsed line, its arguments without the command name, and standard input.
    std::function<Result(const CommandLine&, const std::vector<std::u32string>&, std::istream&)>
        run;
};

// A runtime_error from readInput becomes a data failure carrying that error's message.
std::u32string readText(const std::u32string& file, std::istream& in) {
    try {
        return decodeUtf8(readInput(encodeUtf8(file), in));
    } catch (const std::runtime_error& error) {
        fail(ExitData, decodeUtf8(error.what()));
    }
}

// An absent optional argument becomes the empty name, which these commands' help describes as
// standard input.
std::u32string argumentOr(const std::vector<std::u32string>& args, std::size_t i) {
    return i < args.size() ? args[i] : std::u32string();
}

// "digits (line 3): " before what is said of one table, when the file names it.
std::u32string labelled(const FoundTable& table, bool always = true) {
    // Empty when the table has no name, or when always is false; readingNote and displayNote pass
    // whether several tables were read, so a lone table's note carries no label.
    return table.name.empty() || !always ? U"" : tableLabel(table) + U": ";
}

// The display a command is for: --display and --no-dp. Nothing for --display auto, which the
// commands that read tables take: each table's own display then.
std::optional<Display> displayOf(const CommandLine& p) {
    // When neither spec is set, both fallbacks are "7", so a table command without --display reads
    // seven segments, not auto.
    const bool tables = p.isSet(kTableDisplay);
    const std::u32string word = p.value(tables ? kTableDisplay : kDisplay);
    if (tables && word == U"auto") {
        if (p.isSet(kNoDp))
            fail(ExitUsage, U"--display auto finds the point too; it takes no --no-dp");
        return std::nullopt;
    }
    // The point is on unless --no-dp is given; a bad kind is a usage failure.
    const Display display{orUsageError(parseDisplayKind(word)), !p.isSet(kNoDp)};
    // For example "--display 7 --no-dp" fails here.
    if (!display.point && display.kind != DisplayKind::Sixteen)
        fail(ExitUsage, U"--no-dp is for 16-segment displays only");
    return display;
}

// The display of a command that reads no table.
Display fixedDisplay(const CommandLine& p) {
    // Commands without kTableDisplay never set it, so tables is false and displayOf always returns
    // a display here.
    return displayOf(p).value();
}

// The display of one table: the command's, or with --display auto the table's own.
Display displayOfTable(const std::optional<Display>& display, const FoundTable& table) {
    return display ? *display : tableDisplay(table);
}

// The tables of a file that a command works on: every one, or those --table names. Any of them
// that cannot be read ends the run, so nothing is printed of a file read in part.
std::vector<FoundTable> tablesOrFail(const std::u32string& text, const CommandLine& p,
                                     const std::optional<Display>& display) {
    // Without a fixed display the search uses anyDisplayWidth, so that each table's display can be
    // decided on its own.
    std::vector<FoundTable> found =
        findTables(text, display ? codeWidth(*display) : anyDisplayWidth());
    if (p.isSet(kTable)) {
        const std::u32string name = p.value(kTable);
        // Keeps only the tables that tableNamed accepts; if none remain, the run ends.
        std::erase_if(found, [&](const FoundTable& t) { return !tableNamed(t, name); });
        if (found.empty())
            fail(ExitData, U"no table named " + inQuotes(name) + U" in the file");
    }
    // A scan error in any kept table ends the run before anything is printed, labelled with the
    // table's name when it has one.
    for (const FoundTable& t : found)
        if (t.scan.error)
            fail(ExitData, labelled(t) + describe(*t.scan.error));
    // Also fails when every kept table was scanned without error but holds no values.
    if (found.empty() || std::all_of(found.begin(), found.end(),
                                     [](const FoundTable& t) { return t.scan.values.empty(); }))
        fail(ExitData, U"no values found in the table");
    return found;
}

// Ends every line, the last included, with a newline; an empty list gives an empty string.
std::string lines(const std::vector<std::u32string>& list) {
    std::u32string text;
    for (const auto& line : list)
        text += line + U"\n";
    return encodeUtf8(text);
}

// Without the option the display's default wiring text is parsed, so a default passes the same
// checks as a given wiring.
Wiring wiringOf(const CommandLine& line, const OptionSpec& option, Display display) {
    const std::u32string text =
        line.isSet(option) ? line.value(option) : std::u32string(defaultWiring(display));
    return orUsageError(parseWiring(text, display));
}

Orientation orientationOf(const CommandLine& p) {
    return {p.isSet(kFlip), p.isSet(kMirror)};
}

// Starts from the built-in font for the display and draws each --glyph into it; a malformed
// --glyph is a usage failure.
Font fontOf(const CommandLine& p, Display display) {
    Font font(display);
    for (const std::u32string& glyphText : p.all(kGlyph)) {
        const auto [c, lit] = orUsageError(parseGlyph(glyphText, display));
        font.draw(c, lit);
    }
    return font;
}

// Only an explicit "auto" counts: no fallback of these options is auto.
bool isAuto(const CommandLine& p, const OptionSpec& option) {
    return p.isSet(option) && p.value(option) == U"auto";
}

// The one reading that a run of the digits 0-9 gives the table, for --wiring auto and
// --from auto; anything less certain is a usage error that names the candidates.
// The reading a seven-segment table's #define'd segment names give.
std::optional<Reading> knownReading(const FoundTable& table, Display display) {
    // Only seven-segment tables take a reading from #define'd names; other displays pass none to
    // identifyTable.
    if (display.kind != DisplayKind::Seven)
        return std::nullopt;
    return namesReading(table.names);
}

// Takes the first best reading outright when names or shapes decided it; otherwise fails, naming
// the tied readings.
Reading autoReading(const std::u32string& text, const FoundTable& table, const char32_t* option,
                    Display display) {
    const Identification id =
        identifyTable(text, table.scan.values, Font(display), knownReading(table, display));
    if (id.fromNames || id.fromShapes)
        return id.best.front();
    // No candidate at all is a data fault rather than a usage one.
    if (id.best.empty())
        fail(ExitData, labelled(table) + std::u32string(option) +
                           U" auto: no value's position names a character whose shape is known");
    // Candidates are joined by "; ". When more readings tied than best lists, the rest are
    // counted: 5 tied with 3 listed adds "; and 2 more".
    std::u32string candidates;
    for (const Reading& r : id.best)
        candidates += (candidates.empty() ? U"" : U"; ") + describeReading(r);
    if (id.tiedReadings > id.best.size())
        candidates += U"; and " +
                      decimalText(static_cast<long long>(id.tiedReadings - id.best.size())) +
                      U" more";
    const std::u32string start = labelled(table) + std::u32string(option) + U" auto: ";
    // Without a digit run the tie stands: a usage error that gives how many readings fit equally
    // well.
    if (!id.fromDigits)
        fail(ExitUsage, start + U"no run of the digits 0-9 in the table; " +
                            decimalText(static_cast<long long>(id.tiedReadings)) +
                            U" readings fit its values equally well: " + candidates);
    // Digits found, yet several readings explain them equally well: also a usage error.
    if (id.best.size() > 1)
        fail(ExitUsage, start + decimalText(static_cast<long long>(id.best.size())) +
                            U" readings explain the digits equally well: " + candidates);
    // Here best holds exactly one reading: it is not empty, and more than one has failed above.
    return id.best.front();
}

// The note --wiring auto writes to standard error; the table's label appears only when several
// tables were read.
std::string readingNote(const FoundTable& table, bool several, const Reading& r) {
    return encodeUtf8(U"tamrik-cli: " + labelled(table, several) + U"reading " +
                      describeReading(r) + U"\n");
}

// A table's heading in a report of several.
std::u32string heading(const FoundTable& table) {
    return tableLabel(table) + U":";
}

// args[0] is present, since codes requires one argument.
Result runCodes(const CommandLine& p, const std::vector<std::u32string>& args, std::istream&) {
    const Display display = fixedDisplay(p);
    const SegmentSet lit = orUsageError(parseSegments(args[0], display));
    // Checked after the segments are parsed, so bad segment letters are reported first.
    if (p.isSet(kAll) && display.kind != DisplayKind::Seven)
        fail(ExitUsage, U"--all shows the seven-segment window's eight codes; it takes no "
                        U"--display 14 or 16");
    if (p.isSet(kAll)) {
        if (p.isSet(kWiring) || p.isSet(kAnode) || p.isSet(kFormat) || p.isSet(kFlip) ||
            p.isSet(kMirror))
            fail(ExitUsage, U"--all shows the window's fixed eight codes; it takes no "
                            U"--wiring, --anode, --format, --flip or --mirror");
        // Both bit orders at once: each row is A7 binary, A7 hex, A0 binary, A0 hex; the cathode
        // row comes first, then the anode row.
        const CodeTexts t = codeTexts(weightsA7(lit), weightsA0(lit));
        return lines(
            {t.cathodeA7Bin + U" " + t.cathodeA7Hex + U" " + t.cathodeA0Bin + U" " + t.cathodeA0Hex,
             t.anodeA7Bin + U" " + t.anodeA7Hex + U" " + t.anodeA0Bin + U" " + t.anodeA0Hex});
    }
    const Wiring wiring = wiringOf(p, kWiring, display);
    const CodeFormat format = orUsageError(parseCodeFormat(p.value(kFormat)));
    // The orientation is applied to the lit segments before encoding; the polarity and then the
    // format are applied to the code.
    const int code = encode(wiring, oriented(display, lit, orientationOf(p)));
    return lines({formatCode(withPolarity(code, p.isSet(kAnode), display), format, display)});
}

// Every option is parsed before the CHARS checks, so a bad --format is reported even when CHARS is
// missing.
Result runFont(const CommandLine& p, const std::vector<std::u32string>& args, std::istream&) {
    const Display display = fixedDisplay(p);
    FontArrayOptions options;
    options.wiring = wiringOf(p, kWiring, display);
    options.orientation = orientationOf(p);
    options.anode = p.isSet(kAnode);
    options.format = orUsageError(parseCodeFormat(p.value(kFormat)));
    options.dialect = orUsageError(parseDialect(p.value(kDialect)));
    options.name = orUsageError(parseArrayName(p.value(kName)));
    options.glyphs = !p.isSet(kNoGlyphs);
    const Font font = fontOf(p, display);
    const bool ascii = p.isSet(kAscii);
    // --ascii and CHARS exclude each other and one of them is required; an empty CHARS such as ""
    // fails with "no characters given".
    if (ascii && !args.empty())
        fail(ExitUsage, U"font: --ascii takes no CHARS");
    if (!ascii && args.empty())
        fail(ExitUsage, U"font: missing CHARS");
    if (!ascii && args[0].empty())
        fail(ExitUsage, U"font: no characters given");

    std::vector<FontElement> elements;
    if (ascii) {
        elements = asciiElements(font);
    } else {
        // A failure of textElements ends the run as a data error carrying its message.
        auto fromText = textElements(args[0], font);
        if (!fromText)
            fail(ExitData, fromText.error);
        elements = std::move(*fromText.value);
    }
    // The list is parsed against the element count, so it must order 0 to count-1.
    if (p.isSet(kPositions))
        elements =
            reordered(elements, orUsageError(parsePositions(p.value(kPositions), elements.size())));
    std::vector<std::u32string> array = fontArrayLines(elements, options);
    // The ASCII line goes in before --header wraps the lines, so the header file holds it too.
    if (ascii)
        array.insert(array.begin(),
                     U"// ASCII 0x20-0x7E, one element per code: " + options.name + U"[c - 0x20]");
    if (p.isSet(kHeader))
        array = fontHeaderLines(array, options, elements.size());
    return lines(array);
}

// invert requires one argument, so args[0] is present.
Result runInvert(const CommandLine&, const std::vector<std::u32string>& args, std::istream&) {
    return lines({invertNumber(args[0]).inverted});
}

Result runInvertArray(const CommandLine&, const std::vector<std::u32string>& args,
                      std::istream& in) {
    std::u32string text = readText(argumentOr(args, 0), in);
    // Editors on Windows start UTF-8 files with a byte order mark; it is no character of the
    // first line, which a paste into the window would not hold either.
    if (!text.empty() && text[0] == 0xFEFF)
        text.erase(0, 1);
    return encodeUtf8(invertedArrayText(splitLines(text)) + U"\n");
}

// A table of segment names picked by --table whose #define lines another table uses too: those
// lines hold both tables' wiring, so converting one alone would change the other as well.
void refuseSharedNames(const std::vector<FoundTable>& picked, const std::vector<FoundTable>& all) {
    // Compares each picked table with every table in the file, skipping those tableNamed matches
    // by the picked name; the first #define'd name found in both ends the run.
    for (const FoundTable& table : picked)
        for (const FoundTable& other : all) {
            if (tableNamed(other, table.name))
                continue;
            for (const DefinedName& n : table.names)
                if (std::any_of(other.names.begin(), other.names.end(),
                                [&](const DefinedName& o) { return o.name == n.name; }))
                    fail(ExitData, labelled(table) + U"its #define'd names (" + n.name +
                                       U"...) serve " + tableLabel(other) +
                                       U" too; convert them together, without --table");
        }
}

// What --display auto found for a table, for standard error.
std::u32string displayNote(const FoundTable& table, bool several, Display display) {
    return U"tamrik-cli: " + labelled(table, several) + U"read as " + displayName(display) + U"\n";
}

// Checks in order: --from and --to present, --from auto without --from-anode, not both polarities,
// then the display and the fixed-display wirings, all before the file is read.
Result runConvert(const CommandLine& p, const std::vector<std::u32string>& args, std::istream& in) {
    if (!p.isSet(kFrom))
        fail(ExitUsage, U"convert: missing --from");
    if (!p.isSet(kTo))
        fail(ExitUsage, U"convert: missing --to");
    const bool fromAuto = isAuto(p, kFrom);
    if (fromAuto && p.isSet(kFromAnode))
        fail(ExitUsage, U"--from auto finds the polarity too; it takes no --from-anode");
    if (p.isSet(kToAnode) && p.isSet(kToCathode))
        fail(ExitUsage, U"--to-anode and --to-cathode ask for both polarities");
    const std::optional<Display> display = displayOf(p);
    // A display given: its wirings are checked before the file is read.
    if (display && !fromAuto)
        wiringOf(p, kFrom, *display);
    if (display)
        wiringOf(p, kTo, *display);
    const std::u32string text = readText(argumentOr(args, 0), in);
    const std::vector<FoundTable> tables = tablesOrFail(text, p, display);
    // Searches the whole file again, since tables holds only the --table picks.
    if (p.isSet(kTable))
        refuseSharedNames(tables,
                          findTables(text, display ? codeWidth(*display) : anyDisplayWidth()));
    std::vector<TableConversion> conversions;
    std::u32string notes;
    for (const FoundTable& table : tables) {
        const Display d = displayOfTable(display, table);
        // With --display auto each table's display is noted on standard error.
        if (!display)
            notes += displayNote(table, true, d);
        TableConversion c{&table, {}};
        c.settings.from = fromAuto ? Wiring{d, {}} : wiringOf(p, kFrom, d);
        c.settings.to = wiringOf(p, kTo, d);
        c.settings.fromAnode = p.isSet(kFromAnode);
        c.settings.toAnode = p.isSet(kToAnode);
        c.settings.orientation = orientationOf(p);
        if (fromAuto) {
            const Reading r = autoReading(text, table, U"--from", d);
            c.settings.from = r.wiring;
            c.settings.fromAnode = r.anode;
            // The table's own polarity is kept unless the command names one.
            c.settings.toAnode = p.isSet(kToAnode) || (r.anode && !p.isSet(kToCathode));
            notes += U"tamrik-cli: " + labelled(table) + U"read " + describeReading(r) +
                     U"; wrote " + describeReading({c.settings.to, c.settings.toAnode}) + U"\n";
        }
        conversions.push_back(c);
    }
    // Converts every table in one pass over the text; any error ends the run, so no part of the
    // file is printed.
    const ConvertedFile converted = convertFile(text, conversions);
    if (!converted.error.empty())
        fail(ExitData, converted.error);
    // The notes reach standard error only on success; a Failure replaces the whole Result.
    Result result = encodeUtf8(converted.text);
    result.err = encodeUtf8(notes);
    return result;
}

// The glyphs of codes as a person sees them: the seven-segment digits, or the display's glyphs.
std::u32string drawn(Display display, const std::vector<SegmentSet>& glyphs) {
    return display.kind == DisplayKind::Seven ? drawDigits(glyphs) : drawGlyphs(display, glyphs);
}

// Three paths: --legend alone, one CODE on a fixed display, or every table read from standard
// input.
Result runShow(const CommandLine& p, const std::vector<std::u32string>& args, std::istream& in) {
    const std::optional<Display> display = displayOf(p);
    if (p.isSet(kLegend)) {
        if (!display)
            fail(ExitUsage, U"--legend draws one display; it takes no --display auto");
        if (!args.empty() || p.isSet(kShowWiring) || p.isSet(kAnode) || p.isSet(kTable))
            fail(ExitUsage, U"--legend draws the display alone; it takes no CODE, --wiring, "
                            U"--anode or --table");
        return lines(drawLegend(*display));
    }
    const bool wiringAuto = isAuto(p, kShowWiring);
    if (wiringAuto && !args.empty())
        fail(ExitUsage, U"--wiring auto reads the wiring from a table; it takes no CODE");
    if (wiringAuto && p.isSet(kAnode))
        fail(ExitUsage, U"--wiring auto finds the polarity too; it takes no --anode");
    if (!display && !args.empty())
        fail(ExitUsage, U"--display auto reads the display from a table; it takes no CODE");
    const auto readingFor = [&](Display d) {
        // The wiring comes from --wiring (else the display's default) and the polarity from
        // --anode; under --wiring auto the wiring holds only the display, and each table's reading
        // comes from autoReading instead.
        return Reading{wiringAuto ? Wiring{d, {}} : wiringOf(p, kShowWiring, d), p.isSet(kAnode)};
    };
    const auto litBy = [](const Reading& reading, int code) {
        // Polarity is applied to the code before decoding, the reverse of runCodes, which encodes
        // first.
        return decode(reading.wiring, withPolarity(code, reading.anode, reading.wiring.display));
    };
    if (!args.empty()) {
        // *display is present: a CODE with --display auto was refused above.
        const Reading given = readingFor(*display);
        // The code is parsed at the display's code width.
        const SegmentSet lit = litBy(given, orUsageError(parseCode(args[0], codeWidth(*display))));
        if (display->kind != DisplayKind::Seven)
            return lines(drawGlyph(*display, lit));
        const auto picture = drawDigit(lit);
        return lines({picture.begin(), picture.end()});
    }
    if (display && !wiringAuto)
        readingFor(*display); // a wrong --wiring is said before standard input is read
    // show reads its tables only from standard input; it takes no FILE.
    const std::u32string text = readText(U"", in);
    const std::vector<FoundTable> tables = tablesOrFail(text, p, display);
    const bool several = tables.size() > 1;
    std::vector<std::u32string> out;
    Result result{""};
    for (const FoundTable& table : tables) {
        const Display d = displayOfTable(display, table);
        if (!display)
            result.err += encodeUtf8(displayNote(table, several, d));
        Reading reading = readingFor(d);
        if (wiringAuto) {
            reading = autoReading(text, table, U"--wiring", d);
            result.err += readingNote(table, several, reading);
        }
        std::vector<SegmentSet> glyphs;
        glyphs.reserve(table.scan.values.size());
        for (const TableValue& v : table.scan.values)
            glyphs.push_back(litBy(reading, v.value));
        // With several tables, a blank line separates each drawing from the last, and each one is
        // headed by its table's label.
        if (several && !out.empty())
            out.push_back(U"");
        if (several)
            out.push_back(heading(table));
        out.push_back(drawn(d, glyphs));
    }
    result.out = lines(out);
    return result;
}

// fontOf is called again for each table with that table's display, which --display auto makes
// known only table by table.
Result runIdentify(const CommandLine& p, const std::vector<std::u32string>& args,
                   std::istream& in) {
    const std::optional<Display> display = displayOf(p);
    if (display)
        fontOf(p, *display); // a wrong --glyph is said before the file is read
    const std::u32string text = readText(argumentOr(args, 0), in);
    const std::vector<FoundTable> tables = tablesOrFail(text, p, display);
    const bool several = tables.size() > 1;
    std::vector<std::u32string> report;
    bool unexplained = false;
    for (const FoundTable& table : tables) {
        const Display d = displayOfTable(display, table);
        const Identification id =
            identifyTable(text, table.scan.values, fontOf(p, d), knownReading(table, d),
                          namedCharacters(text, table));
        // Exit 1 when any table leaves values unexplained or has no reading, yet every table's
        // report is still printed.
        unexplained = unexplained || !id.unexplained.empty() || id.best.empty();
        if (several && !report.empty())
            report.push_back(U"");
        if (several)
            report.push_back(heading(table));
        if (!display)
            report.push_back(U"display: " + displayName(d).substr(4));
        const std::vector<std::u32string> said = identificationReport(id);
        report.insert(report.end(), said.begin(), said.end());
        if (p.isSet(kUndrawn)) {
            const std::vector<std::u32string> undrawn = undrawnReport(id);
            report.insert(report.end(), undrawn.begin(), undrawn.end());
        }
    }
    Result result = lines(report);
    if (unexplained)
        result.code = ExitData;
    return result;
}

// Built once, on the first call; its order is the order of the command list in the program's help.
const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
        {"codes",
         "codes SEGMENTS       the code of the lit segments (--all: the window's eight)",
         "The code of the lit segments on a wiring, or with --all the window's eight\n"
         "code texts: the cathode row, then the anode row.",
         "codes [options] SEGMENTS",
         {&kDisplay, &kNoDp, &kWiring, &kAnode, &kFormat, &kAll, &kFlip, &kMirror},
         {{"SEGMENTS", "Segment letters A-H in either case and any order, or none; for 14 "
                       "and 16 segments their names (G1G2 or \"G1 G2\")."}},
         1,
         runCodes},
        {"font",
         "font CHARS           a C array of the built-in font's characters",
         "A C array with one element per character, drawn by the built-in font, in\n"
         "the array builder's text.",
         "font [options] CHARS | font --ascii [options]",
         {&kDisplay, &kNoDp, &kWiring, &kAnode, &kFormat, &kDialect, &kName, &kNoGlyphs, &kFlip,
          &kMirror, &kAscii, &kGlyph, &kPositions, &kHeader},
         {{"CHARS", "The characters, one element each; a . or : after a character lights its "
                    "decimal point. Put -- before CHARS that begin with -."}},
         0,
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
         "Re-encodes the byte values of every table of a file for another wiring and\n"
         "polarity, leaving every other character as it is. A table is an array of\n"
         "numbers (or of #define'd segment names joined by |) or a run of #define or\n"
         "const lines; a file without one is read from its first { to the } that closes\n"
         "it, or line by line. --from auto converts each table by its own reading and\n"
         "keeps its polarity; a table that cannot be read stops the whole file.",
         "convert --from W --to W [options] [FILE]",
         {&kTableDisplay, &kNoDp, &kFrom, &kTo, &kFromAnode, &kToAnode, &kToCathode, &kTable,
          &kFlip, &kMirror},
         {{"FILE", "The source file or table; standard input when left out or -."}},
         0,
         runConvert},
        {"show",
         "show [CODE]          draws the digit a code lights, or a whole table",
         "Draws the digit a code lights; without CODE, every value of every table read\n"
         "from standard input, as convert reads them. --legend draws the display with\n"
         "its segments' names.",
         "show [options] [CODE] | show --legend [--display K]",
         {&kTableDisplay, &kNoDp, &kShowWiring, &kAnode, &kTable, &kLegend},
         {{"CODE", "A code: 0b and binary digits, B and eight binary digits, 0x and "
                   "hexadecimal digits, or decimal."}},
         0,
         runShow},
        {"identify",
         "identify [FILE]      which wiring and polarity a table was written for",
         "Reads the tables as convert does and says, table by table, which wiring and\n"
         "polarity it was written for, how many values are glyphs of the font, and every\n"
         "value that is none, or another character than its position says. Exit 1 when\n"
         "values stay unexplained, or a 14- or 16-segment table has no reading (its\n"
         "positions name no characters).",
         "identify [options] [FILE]",
         {&kTableDisplay, &kNoDp, &kGlyph, &kTable, &kUndrawn},
         {{"FILE", "The source file or table; standard input when left out or -."}},
         0,
         runIdentify},
    };
    return list;
}

// Only the first comma gets a space: "-h,--help" becomes "-h, --help"; kFormat becomes "--format
// <F>".
HelpRow helpRow(const OptionSpec& o) {
    std::string names = o.names;
    if (const auto comma = names.find(','); comma != std::string::npos)
        names.replace(comma, 1, ", ");
    if (o.value)
        names += std::string(" <") + o.value + ">";
    return {names, o.description};
}

// Each command's brief line goes under Commands:, and --help and --version are the only options
// listed.
std::string programHelp() {
    std::string text = "Seven-segment code tables for firmware builds, with the same code texts "
                       "and\narray text as the window program; 14- and 16-segment ones with "
                       "--display.\n\nCommands:\n";
    for (const Command& c : commands())
        text += std::string("  ") + c.brief + "\n";
    text += "\nRun \"tamrik-cli COMMAND --help\" for a command's options.";
    return helpText("COMMAND [options] [arguments]", text, {helpRow(kHelp), helpRow(kVersion)}, {});
}

// --help heads every command's option list, before the command's own options.
std::string commandHelp(const Command& c) {
    std::vector<HelpRow> options = {helpRow(kHelp)};
    for (const OptionSpec* o : c.options)
        options.push_back(helpRow(*o));
    std::vector<HelpRow> arguments;
    for (const Argument& a : c.arguments)
        arguments.push_back({a.name, a.description});
    return helpText(c.synopsis, c.summary, options, arguments);
}

Result run(const std::vector<std::string>& arguments, std::istream& in) {
    // Parses against every option, so that an option's value is not taken for the command name.
    const CommandLine first = parse(kEveryOption, arguments);
    // --version comes before everything else, even a command name or --help.
    if (first.isSet(kVersion))
        return std::string("tamrik-cli " TAMRIK_VERSION "\n");
    // --help without a command gives the program's help; after a command name the second pass
    // gives that command's help.
    if (first.arguments.empty()) {
        if (first.isSet(kHelp))
            return programHelp();
        fail(ExitUsage, U"no command given (try tamrik-cli --help)");
    }
    const std::u32string& name = first.arguments.front();
    const auto& list = commands();
    // Command names must match exactly, case included.
    const auto command = std::find_if(list.begin(), list.end(),
                                      [&](const Command& c) { return name == decodeUtf8(c.name); });
    if (command == list.end())
        fail(ExitUsage, U"unknown command " + inQuotes(name) + U" (try tamrik-cli --help)");

    std::vector<const OptionSpec*> options = {&kHelp};
    options.insert(options.end(), command->options.begin(), command->options.end());
    // The second pass knows only --help and this command's options, so any other option fails here
    // as unknown even though the first pass accepted it.
    const CommandLine line = parse(options, arguments);
    if (line.isSet(kHelp))
        return commandHelp(*command);

    // Drops the command name, the first positional word.
    const std::vector<std::u32string> args(line.arguments.begin() + 1, line.arguments.end());
    const std::u32string prefix = name + U": ";
    // For example, codes with no SEGMENTS has 0 arguments against 1 required and reports "codes:
    // missing SEGMENTS".
    if (args.size() < command->required)
        fail(ExitUsage, prefix + U"missing " + decodeUtf8(command->arguments[args.size()].name));
    // The first argument beyond the declared list is named: "invert 101 11" reports an unexpected
    // "11" in quotes.
    if (args.size() > command->arguments.size())
        fail(ExitUsage,
             prefix + U"unexpected argument " + inQuotes(args[command->arguments.size()]));
    return command->run(line, args, in);
}

} // namespace

// Nothing is written until run returns, so a failure leaves standard output empty; a bad_alloc
// from any step becomes a data error.
int runCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err) {
    try {
        const Result result = run(arguments, in);
        out << result.out;
        err << result.err;
        return result.code;
    } catch (const Failure& failure) {
        // Every Failure is printed as one line after the program's name.
        err << encodeUtf8(U"tamrik-cli: " + failure.message + U"\n");
        return failure.code;
    } catch (const std::bad_alloc&) {
        err << "tamrik-cli: the input is too large for the memory available\n";
        return ExitData;
    }
}

} // namespace tamrik::cli
