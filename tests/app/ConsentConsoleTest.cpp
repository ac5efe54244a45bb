// The consent screen through the console, as `pawmporium --console --region FR` shows it: over
// the loading screen before the game boots, answered by a click, and not asked at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "app/console/Console.h"
#include "app/support/RunCommand.h"

namespace paw::app {
namespace {

using nlohmann::json;

class ConsentConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = test::ProcessTempFolder("paw-consent-console-test") / info->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        console_.reset();
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    /// A run in `region` on the test's data folder (the previous run's save, if any).
    void Start(const std::string& region) {
        console_.reset();
        app_.reset();  // writes what the previous run was asked to save
        Options options;
        options.mode = RunMode::Console;
        options.clockStart = 1'700'000'000;
        options.region = region;
        options.dataDir = dir_.string();
        app_ = std::make_unique<App>(options);
        console_ = std::make_unique<Console>(*app_);
    }
    json Ask(const std::string& line) { return json::parse(console_->Handle(line)); }
    /// The path of the visible widget whose path ends with `name`; empty when none shows.
    std::string WidgetPath(const std::string& name) {
        const json widgets = Ask(R"({"cmd":"ui"})")["widgets"];
        for (const json& w : widgets) {
            std::string path = w["path"];
            if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
                return path;
        }
        return "";
    }

    std::filesystem::path dir_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Console> console_;
};

TEST_F(ConsentConsoleTest, AClickOnContinueBootsTheGameAndTheNextStartDoesNotAsk) {
    Start("FR");
    Ask(R"({"cmd":"advance","seconds":2})");
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["boot"], "consent");
    const std::string skip = WidgetPath("/SkipBtn");
    const std::string next = WidgetPath("/ContinueBtn");
    ASSERT_FALSE(next.empty()) << Ask(R"({"cmd":"ui"})").dump();
    EXPECT_FALSE(skip.empty());
    EXPECT_TRUE(WidgetPath("/GoldCounter/Amount").empty()) << "nothing of the shop shows over the loading screen";
    EXPECT_TRUE(WidgetPath("/PrivacyPolicyBtn").empty()) << "no address is set by default";

    json clicked = Ask(R"({"cmd":"click","path":")" + next + R"("})");
    ASSERT_EQ(clicked["ok"], true) << clicked;
    Ask(R"({"cmd":"advance","seconds":3})");
    const json state = Ask(R"({"cmd":"state"})");
    EXPECT_EQ(state["boot"], "running") << state;
    EXPECT_EQ(state["stageId"], 1);
    EXPECT_TRUE(WidgetPath("/ContinueBtn").empty()) << "the screen is gone";
    EXPECT_FALSE(WidgetPath("/GoldCounter/Amount").empty()) << "the shop's interface shows";
    Ask(R"({"cmd":"call","op":"SaveGameData"})");

    Start("FR");
    Ask(R"({"cmd":"advance","seconds":2})");
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["boot"], "running");
    EXPECT_TRUE(WidgetPath("/ContinueBtn").empty()) << "asked once only";
}

TEST_F(ConsentConsoleTest, TheConsolesAnswerClosesTheScreenToo) {
    Start("FR");
    Ask(R"({"cmd":"advance","seconds":1})");
    ASSERT_FALSE(WidgetPath("/ContinueBtn").empty());
    EXPECT_EQ(Ask(R"({"cmd":"call","op":"AnswerConsent","agreed":false})")["ok"], true);
    Ask(R"({"cmd":"advance","seconds":3})");
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["boot"], "running");
    EXPECT_TRUE(WidgetPath("/SkipBtn").empty());
    EXPECT_EQ(json::parse(Ask(R"({"cmd":"save"})")["text"].get<std::string>())["SetConsent"], 0);
}

}  // namespace
}  // namespace paw::app
