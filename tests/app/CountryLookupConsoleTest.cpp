// The country lookup over HTTP as the app installs it from the deployment file: the consent
// screen follows the service's answer, and the device's region decides when the service fails
// or is not there. The service is asked once per boot.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/App.h"
#include "app/console/Console.h"
#include "app/support/RunCommand.h"
#include "support/TestHttpServer.h"

namespace paw::app {
namespace {

using nlohmann::json;
using test::TestHttpServer;

class CountryLookupConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = test::ProcessTempFolder("paw-country-lookup-test") / info->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ASSERT_TRUE(server_.Start());
    }
    void TearDown() override {
        console_.reset();
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    /// A fresh game in `region` whose deployment file points the lookup at `url`.
    void Start(const std::string& region, const std::string& url) {
        const auto deploy = dir_ / "deploy.json";
        std::ofstream(deploy) << json{{"geolocationUrl", url}}.dump();
        Options options;
        options.mode = RunMode::Console;
        options.clockStart = 1'700'000'000;
        options.region = region;
        options.dataDir = (dir_ / "data").string();
        options.deployFile = deploy.string();
        app_ = std::make_unique<App>(options);
        console_ = std::make_unique<Console>(*app_);
    }
    json Ask(const std::string& line) { return json::parse(console_->Handle(line)); }
    bool ConsentShows() {
        const json ui = Ask(R"({"cmd":"ui"})");
        for (const json& w : ui["widgets"]) {
            const std::string path = w["path"];
            if (path.size() > 12 && path.compare(path.size() - 12, 12, "/ContinueBtn") == 0) return true;
        }
        return false;
    }
    /// Runs frames until the boot has settled consent: "asked" (the screen shows) or "running".
    /// The answer comes from another thread, so frames run until it has arrived; the wall-clock
    /// bound only keeps a broken lookup from hanging the suite.
    std::string Settle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < giveUp) {
            Ask(R"({"cmd":"advance","seconds":0.1})");
            if (ConsentShows()) return "asked";
            if (Ask(R"({"cmd":"state"})")["boot"] == "running") return "running";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return "still waiting";
    }

    std::filesystem::path dir_;
    TestHttpServer server_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Console> console_;
};

TEST_F(CountryLookupConsoleTest, TheConsentScreenFollowsTheServicesCountry) {
    struct Case {
        const char* region;
        TestHttpServer::Answer answer;
        const char* outcome;
    };
    const Case cases[] = {
        {"US", TestHttpServer::Reply(200, R"({"geo_countryCode":"FR","geo_inEU":1})"), "asked"},
        {"FR", TestHttpServer::Reply(200, R"({"geo_countryCode":"US","geo_inEU":0})"), "running"},
        // No country in the answer, or no answer: the device's region decides.
        {"FR", TestHttpServer::Reply(200, R"({"geo_city":"Lyon"})"), "asked"},
        {"FR", TestHttpServer::Reply(200, "not json"), "asked"},
        {"US", TestHttpServer::Reply(500, R"({"geo_countryCode":"FR"})"), "running"},
        {"FR", TestHttpServer::Reply(503), "asked"},
    };
    int boot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " answered " + std::to_string(c.answer.status) + " " + c.answer.body);
        const std::string path = "/geo" + std::to_string(++boot);
        server_.Script(path, c.answer);
        std::filesystem::remove_all(dir_ / "data");
        Start(c.region, server_.Url(path));
        EXPECT_EQ(Settle(), c.outcome);
        console_.reset();
        app_.reset();
        const auto asked = server_.RequestsTo(path);
        ASSERT_EQ(asked.size(), 1u) << "one request per boot";
        EXPECT_EQ(asked[0].method, "GET");
    }
}

TEST_F(CountryLookupConsoleTest, AnUnreachableServiceLeavesTheDecisionToTheDeviceRegion) {
    const std::string dead = "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/geo";
    for (const auto& [region, outcome] : {std::pair{"FR", "asked"}, std::pair{"US", "running"}}) {
        SCOPED_TRACE(region);
        std::filesystem::remove_all(dir_ / "data");
        Start(region, dead);
        EXPECT_EQ(Settle(), outcome);
        console_.reset();
        app_.reset();
    }
}

}  // namespace
}  // namespace paw::app
