// The audio manager on the silent device: effect sources made once and restarted, the switches
// and the listener's pause, the music's fade, the delayed pop-up and meow, sounds by path, and
// clearing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Content.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/audio/GameAudioManager.h"
#include "game/managers/support/ManagerTestGame.h"

namespace paw::game::test {
namespace {

/// A silent 16-bit mono WAV of `seconds` at 8 kHz.
void WriteWav(const std::filesystem::path& file, double seconds) {
    // Opening an ofstream does not create missing folders, so they are made first.
    std::filesystem::create_directories(file.parent_path());
    // Two bytes per sample: half a second gives 4000 samples and 8000 bytes of data.
    const uint32_t rate = 8000, samples = static_cast<uint32_t>(seconds * rate), data = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // The bytes go out as they lie in memory, which matches WAV's little-endian order on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers plus the data, so 8036 for
    // a half-second clip.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM (1), one channel, 8000 samples and 16000 bytes a
    // second, 2 bytes per sample frame, 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    std::string zeros(data, '\0');
    out.write(zeros.data(), data);
}

class GameAudioManagerTest : public ManagerTestGame {
protected:
    void SetUp() override {
        // The base class has to set up first, because `folder` comes from it.
        ManagerTestGame::SetUp();
        sounds_ = folder / "sounds";
        // Clips of known lengths; the music track is missing until a test writes it.
        for (const char* name : {"Meow1", "Meow2", "_Meow_3", "_Popup", "_Give_item1", "Button_Loop"})
            WriteWav(sounds_ / "Sounds" / (std::string(name) + ".wav"), 0.5);
        // Longer than the other clips, so that a tip is still sounding when a half-second clip has
        // ended; the clearing test depends on this.
        WriteWav(sounds_ / "Sounds" / "_Tip1.wav", 2.0);
        generated_ = Content::GeneratedRoot();
        Content::SetGeneratedRoot(sounds_.string());
        device_ = std::make_shared<SilentAudioDevice>();
        // Clips, root and device have to be in place before the game boots, which happens later,
        // in Audio() or BootWith.
        AudioDevice::Install(device_);
    }
    void TearDown() override {
        Content::SetGeneratedRoot(generated_);
        ManagerTestGame::TearDown();
    }
    // Booting waits until a test asks for the manager, so a test can first write the music file,
    // or boot with its own save instead.
    GameAudioManager* Audio() {
        Boot();
        GameAudioManager* audio = GameAudioManager::Instance();
        EXPECT_NE(audio, nullptr);
        return audio;
    }
    static AudioSource* Source(GameAudioManager* audio, AudioType type) {
        // find is used because operator[] would add an entry for a sound that has no source. A
        // null result means none has been made.
        auto it = audio->audioObjDic.find(type);
        return it == audio->audioObjDic.end() ? nullptr : GameAudioManager::SourceOf(it->second.Get());
    }
    // 20 s outlasts the time the tests let the track run, so music that has stopped can't be taken
    // for music that ran out.
    void WriteMusic() { WriteWav(sounds_ / "Sounds" / "BGMBrackmoor.wav", 20.0); }

    std::filesystem::path sounds_;
    std::string generated_;
    std::shared_ptr<SilentAudioDevice> device_;
};

TEST_F(GameAudioManagerTest, AnEffectGetsOneSourceThatRestarts) {
    GameAudioManager* audio = Audio();
    audio->PlaySound(AudioType::GiveItem);
    AudioSource* source = Source(audio, AudioType::GiveItem);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->object().name(), "GiveItem");
    EXPECT_EQ(source->object().parent(), audio->audioRootObj.Get());
    EXPECT_TRUE(source->isPlaying());
    const uint64_t started = device_->Started();
    // 0.2 s into a 0.5 s clip, so the second request arrives while the first is still sounding.
    RunFor(0.2);
    audio->PlaySound(AudioType::GiveItem);
    EXPECT_EQ(Source(audio, AudioType::GiveItem), source) << "the same source";
    EXPECT_EQ(device_->Started(), started + 1) << "a second request restarts it";
    RunFor(0.6);
    EXPECT_FALSE(source->isPlaying()) << "a one-shot ends after its clip";

    // Nothing for a missing clip or for no sound.
    audio->PlaySound(AudioType::TakeOrder);
    EXPECT_EQ(Source(audio, AudioType::TakeOrder), nullptr);
    audio->PlaySound(AudioType::MaxValue);
    audio->PauseSound(AudioType::MaxValue);
    audio->SetVloume(AudioType::MaxValue, 0.5f);
    EXPECT_EQ(device_->Started(), started + 1);
}

TEST_F(GameAudioManagerTest, SwitchesAndTheListener) {
    GameAudioManager* audio = Audio();
    audio->EnableAudio(false);
    audio->PlaySound(AudioType::GiveItem);
    AudioSource* source = Source(audio, AudioType::GiveItem);
    ASSERT_NE(source, nullptr) << "the source is made or updated";
    EXPECT_FALSE(source->isPlaying()) << "but plays nothing with sound off";
    EXPECT_FALSE(AudioListener::pause()) << "music is still on";
    audio->EnableMusic(false);
    EXPECT_TRUE(AudioListener::pause()) << "both off: all output paused";
    audio->EnableAudio(true);
    EXPECT_FALSE(AudioListener::pause());
    audio->PlaySound(AudioType::GiveItem);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(GameAudioManagerTest, TheSavedSwitchesApplyWhenCreated) {
    GameData save = RunningSave();
    save.SoundOn = false;
    save.MusicOn = false;
    // The manager takes its switches from the save as it is created, so the save has to be handed
    // over with the boot; switching afterwards would test something else.
    BootWith(save);
    GameAudioManager* audio = GameAudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(audio->audioRootObj->activeSelf());
    EXPECT_FALSE(audio->musicRootObj->activeSelf());
    EXPECT_TRUE(AudioListener::pause());
}

TEST_F(GameAudioManagerTest, MusicFadesInAfterTheSilenceAndIsNotRestarted) {
    WriteMusic();
    GameAudioManager* audio = Audio();
    audio->PlaySound(AudioType::BackgroundZoo);
    ASSERT_TRUE(audio->musicObj);
    EXPECT_EQ(audio->musicObj->name(), "BackgroundZoo");
    EXPECT_EQ(audio->CurrentMusic(), AudioType::BackgroundZoo);
    AudioSource* music = GameAudioManager::SourceOf(audio->musicObj.Get());
    // The start is pinned between 1.8 s and 2.3 s after the request. At the second check the fade
    // is at most half a second old, hence the low volume; by 4.8 s it has to be complete.
    RunFor(1.8);
    EXPECT_FALSE(music->isPlaying()) << "about two seconds of silence first";
    RunFor(0.5);
    ASSERT_TRUE(music->isPlaying());
    EXPECT_LT(music->volume(), 0.3f) << "it fades in";
    RunFor(2.5);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    EXPECT_FALSE(TimeHelper::IsRunning(audio->timeId)) << "the fade's timer stops at full volume";

    const uint64_t started = device_->Started();
    audio->PlaySound(AudioType::BackgroundZoo);
    RunFor(1.0);
    EXPECT_EQ(device_->Started(), started) << "the music already playing is left alone";
    EXPECT_FLOAT_EQ(music->volume(), 1.0f) << "without a fade";

    // Music off and on again: the track starts over.
    audio->EnableMusic(false);
    EXPECT_FALSE(music->isPlaying());
    audio->EnableMusic(true);
    // No time passes between the switch and this check: the track starts at once, without waiting
    // out the silence of a new request.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(device_->Started(), started + 1);
}

TEST_F(GameAudioManagerTest, MusicSwitchedOffDuringItsFadeStartsWhenSwitchedOn) {
    WriteMusic();
    GameAudioManager* audio = Audio();
    audio->PlaySound(AudioType::BackgroundZoo);
    RunFor(0.5);
    audio->EnableMusic(false);  // before the track has begun
    // The switch came within the opening silence. Five seconds cover silence and fade together, so
    // a start that was still pending would have shown itself by now.
    RunFor(5.0);
    AudioSource* music = GameAudioManager::SourceOf(audio->musicObj.Get());
    EXPECT_FALSE(music->isPlaying());
    audio->EnableMusic(true);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(GameAudioManagerTest, AMissingTrackLeavesTheMusicAlone) {
    GameAudioManager* audio = Audio();
    audio->PlaySound(AudioType::BackgroundZoo);
    RunFor(5.0);
    AudioSource* music = GameAudioManager::SourceOf(audio->musicObj.Get());
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(music->clip);
    // The source exists but has no clip, and no timer is left running for a track that can't come.
    EXPECT_FALSE(TimeHelper::IsRunning(audio->timeId));
}

TEST_F(GameAudioManagerTest, DelayedPopupAndMeows) {
    GameAudioManager* audio = Audio();
    audio->PlayPopupSound();
    // The checks at 0.07 s and 0.13 s bracket the delay of 0.1 s.
    RunFor(0.07);
    EXPECT_EQ(Source(audio, AudioType::Popup), nullptr) << "not yet";
    RunFor(0.06);
    ASSERT_NE(Source(audio, AudioType::Popup), nullptr) << "0.1 s after the request";
    EXPECT_TRUE(Source(audio, AudioType::Popup)->isPlaying());

    // Over many tries about three in ten meow, each 1.1 s after asking, never sooner.
    int meows = 0;
    for (int i = 0; i < 200; ++i) {
        const uint64_t before = device_->Started();
        audio->DoNya();
        // The checks at 1.05 s and 1.15 s bracket the delay of 1.1 s. The second step also lets
        // this try's meow happen before the next one begins; otherwise it would be counted as an
        // early meow there.
        RunFor(1.05);
        ASSERT_EQ(device_->Started(), before) << "a meow came early";
        RunFor(0.1);
        meows += device_->Started() > before ? 1 : 0;
    }
    // 200 tries at three in ten average 60 meows with a standard deviation of about 6.5. The
    // bounds lie nearly four deviations away, so chance alone hardly ever fails the test.
    EXPECT_GT(meows, 35);
    EXPECT_LT(meows, 85);
}

TEST_F(GameAudioManagerTest, SoundsByPathAndClearing) {
    GameAudioManager* audio = Audio();
    audio->PlaySound("Sounds/Meow1", -1.0f);
    AudioSource* byPath = GameAudioManager::SourceOf(audio->audioObjByNameDic["Sounds/Meow1"].Get());
    ASSERT_NE(byPath, nullptr);
    EXPECT_FLOAT_EQ(byPath->volume(), 1.0f) << "a negative volume keeps the default";
    audio->PlaySound("Sounds/Meow2", 0.3f);
    EXPECT_FLOAT_EQ(GameAudioManager::SourceOf(audio->audioObjByNameDic["Sounds/Meow2"].Get())->volume(), 0.3f);
    audio->PlaySound("", 1.0f);
    // count looks without adding; operator[] would itself create the entry whose absence is being
    // checked.
    EXPECT_EQ(audio->audioObjByNameDic.count(""), 0u);

    WriteMusic();
    audio->PlaySound(AudioType::BackgroundZoo);
    audio->PlaySound(AudioType::Tip);  // 2 s long
    audio->PlaySound(AudioType::GiveItem);
    RunFor(0.7);  // the give sound has ended, the tip has not
    SceneObject* tip = audio->audioObjDic[AudioType::Tip].Get();
    SceneObject* give = audio->audioObjDic[AudioType::GiveItem].Get();
    // The references are taken before clearing, since the dictionaries are empty afterwards. A Ref
    // turns false once its object is destroyed, which the raw pointers can't tell.
    Ref<SceneObject> tipRef(tip), giveRef(give), pathRef(&byPath->object());
    audio->ClearSound();
    EXPECT_TRUE(audio->audioObjDic.empty());
    EXPECT_TRUE(audio->audioObjByNameDic.empty());
    // The dictionaries are emptied within the call, but destroyed objects go later, so a frame has
    // to pass before the references are read.
    Frames(1);
    EXPECT_FALSE(giveRef) << "a finished source goes at once";
    EXPECT_FALSE(pathRef) << "sources by path go at once";
    EXPECT_TRUE(tipRef) << "a playing one stays until its clip has finished";
    // About 1.3 s of the 2 s tip were left when the sounds were cleared, so this runs past its
    // end.
    RunFor(2.0);
    EXPECT_FALSE(tipRef);
    EXPECT_TRUE(audio->musicObj) << "the music stays";

    // Asked for after ClearSound, so this also shows that the manager can still make new sources.
    SceneObject* loop = audio->PlayButtonSoundLoop();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->name(), GameAudioManager::kButtonLoopName);
    EXPECT_TRUE(GameAudioManager::SourceOf(loop)->isPlaying());
    EXPECT_TRUE(GameAudioManager::SourceOf(loop)->loop);
}

}  // namespace
}  // namespace paw::game::test
