// The example of docs/console.md, run against the binary: the answers it shows are the real ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/support/RunCommand.h"

namespace {

struct Example {
    std::string args;  // the flags after `pawmporium`, FOLDER standing for the data folder
    std::string requests, answers;
};

// The example section: its command line (the first `pawmporium …` in backticks) and its → and ←
// lines, one request or answer each.
Example ReadExample(const std::filesystem::path& doc) {
    std::ifstream in(doc);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Example e;
    size_t section = text.find("## Example");
    if (section == std::string::npos) return e;
    std::string rest = text.substr(section, text.find("\n## ", section + 1) - section);
    const std::string command = "`pawmporium ";
    if (size_t at = rest.find(command); at != std::string::npos) {
        size_t from = at + command.size();
        e.args = rest.substr(from, rest.find('`', from) - from);
    }
    std::istringstream lines(rest);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("→ ", 0) == 0) e.requests += line.substr(std::string("→ ").size()) + "\n";
        if (line.rfind("← ", 0) == 0) e.answers += line.substr(std::string("← ").size()) + "\n";
    }
    return e;
}

TEST(ConsoleDoc, TheExampleAnswersExactlyAsShown) {
    Example e = ReadExample(std::filesystem::path(PAW_FIXTURES_DIR) / ".." / ".." / "docs" / "console.md");
    ASSERT_FALSE(e.requests.empty()) << "no example found";
    size_t folder = e.args.find("FOLDER");
    ASSERT_NE(folder, std::string::npos) << "the example names no fresh data folder";

    // A folder of this run's own: the other build trees' tests may run at the same time.
    auto dir = paw::test::ProcessTempFolder("paw-console-doc-test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "requests.txt") << e.requests;
    std::string args = e.args;
    args.replace(folder, std::string("FOLDER").size(), "'" + (dir / "data").string() + "'");
    std::string command =
        std::string(PAW_BINARY) + " " + args + " < '" + (dir / "requests.txt").string() + "' 2>/dev/null";

    paw::test::CommandResult ran = paw::test::RunCommand(command);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(ran.exitCode, 0);
    EXPECT_EQ(ran.out, e.answers);
}

}  // namespace
