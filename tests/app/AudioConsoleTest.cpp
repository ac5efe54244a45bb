// The console's audio command on a running shop: the stage's music fades in on the silent
// device, and the switches change the sound, the save and the listener as the settings do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/console/Console.h"

namespace paw::app {
namespace {

using nlohmann::json;

class AudioConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / "paw-audio-console-test";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Options options;
        options.mode = RunMode::Console;
        options.clockStart = 1'700'000'000;
        options.seed = 3;
        options.region = "US";
        options.dataDir = dir_.string();
        options.stage = 2;
        app_ = std::make_unique<App>(options);
        console_ = std::make_unique<Console>(*app_);
    }
    void TearDown() override {
        console_.reset();
        app_.reset();
        std::filesystem::remove_all(dir_);
    }
    json Ask(const std::string& line) { return json::parse(console_->Handle(line)); }

    std::filesystem::path dir_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Console> console_;
};

TEST_F(AudioConsoleTest, TheStagesMusicAndTheSwitches) {
    Ask(R"({"cmd":"advance","seconds":12})");
    json a = Ask(R"({"cmd":"audio"})");
    ASSERT_EQ(a["ok"], true) << a;
    EXPECT_EQ(a["device"], "silent");
    EXPECT_EQ(a["music"], "BackgroundZoo");
    EXPECT_EQ(a["musicPlaying"], true) << "the music has faded in";
    EXPECT_EQ(a["soundOn"], true);

    a = Ask(R"({"cmd":"audio","sound":false})");
    EXPECT_EQ(a["soundOn"], false);
    EXPECT_EQ(a["listenerPaused"], false) << "the music is still on";
    a = Ask(R"({"cmd":"audio","music":false})");
    EXPECT_EQ(a["musicPlaying"], false);
    EXPECT_EQ(a["listenerPaused"], true);
    json save = json::parse(Ask(R"({"cmd":"save"})")["text"].get<std::string>());
    EXPECT_EQ(save["SoundOn"], false);
    EXPECT_EQ(save["MusicOn"], false);

    a = Ask(R"({"cmd":"audio","music":true})");
    EXPECT_EQ(a["musicPlaying"], true) << "music back on starts the track again";
    EXPECT_EQ(Ask(R"({"cmd":"audio","sound":"yes"})")["ok"], false);
}

}  // namespace
}  // namespace paw::app
