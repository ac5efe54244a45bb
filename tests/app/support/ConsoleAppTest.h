// ConsoleAppTest: a game in console mode, as `pawmporium --console` runs it, in a fresh data folder
// of its own (named after the test and the process, so tests side by side never share one), with
// the fixed clock, region and seed that make its answers reproducible.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/console/Console.h"
#include "app/support/RunCommand.h"

namespace paw::app {

class ConsoleAppTest : public ::testing::Test {
protected:
    /// Starts the game with `seed`, on `stage` with a fresh stage record when given.
    void StartConsole(uint64_t seed, std::optional<int> stage = std::nullopt) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("paw-console-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';  // parameterised tests' names
        dir_ = test::ProcessTempFolder(name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Options options;
        options.mode = RunMode::Console;
        options.clockStart = 1'700'000'000;
        options.seed = seed;
        options.region = "US";
        options.dataDir = dir_.string();
        if (stage) options.stage = *stage;
        app_ = std::make_unique<App>(options);
        console_ = std::make_unique<Console>(*app_);
    }
    void TearDown() override {
        console_.reset();
        app_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    /// The console's answer line to a request line.
    std::string Handle(const std::string& line) { return console_->Handle(line); }

    std::filesystem::path dir_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Console> console_;
};

}  // namespace paw::app
