// The pawmporium binary end to end: headless summary, screenshot, console over pipes, bad flags.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/support/RunCommand.h"

namespace {

using nlohmann::json;

using paw::test::CommandResult;
using Result = CommandResult;

// Runs the binary with a fixed argument string (no outside input reaches the shell).
Result RunBinary(const std::string& args, const std::string& stdinText = "") {
    // CTest runs tests in parallel: each gets a folder of its own.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Runs within one test share this folder, and nothing here empties it between them.
    auto dir = paw::test::ProcessTempFolder("paw-binary-test") / info->name();
    std::filesystem::create_directories(dir);
    auto input = dir / "stdin.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // binary starts.
    std::ofstream(input) << stdinText;
    // Input always comes from the file, so a run given no text meets the end of input at once
    // instead of waiting on a terminal. Dropping stderr leaves only the answers to parse.
    return paw::test::RunCommand(std::string(PAW_BINARY) + " --data-dir '" + (dir / "data").string() + "' " + args +
                                 " < '" + input.string() + "' 2>/dev/null");
}

std::vector<json> Lines(const std::string& text) { return paw::test::JsonLines(text); }

TEST(Binary, HeadlessPrintsOneSummaryLine) {
    Result r = RunBinary("--headless --seconds 2 --seed 5");
    ASSERT_EQ(r.exitCode, 0);
    auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["mode"], "headless");
    // Two seconds at 70 frames and 50 fixed steps a second give 140 and 100.
    EXPECT_EQ(lines[0]["frames"], 140);
    EXPECT_EQ(lines[0]["fixedSteps"], 100);
    EXPECT_EQ(lines[0]["seed"], 5);
    EXPECT_GT(lines[0]["objects"].get<int>(), 10);
}

TEST(Binary, ScreenshotWritesAPngOfTheAskedSize) {
    auto path = std::filesystem::temp_directory_path() / "paw-binary-test" / "shot.png";
    std::filesystem::create_directories(path.parent_path());
    // A picture left by an earlier run would otherwise pass for this one's.
    std::filesystem::remove(path);
    Result r = RunBinary("--screenshot '" + path.string() + "' --at 0.5 --size 270x480");
    ASSERT_EQ(r.exitCode, 0);
    std::ifstream png(path, std::ios::binary);
    // Enough for the 8-byte PNG signature, the header chunk's length and type (4 bytes each), then
    // width at 16 and height at 20. A shorter file fails the read and so the assertion below.
    std::array<unsigned char, 24> head{};
    png.read(reinterpret_cast<char*>(head.data()), head.size());
    ASSERT_TRUE(png) << "no PNG written";
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    // PNG stores numbers high byte first: 0, 0, 1, 14 is 256 + 14 = 270.
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(be32(16), 270);
    EXPECT_EQ(be32(20), 480);
}

TEST(Binary, ConsoleOverPipesIsReproducible) {
    const std::string script =
        "{\"cmd\":\"advance\",\"seconds\":1}\n"
        "garbage\n"
        "{\"cmd\":\"find\",\"name\":\"Coin\"}\n"
        "{\"cmd\":\"clock\"}\n"
        "{\"cmd\":\"quit\"}\n";
    Result a = RunBinary("--console --seed 3 --clock 1700000000", script);
    // Seed and clock are both fixed, so the two outputs can be compared byte for byte.
    Result b = RunBinary("--console --seed 3 --clock 1700000000", script);
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.out, b.out);
    auto lines = Lines(a.out);
    ASSERT_EQ(lines.size(), 5u);  // quit answers too
    EXPECT_EQ(lines[0]["frames"], 70);
    // The line that is not JSON gets a failed answer of its own, and the commands after it still
    // run.
    EXPECT_EQ(lines[1]["ok"], false);
    EXPECT_EQ(lines[2]["ok"], true);
    // The start of 1700000000 plus the one second advanced: the clock follows game time, not the
    // machine's.
    EXPECT_EQ(lines[3]["unix"], 1700000001);
    EXPECT_EQ(lines[4]["ok"], true);
}

TEST(Binary, ConsoleEndsAtEndOfInput) {
    // The script has no quit, so the end of input alone must end the run with code 0.
    Result r = RunBinary("--console", "{\"cmd\":\"frames\",\"count\":2}\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(Lines(r.out).size(), 1u);
}

TEST(Binary, BadFlagsExitWithAUsageError) {
    for (const char* args :
         {"--size huge --headless", "--headless --console", "--window", "--region USA --headless", "--no-such-flag"}) {
        // Any nonzero code passes; the message goes to stderr, which RunBinary discards.
        EXPECT_NE(RunBinary(args).exitCode, 0) << args;
    }
}

}  // namespace
