// The console's audio command on a running shop: the stage's music fades in on the silent
// device, and the switches change the sound, the save and the listener as the settings do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/console/Console.h"
#include "app/support/ConsoleAppTest.h"

namespace paw::app {
namespace {

using nlohmann::json;

class AudioConsoleTest : public ConsoleAppTest {
protected:
    void SetUp() override { StartConsole(3, 2); }
    json Ask(const std::string& line) { return json::parse(Handle(line)); }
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
