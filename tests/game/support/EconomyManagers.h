// EconomyManagers: the managers the economy formulas ask, made in a test's own scene and given
// values through their own operations.
#pragma once

#include <map>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/meta/MerchandiseManager.h"

namespace paw::game::test {

/// Adds manager `T` to the current scene and makes it the known instance.
template <typename T>
T* MakeManager(Scene& scene) {
    SceneObject* holder = scene.CreateObject(T::GetClassName());
    holder->AddComponent<T>();
    return T::Instance();
}

/// A game manager that holds a save tree and does nothing else. It is made while no table
/// manager can be found or made, so its boot stops at its first step (logging why): no save is
/// read or written and no service starts. Make it before the scene's table manager.
inline GameManager* MakeSaveHolder(Scene& scene) {
    const std::string root = Content::Root();
    const std::string generated = Content::GeneratedRoot();
    Content::SetRoot(std::string(PAW_FIXTURES_DIR) + "/econ");  // no manager templates
    Content::SetGeneratedRoot("");
    LocalDataManager::ResetSingleton();
    GameManager* gm = MakeManager<GameManager>(scene);
    LocalDataManager::ResetSingleton();
    Content::SetRoot(root);
    Content::SetGeneratedRoot(generated);
    return gm;
}

/// Merchandise values as `values` says, the boosts not named at their base value. A boost's first
/// record holds what was added, so the amount added is the wanted value less the record's.
inline void SetMerchandiseValues(MerchandiseManager& merchandise, const std::map<MerchandiseType, float>& values) {
    std::map<MerchandiseType, float> wanted = values;
    for (const auto& record : merchandise.Attributes())
        wanted.emplace(record.attribute, GameUtilities::BaseMerchandiseValue(record.attribute));
    for (const auto& [type, value] : wanted) {
        float recorded = 0.0f;
        for (const auto& record : merchandise.Attributes())
            if (record.attribute == type) recorded = record.value;
        merchandise.UpdateAttribute(type, value - recorded);
    }
}

/// Cosmetic attributes as `values` says, the others at what the worn items give (their base
/// value when nothing is worn): one ability per attribute of the difference to the base value.
inline void SetCosmeticValues(CosmeticManager& cosmetics, const std::map<CosmeticAttribute, float>& values) {
    cosmetics.LoadCosmeticAttributes();
    for (const auto& [attribute, value] : values) {
        CosmeticAbilityConfigData ability;
        ability.value = value - GameUtilities::BaseCosmeticValue(attribute);
        cosmetics.UpdateAttribute(attribute, ability);
    }
}

}  // namespace paw::game::test
