// GameAudioManager: the game's sound effects and its background music. Each effect type gets one
// source, made on first use under "AudioSourceRoot"; the music has one source under
// "MusicSourceRoot" and changes track with a fade out and in on a repeating timer. The two roots'
// active states are the sound and music switches.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/audio/AudioInfo.h"
#include "game/core/SingletonMonoDontDestroy.h"

namespace paw::game {

class GameAudioManager final : public SingletonMonoDontDestroy<GameAudioManager> {
public:
    static constexpr float kFadeInterval = 0.1f;
    static constexpr float kPopupDelay = 0.1f;
    static constexpr float kMeowDelay = 1.1f;
    /// Percent chance of a meow per DoNya.
    static constexpr int kMeowChance = 30;
    static constexpr const char* kButtonLoopName = "ButtonOpenLoop";
    static constexpr const char* kButtonLoopPath = "Sounds/Button_Loop";

    /// A sound or track was asked for by type (whether or not the switches let it sound).
    Event<AudioType> SoundRequested;

    std::map<AudioType, AudioInfo> audioClipResDic;
    std::map<AudioType, AudioInfo> musicClipResDic;
    std::map<AudioType, Ref<SceneObject>> audioObjDic;
    std::map<std::string, Ref<SceneObject>> audioObjByNameDic;
    Ref<SceneObject> audioRootObj;
    Ref<SceneObject> musicRootObj;
    Ref<SceneObject> musicObj;
    int timeId = 0;
    float fadeIn = 0.0f;
    float fadeOut = 1.0f;
    float fadeRate = 0.05f;
    AudioType curMusic = AudioType::MaxValue;
    AudioType lastMusic = AudioType::MaxValue;
    std::vector<AudioType> randomMeow{AudioType::Meow1, AudioType::Meow2, AudioType::Meow3};

    /// An effect plays from its start; a music type switches the music (with a fade).
    void PlaySound(AudioType audioType);
    /// A clip by resource path, once; a volume below 0 keeps the new source's default volume.
    void PlaySound(const std::string& resPath, float volume);
    void PlayButtonSound() { PlaySound(AudioType::ButtonOpen); }
    /// `Popup`, 0.1 s later.
    void PlayPopupSound();
    /// A 30 % chance of a random meow 1.1 s later.
    void DoNya();
    /// A new looping source of the hold sound under the sound root; the caller stops and
    /// destroys it.
    SceneObject* PlayButtonSoundLoop();
    void EnableAudio(bool enable);
    void EnableMusic(bool enable);
    void PauseSound(AudioType audioType);
    void SetVloume(AudioType audioType, float volume);
    void CloseSound(const std::vector<AudioType>& types);
    void CloseSound(const std::string& resPath);
    /// Every effect source (a playing one once its clip has finished) and every by-path source
    /// goes; the music stays.
    void ClearSound();
    AudioType CurrentMusic() const { return curMusic; }

    /// Every sound the game registers: the music first, then the effects.
    static std::vector<AudioInfo> RegisteredSounds();
    /// The source on a sound object, or null.
    static AudioSource* SourceOf(SceneObject* object);
    /// The running manager plays `type`; nothing before one exists (tools and tests without
    /// sound make none).
    static void Play(AudioType type);
    /// The same, then the cat's call (a unit handed over, an order taken).
    static void PlayWithNya(AudioType type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void RegisterSounds();
    void PlayEffect(const AudioInfo& info);
    void SwitchMusic(const AudioInfo& info);
    void FadeTick();
    void CheckMute();
    /// The music source, if the music object holds `type`.
    AudioSource* MusicHolding(AudioType type) const;
    SceneObject* MakeSource(SceneObject* root, const std::string& name);
};

}  // namespace paw::game
