// The flags of recording and replaying, and a replay that does not end where its recording did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/support/RunCommand.h"

namespace paw::app {
namespace {

// Tests the command line's rules for recording, replaying and the starting clock, then runs two
// replays to their end. Parse puts the program's name in front of the arguments, calls
// ParseCommandLine and swallows what it prints to stderr, so callers judge by the returned options
// and the exit code. The last test parses the options, lets App::PrepareReplay fill them from the
// file and then runs the app, in that order.
std::optional<Options> Parse(std::vector<std::string> args, int& exitCode) {
    args.insert(args.begin(), "pawmporium");
    std::vector<char*> argv;
    argv.reserve(args.size());
    // argv points into the strings of `args`, so the program's name has to be inserted before this
    // loop.
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    auto options = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
    testing::internal::GetCapturedStderr();
    return options;
}

const std::string kFirstMinute = std::string(PAW_FIXTURES_DIR) + "/replay/first-minute.jsonl";

TEST(Replay, FlagsThatContradictTheRecordingOrTheModeAreRefused) {
    const std::vector<std::vector<std::string>> refused = {
        {"--replay", kFirstMinute, "--seed", "2"},
        {"--replay", kFirstMinute, "--clock", "5"},
        {"--replay", kFirstMinute, "--data-dir", "d"},
        {"--replay", kFirstMinute, "--headless"},
        {"--replay", kFirstMinute, "--record", "r"},
        {"--record", "r", "--headless"},
        {"--record", "r", "--console"},
        {"--replay", "no-such-recording.jsonl"},
    };
    for (const auto& args : refused) {
        // Starts at 0 so that the check below proves the parser set a failure code.
        int exitCode = 0;
        EXPECT_FALSE(Parse(args, exitCode)) << args[0] << " " << args[2];
        EXPECT_NE(exitCode, 0);
    }
    int exitCode = 0;
    auto replay = Parse({"--replay", kFirstMinute, "--hash"}, exitCode);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->mode, RunMode::Replay);
    EXPECT_TRUE(replay->printHash);
    auto record = Parse({"--record", "r.jsonl", "--seed", "4"}, exitCode);
    ASSERT_TRUE(record);
    // Recording alone does not change the mode: the game still runs in its window.
    EXPECT_EQ(record->mode, RunMode::Window);
    EXPECT_EQ(record->recordFile, "r.jsonl");
}

// A balance report follows from its seed: without --clock it starts at one fixed time.
TEST(Replay, BalanceStartsAtAFixedClockUnlessGivenOne) {
    int exitCode = 0;
    auto plain = Parse({"balance", "--out", "report"}, exitCode);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->clockStart, kBalanceClock);
    auto given = Parse({"balance", "--out", "report", "--clock", "1800000000"}, exitCode);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->clockStart, 1800000000);
    auto headless = Parse({"--headless", "--seconds", "1"}, exitCode);
    ASSERT_TRUE(headless);
    // The fixed time belongs to `balance` alone. A headless run without --clock leaves the start
    // unset.
    EXPECT_FALSE(headless->clockStart);
}

TEST(Replay, ARunThatEndsElsewhereThanItsRecordingFails) {
    std::ifstream in(kFirstMinute);
    std::stringstream text;
    text << in.rdbuf();
    std::string recording = text.str();
    const std::string tag = "\"hash\":\"";
    // Searches from the back, since the hash to change is the one in the end line.
    const auto at = recording.rfind(tag);
    ASSERT_NE(at, std::string::npos);
    // Swaps 16 characters for 16 others, so the file stays well formed and only the comparison at
    // the end of the run can fail.
    recording.replace(at + tag.size(), 16, "0000000000000000");
    auto dir = test::ProcessTempFolder("paw-replay-test");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "tampered.jsonl").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is replayed.
    std::ofstream(path) << recording;

    // The untouched recording must exit with 0 and the altered copy with 1, which ties the failure
    // to the hash alone.
    for (const auto& [file, expected] : {std::pair{kFirstMinute, 0}, std::pair{path, 1}}) {
        int exitCode = 0;
        auto options = Parse({"--replay", file}, exitCode);
        ASSERT_TRUE(options);
        std::string error;
        ASSERT_TRUE(App::PrepareReplay(*options, error)) << error;
        // The arguments gave neither seed nor clock, so both values come from the recording's
        // header.
        EXPECT_EQ(options->seed, 1u);
        EXPECT_EQ(options->clockStart, 1700000000);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        // The temporary app is destroyed at the end of this statement, so what it prints while
        // shutting down is captured too.
        int code = App(*options).Run();
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, expected) << file;
        EXPECT_NE(out.find("\"mode\":\"replay\""), std::string::npos) << out;
        if (expected) {
            EXPECT_NE(err.find("the recorded run in 0000000000000000"), std::string::npos) << err;
        }
    }
}

}  // namespace
}  // namespace paw::app
