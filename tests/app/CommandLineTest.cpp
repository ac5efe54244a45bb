// The command line's developer switch and where the game reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/support/RunCommand.h"
#include "game/core/DeveloperMode.h"

namespace paw::app {
namespace {

// Feeds argument lists to ParseCommandLine and checks the Options that come out, or that nothing
// comes out and the exit code is non-zero. Lines that must be accepted go through Parse, while
// refused ones build their own argv, since Parse records a failure when no Options come back. The
// developer switch is followed one step further, into an App, because its effect is the static
// game::DeveloperMode::enabled, which outlives a single App.
Options Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pawmporium");
    std::vector<char*> argv;
    argv.reserve(args.size());
    // The pointers lead into the strings of args, so the program name is inserted before they are
    // taken and args stays unchanged until the parser returns.
    for (auto& a : args) argv.push_back(a.data());
    int exitCode = -1;
    auto options = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
    // A refused line fails the test here but still yields default Options, so the caller's
    // remaining checks run.
    EXPECT_TRUE(options.has_value());
    return options.value_or(Options{});
}

TEST(CommandLine, DeveloperModeIsOnOnlyForTheRunThatAsksForIt) {
    Options developer = Parse({"--console", "--developer"});
    EXPECT_TRUE(developer.developer);
    Options player = Parse({"--console"});
    EXPECT_FALSE(player.developer);

    auto dir = test::ProcessTempFolder("paw-command-line-test");
    std::filesystem::create_directories(dir);
    developer.dataDir = player.dataDir = dir.string();
    {
        App app(developer);
        EXPECT_TRUE(game::DeveloperMode::enabled);
    }
    {
        // The first App is gone by now, but the flag is static: this passes only if a run without
        // the switch leaves it off even after a developer run in the same process.
        App app(player);
        EXPECT_FALSE(game::DeveloperMode::enabled);
    }
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, TheCollectorRunsOnItsOwnAndTheDeployFileMustExist) {
    const Options collector = Parse(
        {"collector", "--port", "0", "--out", "records", "--fail-rate", "0.25", "--delay-ms", "40", "--seed", "9"});
    EXPECT_EQ(collector.mode, RunMode::Collector);
    EXPECT_EQ(collector.collectorOut, "records");
    EXPECT_DOUBLE_EQ(collector.collectorFailRate, 0.25);
    EXPECT_EQ(collector.collectorDelayMs, 40);
    EXPECT_EQ(collector.seed, 9u);

    const auto dir = test::ProcessTempFolder("paw-command-line-deploy");
    std::filesystem::create_directories(dir);
    const std::string deploy = (dir / "deploy.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the parser looks for it.
    std::ofstream(deploy) << "{}";
    EXPECT_EQ(Parse({"--headless", "--deploy", deploy}).deployFile, deploy);
    std::filesystem::remove_all(dir);

    // Each row breaks one rule: no port, a fail rate above 1, a collector combined with another
    // mode, and a deploy file that does not exist.
    const std::vector<std::vector<std::string>> refused = {
        {"collector", "--out", "records"},
        {"collector", "--port", "0", "--out", "records", "--fail-rate", "1.5"},
        {"collector", "--port", "0", "--out", "records", "--headless"},
        {"--headless", "--deploy", "no-such-deploy.json"},
    };
    for (std::vector<std::string> args : refused) {
        args.insert(args.begin(), "pawmporium");
        std::vector<char*> argv;
        argv.reserve(args.size());
        for (auto& a : args) argv.push_back(a.data());
        // Starts at 0, the value for success, so the check below passes only if the parser itself
        // sets a failure code.
        int exitCode = 0;
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode).has_value()) << args[1];
        ::testing::internal::GetCapturedStdout();
        ::testing::internal::GetCapturedStderr();
        EXPECT_NE(exitCode, 0);
    }
}

TEST(CommandLine, ExportAndImportRunOnTheirOwn) {
    const Options exported = Parse({"export", "--data-dir", "saves", "--out", "save.txt"});
    EXPECT_EQ(exported.mode, RunMode::Export);
    EXPECT_EQ(exported.dataDir, "saves");
    EXPECT_EQ(exported.exportOut, "save.txt");
    const Options imported = Parse({"import", "-", "--data-dir", "saves"});
    EXPECT_EQ(imported.mode, RunMode::Import);
    EXPECT_EQ(imported.importFile, "-");
    EXPECT_EQ(imported.dataDir, "saves");

    // In turn: an import without its file, an import combined with a mode flag, and an export
    // given a flag that belongs to playing.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"import"}, {"import", "save.txt", "--headless"}, {"export", "--autoplay"}}) {
        args.insert(args.begin(), "pawmporium");
        std::vector<char*> argv;
        argv.reserve(args.size());
        for (auto& a : args) argv.push_back(a.data());
        int exitCode = 0;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode).has_value()) << args.back();
        ::testing::internal::GetCapturedStderr();
        EXPECT_NE(exitCode, 0);
    }
}

}  // namespace
}  // namespace paw::app
