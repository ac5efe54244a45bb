// TierAbilityItemUI: one ability line of a cosmetic item — the ability's text in its tier's colour,
// on the tier's line background, with a lock while the item's rarity has not reached that tier.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/core/config/CosmeticAbilityConfigData.h"

namespace paw::game {

class TierAbilityItemUI final : public Behaviour {
public:
    static constexpr float kHeight = 72.0f;

    /// The line's child "LockIcon".
    Ref<SceneObject> lockObj;
    /// The line's child Text "AttText".
    Ref<UiText> abilityText;

    /// A line object `width` wide under `parent`: its background, "LockIcon" and "AttText".
    static SceneObject& BuildLine(SceneObject& parent, const std::string& name, float width);
    /// The line's item, made from its children the first time.
    static TierAbilityItemUI& Wrap(SceneObject& line);

    /// The ability's text in `color`; the lock shows while not `unlocked`.
    void SetData(const CosmeticAbilityConfigData& ability, bool unlocked, Color color);

    /// The ability's description with "{0}" replaced by its value × 100 (at most one decimal).
    static std::string AbilityText(const CosmeticAbilityConfigData& ability);
    /// A fraction as a percentage: × 100, at most one decimal, no trailing zeros.
    static std::string Percent(float value);
};

}  // namespace paw::game
