// The command line's developer switch and where the game reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/support/RunCommand.h"
#include "game/core/DeveloperMode.h"

namespace paw::app {
namespace {

Options Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pawmporium");
    std::vector<char*> argv;
    argv.reserve(args.size());
    for (auto& a : args) argv.push_back(a.data());
    int exitCode = -1;
    auto options = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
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
        App app(player);
        EXPECT_FALSE(game::DeveloperMode::enabled);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace paw::app
