// Registration of the game's component types for templates.
#include "game/core/GameComponents.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"
#include "game/audio/GameAudioManager.h"
#include "game/characters/CharacterComponents.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/meta/MerchandiseManager.h"
#include "game/navigation/NavigationComponents.h"
#include "game/shop/PropComponents.h"
#include "game/shop/StageComponents.h"
#include "game/stages/StageVariantComponents.h"
#include "game/stations/StationComponents.h"

namespace paw::game {

namespace {
// "pools": [{"poolName": "Coin", "poolTemplate": "Prefabs/Coin"}, ...]
std::string ParsePools(const nlohmann::json& v, std::vector<ObjectPool>& out) {
    // The returned text is the error, and an empty one means success. An empty list is valid and
    // yields no pools. After an error, out may still hold the pools read before the bad entry.
    if (!v.is_array()) return "expected a list of pools";
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& entry = v[i];
        // The order matters: each contains() comes before the lookup, since operator[] on a const
        // json object must not be given a missing key. The index in the messages counts from 0, so
        // the second entry is "pool 1".
        if (!entry.is_object() || !entry.contains("poolName") || !entry["poolName"].is_string() ||
            !entry.contains("poolTemplate") || !entry["poolTemplate"].is_string())
            return fmt::format("pool {}: expected {{\"poolName\": text, \"poolTemplate\": template path}}", i);
        // Refuses extra keys so that a misspelled one is reported instead of being silently
        // ignored.
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "poolName" && it.key() != "poolTemplate")
                return fmt::format("pool {}: unknown key \"{}\"", i, it.key());
        ObjectPool pool;
        pool.poolName = entry["poolName"].get<std::string>();
        // Names are compared exactly, so "Coin" and "coin" count as two pools.
        for (const ObjectPool& earlier : out)
            if (earlier.poolName == pool.poolName)
                return fmt::format("pool {}: \"{}\" is listed twice", i, pool.poolName);
        // The template is loaded while parsing, so a bad path is reported here together with the
        // pool's index and name.
        TemplateLoadResult loaded = Templates::Load(entry["poolTemplate"].get<std::string>());
        if (!loaded) return fmt::format("pool {} ({}): {}", i, pool.poolName, loaded.error);
        pool.poolTemplate = loaded.ptr;
        out.push_back(std::move(pool));
    }
    // The empty text tells the caller that the whole list was read.
    return {};
}
}  // namespace

void RegisterGameComponents() {
    // Makes repeated calls harmless: the flag is set before the registrations run, so only the
    // first call gets through.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterEngineComponents();
    RegisterStationComponents();  // before the points, which refer to stations
    RegisterNavigationComponents();
    RegisterCharacterComponents();
    RegisterPropComponents();
    RegisterStageComponents();
    RegisterStageVariantComponents();

    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<LocalDataManager>("LocalDataManager");
    ComponentRegistry::Register<GameTimerManager>("GameTimerManager");
    ComponentRegistry::Register<GameAudioManager>("GameAudioManager");
    ComponentRegistry::Register<MerchandiseManager>("MerchandiseManager");
    ComponentRegistry::Register<CosmeticManager>("CosmeticManager");
    // The pool list needs its own parser, and the setter replaces the manager's whole list instead
    // of adding to it.
    ComponentRegistry::Register<ObjectPoolManager>("ObjectPoolManager")
        .Custom<std::vector<ObjectPool>>(
            "pools", ParsePools, [](ObjectPoolManager& m, const std::vector<ObjectPool>& pools) { m.pools() = pools; });
}

}  // namespace paw::game
