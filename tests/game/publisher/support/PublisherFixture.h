// PublisherFixture: the publisher SDK started over a fresh data folder, a simulated clock and a
// scripted HTTP client, with no background threads: the tests pump the log themselves.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "game/publisher/DWHLog.h"
#include "game/publisher/DataWrapper.h"
#include "game/publisher/DwhLogCache.h"
#include "game/publisher/VantorConfig.h"
#include "game/publisher/VantorData.h"
#include "game/publisher/VantorMain.h"
#include "game/publisher/support/ScriptedHttpClient.h"

namespace paw::game::testing {

class PublisherFixture : public ::testing::Test {
protected:
    static constexpr const char* kHost = "http://log.test";
    /// Noon of a day, so that a few hours either way stay on the same local date.
    static constexpr int64_t kStart = 1766664000;  // 2025-12-25 12:00 UTC

    void SetUp() override {
        clock = std::make_shared<SimulatedClock>(static_cast<double>(kStart));
        Clock::Install(clock);
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("paw-publisher-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        VantorConfig::Reset();
        DwhLogCache::Instance().Clear();
    }

    void TearDown() override {
        main.reset();
        VantorConfig::Reset();
        DwhLogCache::Instance().Clear();
        Clock::Install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    /// Starts (or restarts) the SDK; the previous run quits first, as the app would.
    void Start(const std::string& logHost = kHost, const std::string& configHost = "") {
        if (main) {
            main->Quit();
            main.reset();
        }
        VantorMain::Options options;
        options.dataFolder = folder.string();
        options.logHost = logHost;
        options.configHost = configHost;
        options.gameId = "paw-test";
        options.http = &http;
        options.background = false;
        options.pause = [](double) {};
        main = std::make_unique<VantorMain>(std::move(options));
        main->Init();
    }

    DWHLog& Log() { return main->Log(); }
    VantorData& Store() { return main->Data(); }

    /// The records (the `Data` of each wrapper) of the requests to `path`, oldest first.
    std::vector<nlohmann::json> SentTo(const std::string& path) const {
        std::vector<nlohmann::json> out;
        for (const HttpRequest& r : http.RequestsTo(path))
            out.push_back(nlohmann::json::parse(nlohmann::json::parse(r.body)["Data"].get<std::string>()));
        return out;
    }
    /// The records waiting, oldest first.
    std::vector<nlohmann::json> Waiting() {
        std::vector<nlohmann::json> out;
        for (const DataWrapper& w : Log().WaitingSnapshot()) out.push_back(nlohmann::json::parse(w.Data));
        return out;
    }

    std::shared_ptr<SimulatedClock> clock;
    std::filesystem::path folder;
    ScriptedHttpClient http{kHost};
    std::unique_ptr<VantorMain> main;
};

}  // namespace paw::game::testing
