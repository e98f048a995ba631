/*
 * Runs the command-line tool in two ways for tests. runInProcess calls tamrik::cli::runCli with
 * string streams. runProgram starts the built binary through the shell, with its standard streams
 * redirected to files. Those files and the ones temporaryFile writes share one temporary folder,
 * which scratch creates on its first call and removes when the process ends. expectRuns passes
 * each Row to runInProcess and checks its output, its error text and its exit code.
 */
#include "cli_test_support.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// One folder per test process, removed when it ends.
struct Scratch {
    std::filesystem::path dir;
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tamrik-cli-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so it needs the writable buffer that
        // pattern.data() gives, not a copy.
        dir = mkdtemp(pattern.data());
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

std::filesystem::path scratch() {
    // A function-local static is built on the first call and destroyed at exit, and its destructor
    // then removes the folder with every file in it.
    static const Scratch folder;
    return folder.dir;
}

std::string slurp(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string quoted(const std::string& word) {
    std::string q = "'";
    for (char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

CliRun runInProcess(const Arguments& arguments, const std::string& input) {
    // The program name goes first, as argv[0] would be.
    Arguments all = {"tamrik-cli"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CliRun r;
    r.exitCode = tamrik::cli::runCli(all, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

CliRun runProgram(const Arguments& arguments, const std::string& input) {
    // The counter gives each run its own in, out and err files, so later runs never overwrite
    // earlier ones.
    static int runs = 0;
    const std::string id = std::to_string(++runs);
    const std::string in = temporaryFile("in" + id, input);
    const std::filesystem::path out = scratch() / ("out" + id);
    const std::filesystem::path err = scratch() / ("err" + id);
    std::string command = quoted(TAMRIK_CLI);
    for (const std::string& a : arguments)
        command += " " + quoted(a);
    command += " <" + quoted(in) + " >" + quoted(out.string()) + " 2>" + quoted(err.string());
    const int status = std::system(command.c_str());
    CliRun r;
    // A child ended by a signal has no exit status and is reported as -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}

std::string temporaryFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = scratch() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

void expectRuns(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const CliRun run = runInProcess(r.arguments, r.input);
        EXPECT_EQ(run.out, r.out);
        EXPECT_EQ(run.err, r.err);
        EXPECT_EQ(run.exitCode, r.exitCode);
    }
}
