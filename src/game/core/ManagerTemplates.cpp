// Manager templates: a missing template is an ordinary answer ("no such manager"), so it is
// checked for quietly before the template loader, which reports missing files as errors.
#include "game/core/ManagerTemplates.h"

#include "engine/core/Content.h"
#include "engine/core/Templates.h"

namespace paw::game {

SceneObject* ManagerTemplates::Instantiate(Scene& scene, const std::string& path) {
    if (!Content::Resolve(path + ".json")) return nullptr;
    return paw::Instantiate(path, nullptr, &scene);
}

const std::vector<std::string>& ManagerTemplates::BootManagers() {
    // The tables, the clock, the pools (and the prefabs they hold), the stages and the sound: a
    // game without one of them runs but cannot be played.
    static const std::vector<std::string> names = {"GameManager",       "LocalDataManager", "GameTimerManager",
                                                   "ObjectPoolManager", "StageManager",     "GameAudioManager"};
    return names;
}

std::string ManagerTemplates::CheckBoot() {
    // The folder as it is now: an earlier boot of the process may have read another one.
    Templates::ClearCache();
    for (const std::string& name : BootManagers()) {
        const std::string file = "Managers/" + name + ".json";
        if (!Content::Resolve(file)) return file + " is missing";
    }
    // Reading a template reads every template its fields name, so the pools' prefabs are read here.
    for (const std::string& name : BootManagers()) {
        TemplateLoadResult loaded = Templates::Load("Managers/" + name);
        if (!loaded) return loaded.error;
    }
    return {};
}

}  // namespace paw::game
