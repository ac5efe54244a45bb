// The console's audio command: what the game's audio manager plays, and the sound and music
// switches as the settings screen sets them.
#include <nlohmann/json.hpp>

#include "app/console/ConsoleCommands.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

/// The setting is stored in the save, applied and saved, as the settings toggles do.
void Switch(game::GameAudioManager& audio, bool sound, bool on) {
    // Without a game manager there is no save to write to, and the switch then changes only the
    // audio manager.
    if (game::GameManager* gm = game::GameManager::Instance()) {
        (sound ? gm->gameData().SoundOn : gm->gameData().MusicOn) = on;
        // The field is set before this call so that the save is written with the new value.
        gm->SaveGameData();
    }
    if (sound)
        audio.EnableAudio(on);
    else
        audio.EnableMusic(on);
}

// Reads a switch strictly: 1, 0 or the text "true" are refused with an error naming the field. An
// absent field makes `at` throw a JSON exception, which would be answered as an internal error, so
// callers test HasArg first.
bool BoolArg(const json& request, const char* field) {
    const json& v = request.at(field);
    if (!v.is_boolean()) throw ConsoleError(std::string("\"") + field + "\" must be true or false");
    return v.get<bool>();
}

}  // namespace

// Registers one command that both changes and reports. The switches are applied before anything is
// read, so the answer shows the state after them, and a request with neither field only reads.
void AddAudioCommands(ConsoleCommands& commands) {
    commands.Add("audio",
                 "the music, the switches and the sounds playing; {\"sound\": bool} and {\"music\": bool} switch "
                 "them as the settings do",
                 [](ConsoleContext&, const json& req) {
                     game::GameAudioManager* audio = game::GameAudioManager::Instance();
                     if (!audio) throw ConsoleError("no audio manager (the game has not booted)");
                     if (HasArg(req, "sound")) Switch(*audio, true, BoolArg(req, "sound"));
                     if (HasArg(req, "music")) Switch(*audio, false, BoolArg(req, "music"));
                     ordered_json playing = ordered_json::array();
                     // An entry is listed only when its object yields an audio source and that
                     // source is playing; entries without a source are passed over.
                     for (const auto& [type, object] : audio->audioObjDic)
                         if (AudioSource* s = game::GameAudioManager::SourceOf(object.Get()); s && s->isPlaying())
                             playing.push_back(game::EnumName(type));
                     // May be null, in which case the answer gives musicPlaying false and
                     // musicVolume 0.
                     AudioSource* music = game::GameAudioManager::SourceOf(audio->musicObj.Get());
                     // MaxValue means no current music here and is answered as null. The two
                     // switches are read from the root objects' active flags, not from the save,
                     // and a missing root reads as off.
                     return ordered_json{{"device", AudioDevice::Current().Name()},
                                         {"music", audio->CurrentMusic() == game::AudioType::MaxValue
                                                       ? ordered_json(nullptr)
                                                       : ordered_json(game::EnumName(audio->CurrentMusic()))},
                                         {"musicPlaying", music && music->isPlaying()},
                                         {"musicVolume", music ? music->volume() : 0.0f},
                                         {"soundOn", audio->audioRootObj && audio->audioRootObj->activeSelf()},
                                         {"musicOn", audio->musicRootObj && audio->musicRootObj->activeSelf()},
                                         {"listenerPaused", AudioListener::pause()},
                                         {"playing", playing}};
                 });
}

}  // namespace paw::app
