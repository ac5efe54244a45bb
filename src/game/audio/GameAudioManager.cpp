// Sound effects, music and its fade, the switches.
#include "game/audio/GameAudioManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/time/Random.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/timers/TimeHelper.h"

namespace paw::game {

namespace {
// Plays effects by type or by path and fades between music tracks. Registration fills an effect
// map and a music map, and PlaySound tries the effect map first. Effect sources are made on first
// use and kept in dictionaries, while one music object is reused for successive tracks.
// SwitchMusic starts a repeating timer whose FadeTick lowers the old volume, swaps the clip and
// raises the new one. The switches work by activating the two root objects, and CheckMute then
// sets the listener's pause.
constexpr const char* kPopupCall = "PlayPopupSound";
constexpr const char* kMeowCall = "DoNya";
}  // namespace

std::vector<AudioInfo> GameAudioManager::RegisteredSounds() {
    std::vector<AudioInfo> sounds{AudioInfo(AudioType::BackgroundZoo, "Sounds/BGMBrackmoor", true, 1.0f)};
    const std::pair<AudioType, const char*> effects[] = {
        {AudioType::Meow1, "Sounds/Meow1"},
        {AudioType::Meow2, "Sounds/Meow2"},
        {AudioType::Meow3, "Sounds/_Meow_3"},
        {AudioType::Tap1, "Sounds/Tap1"},
        {AudioType::Tap2, "Sounds/Tap2"},
        {AudioType::FinishItem, "Sounds/FinishItem1"},
        {AudioType::UnlockStash, "Sounds/UnlockStash1"},
        {AudioType::ButtonClose, "Sounds/_Button_Close"},
        {AudioType::ButtonOpen, "Sounds/_Button_Open"},
        {AudioType::GiveItem, "Sounds/_Give_item1"},
        {AudioType::Popup, "Sounds/_Popup"},
        {AudioType::TakeOrder, "Sounds/_Take_Order"},
        {AudioType::Tip, "Sounds/_Tip1"},
    };
    for (const auto& [type, path] : effects) sounds.emplace_back(type, path, false, 1.0f);
    sounds.emplace_back(AudioType::ButtonLoop, kButtonLoopPath, true, 1.0f);
    return sounds;
}

void GameAudioManager::RegisterSounds() {
    // BackgroundZoo alone goes to the music map. Another track must be added to this condition, or
    // it would play as an effect without a fade.
    for (const AudioInfo& info : RegisteredSounds())
        (info.type == AudioType::BackgroundZoo ? musicClipResDic : audioClipResDic)[info.type] = info;
}

void GameAudioManager::OnCreate() {
    RegisterSounds();
    audioRootObj = object().CreateChild("AudioSourceRoot");
    musicRootObj = object().CreateChild("MusicSourceRoot");
    fadeRate = 0.05f;
    fadeIn = 0.0f;
    fadeOut = 1.0f;
    bool musicOn = true, soundOn = true;
    // The running game's switches; a manager made before any game (a tool, a test) has both on.
    if (GameManager* gm = GameManager::Existing()) {
        musicOn = gm->gameData().MusicOn;
        soundOn = gm->gameData().SoundOn;
    }
    // The roots have to exist by now, because the switches act on them and skip a missing one.
    EnableMusic(musicOn);
    EnableAudio(soundOn);
}

void GameAudioManager::OnDestroy() {
    // The timer's callback captures this manager, so it must not outlive it.
    TimeHelper::KillTimer(timeId);
    timeId = 0;
}

void GameAudioManager::Play(AudioType type) {
    if (GameAudioManager* audio = Existing()) audio->PlaySound(type);
}

void GameAudioManager::PlayWithNya(AudioType type) {
    if (GameAudioManager* audio = Existing()) {
        audio->PlaySound(type);
        audio->DoNya();
    }
}

AudioSource* GameAudioManager::SourceOf(SceneObject* object) {
    return object ? object->GetComponent<AudioSource>() : nullptr;
}

SceneObject* GameAudioManager::MakeSource(SceneObject* root, const std::string& name) {
    SceneObject* made = root->CreateChild(name);
    made->transform().SetLocalPosition({});
    auto* source = made->AddComponent<AudioSource>();
    source->rolloff = AudioRolloff::Linear;
    // A source sounds only once its caller has set the clip and called Play.
    source->playOnAwake = false;
    return made;
}

void GameAudioManager::PlaySound(AudioType audioType) {
    if (audioType == AudioType::MaxValue) return;
    // Sent before the lookup, so listeners also hear of a type that has no registered sound.
    SoundRequested.Emit(audioType);
    if (auto it = audioClipResDic.find(audioType); it != audioClipResDic.end()) {
        PlayEffect(it->second);
        return;
    }
    if (auto it = musicClipResDic.find(audioType); it != musicClipResDic.end()) SwitchMusic(it->second);
}

void GameAudioManager::PlayEffect(const AudioInfo& info) {
    AudioClipPtr clip = AudioDevice::Current().Load(info.resPath);
    if (!clip) return;
    // The slot is empty on first use and also after its object was destroyed; in both cases a
    // source is made. Clip and loop are set just then, being fixed per type.
    Ref<SceneObject>& slot = audioObjDic[info.type];
    if (!slot) {
        slot = MakeSource(audioRootObj.Get(), EnumName(info.type));
        AudioSource* made = SourceOf(slot.Get());
        made->clip = clip;
        made->loop = info.loop;
    }
    AudioSource* source = SourceOf(slot.Get());
    // Playing resets the volume to the registered one, undoing an earlier SetVloume.
    source->SetVolume(info.volume);
    // With the sound switch off the source is kept up to date but stays silent.
    if (slot->activeInHierarchy()) source->Play();
}

void GameAudioManager::SwitchMusic(const AudioInfo& info) {
    if (!musicObj) musicObj = MakeSource(musicRootObj.Get(), EnumName(info.type));
    AudioSource* source = SourceOf(musicObj.Get());
    // Asking for the track that is already sounding must not restart it or begin a fade.
    if (source->isPlaying() && source->clip && source->clip->path == info.resPath) return;
    source->rolloff = AudioRolloff::Linear;
    source->loop = info.loop;
    // The object's name records which track it holds, so it has to be read before SetName replaces
    // it. On first use the object was just named after the new track, so lastMusic equals
    // curMusic.
    lastMusic = ParseEnum<AudioType>(musicObj->name()).value_or(AudioType::MaxValue);
    curMusic = info.type;
    musicObj->SetName(EnumName(info.type));

    // The fade starts from the last track's current volume.
    if (auto effect = audioObjDic.find(lastMusic); effect != audioObjDic.end() && SourceOf(effect->second.Get()))
        fadeOut = SourceOf(effect->second.Get())->volume();
    else
        fadeOut = source->volume();
    // Zero tells FadeTick that the new clip still has to be loaded and started.
    fadeIn = 0.0f;
    // One fade at a time: a second switch during a fade takes the fade over.
    TimeHelper::KillTimer(timeId);
    // At 0.05 per tick and 0.1 s between ticks, fading out from full volume takes about 20 ticks,
    // or 2 s, and fading in to full volume about as long again.
    timeId = TimeHelper::SetRepeatTimer([this] { FadeTick(); }, kFadeInterval);
}

void GameAudioManager::FadeTick() {
    AudioSource* source = SourceOf(musicObj.Get());
    if (!source) return;
    // The fade-out has to finish first: while it runs, the tick returns here and the old clip
    // stays on the source.
    if (fadeOut > 0.0f) {
        fadeOut -= fadeRate;
        source->SetVolume(std::clamp(fadeOut, 0.0f, 1.0f));
        return;
    }
    auto info = musicClipResDic.find(curMusic);
    if (info == musicClipResDic.end()) {
        TimeHelper::KillTimer(timeId);
        return;
    }
    // This holds on the first tick after the fade-out; fadeIn is raised below, so later ticks
    // don't load or restart the clip.
    if (fadeIn <= 0.0f) {
        AudioClipPtr clip = AudioDevice::Current().Load(info->second.resPath);
        if (!clip) {
            // A missing track leaves the music as it is.
            TimeHelper::KillTimer(timeId);
            return;
        }
        source->clip = clip;
        source->Play();
    }
    // The slack absorbs the rounding of repeated additions of 0.05, which could otherwise cost an
    // extra tick before the timer stops.
    if (fadeIn >= info->second.volume - 1e-4f) {
        TimeHelper::KillTimer(timeId);
        return;
    }
    fadeIn += fadeRate;
    source->SetVolume(std::clamp(fadeIn, 0.0f, 1.0f));
}

void GameAudioManager::PlaySound(const std::string& resPath, float volume) {
    if (resPath.empty()) return;
    AudioClipPtr clip = AudioDevice::Current().Load(resPath);
    if (!clip) return;
    // These sources are keyed by path and kept apart from those by type, so closing a type does
    // not touch them.
    Ref<SceneObject>& slot = audioObjByNameDic[resPath];
    if (!slot) slot = MakeSource(audioRootObj.Get(), resPath);
    AudioSource* source = SourceOf(slot.Get());
    source->clip = clip;
    source->loop = false;
    // With a negative volume a reused source keeps the volume it last had.
    if (volume >= 0.0f) source->SetVolume(volume);
    if (slot->activeInHierarchy()) source->Play();
}

void GameAudioManager::PlayPopupSound() {
    // Requests less than 0.1 s apart merge into one sound, timed from the last of them.
    CancelInvoke(kPopupCall);
    Invoke(kPopupCall, kPopupDelay, [this] { PlaySound(AudioType::Popup); });
}

void GameAudioManager::DoNya() {
    // The upper bound is exclusive, as the index pick below also needs, so the roll is 1 to 100
    // and 30 values pass. A failed roll returns before the cancel and leaves a waiting meow in
    // place.
    if (Random::Range(1, 101) > kMeowChance) return;
    CancelInvoke(kMeowCall);
    Invoke(kMeowCall, kMeowDelay, [this] {
        // The pick happens when the delay ends, so it uses the list as it is then; the list must
        // not be empty.
        PlaySound(randomMeow[static_cast<size_t>(Random::Range(0, static_cast<int>(randomMeow.size())))]);
    });
}

// The source is not entered in either dictionary, so CloseSound and ClearSound don't reach it. It
// still sits under the sound root and follows that switch.
SceneObject* GameAudioManager::PlayButtonSoundLoop() {
    AudioClipPtr clip = AudioDevice::Current().Load(kButtonLoopPath);
    SceneObject* made = MakeSource(audioRootObj.Get(), kButtonLoopName);
    AudioSource* source = SourceOf(made);
    source->clip = clip;
    source->loop = true;
    source->Play();
    return made;
}

// The listener pauses only when both roots are off. Callers must change the root first, since this
// reads its active state.
void GameAudioManager::CheckMute() {
    if (audioRootObj && audioRootObj->activeSelf())
        AudioListener::SetPause(false);
    else
        AudioListener::SetPause(!(musicRootObj && musicRootObj->activeSelf()));
}

void GameAudioManager::EnableAudio(bool enable) {
    if (audioRootObj) audioRootObj->SetActive(enable);
    CheckMute();
}

void GameAudioManager::EnableMusic(bool enable) {
    if (musicRootObj) musicRootObj->SetActive(enable);
    // A track whose fade started it while the music was off has not been heard yet: it starts now.
    if (AudioSource* music = SourceOf(musicObj.Get()); enable && music && music->clip && !music->isPlaying())
        music->Play();
    CheckMute();
}

// SwitchMusic renames the object at once, so during a fade-out the new type already matches while
// the old clip is still sounding.
AudioSource* GameAudioManager::MusicHolding(AudioType type) const {
    return musicObj && musicObj->name() == EnumName(type) ? SourceOf(musicObj.Get()) : nullptr;
}

void GameAudioManager::PauseSound(AudioType audioType) {
    if (audioType == AudioType::MaxValue) return;
    if (auto it = audioObjDic.find(audioType); it != audioObjDic.end() && SourceOf(it->second.Get()))
        SourceOf(it->second.Get())->Pause();
    else if (AudioSource* music = MusicHolding(audioType))
        music->Pause();
}

// For an effect the change lasts until its next PlayEffect; for music, a running fade overwrites
// it on the next tick.
void GameAudioManager::SetVloume(AudioType audioType, float volume) {
    if (audioType == AudioType::MaxValue) return;
    if (auto it = audioObjDic.find(audioType); it != audioObjDic.end() && SourceOf(it->second.Get()))
        SourceOf(it->second.Get())->SetVolume(volume);
    else if (AudioSource* music = MusicHolding(audioType))
        music->SetVolume(volume);
}

void GameAudioManager::CloseSound(const std::vector<AudioType>& types) {
    for (AudioType type : types) {
        if (auto it = audioObjDic.find(type); it != audioObjDic.end()) {
            if (SceneObject* o = it->second.Get()) object().scene()->Destroy(o);
            audioObjDic.erase(it);
        } else if (MusicHolding(type)) {
            object().scene()->Destroy(musicObj.Get());
            // The empty ref makes the next SwitchMusic create a new music object.
            musicObj.Reset();
        }
    }
}

void GameAudioManager::CloseSound(const std::string& resPath) {
    if (resPath.empty()) return;
    auto it = audioObjByNameDic.find(resPath);
    if (it == audioObjByNameDic.end()) return;
    if (SceneObject* o = it->second.Get()) object().scene()->Destroy(o);
    audioObjByNameDic.erase(it);
}

void GameAudioManager::ClearSound() {
    for (auto& [type, ref] : audioObjDic) {
        SceneObject* o = ref.Get();
        AudioSource* source = SourceOf(o);
        if (!o) continue;
        if (source && source->isPlaying() && source->clip) {
            // A sound still playing goes when its clip has run its length.
            Ref<SceneObject> later(o);
            // The timer holds a Ref, so it does nothing if the object is gone by then. The wait is
            // the full clip length, whatever has already played: a 2 s clip halfway through goes 2
            // s from now, and a looping one is cut off then too.
            TimeHelper::SetTimer(
                [later] {
                    if (SceneObject* gone = later.Get()) gone->scene()->Destroy(gone);
                },
                source->clip->length);
        } else {
            object().scene()->Destroy(o);
        }
    }
    for (auto& [path, ref] : audioObjByNameDic)
        if (SceneObject* o = ref.Get()) object().scene()->Destroy(o);
    // Sources still playing out are no longer listed, so a new request for the same type gets its
    // own source beside the old one.
    audioObjDic.clear();
    audioObjByNameDic.clear();
}

}  // namespace paw::game
