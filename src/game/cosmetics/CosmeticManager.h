// CosmeticManager: what the worn cosmetic items give, kept for the whole run: the attribute table
// (move and production speeds, rates, discounts), a summary per ability and the total income
// bonus. Everything here is rebuilt from the worn items and never saved.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Enums.h"
#include "game/core/SingletonMonoDontDestroy.h"
#include "game/core/config/CosmeticAbilityConfigData.h"

namespace paw::game {

struct CosmeticData;

/// One attribute raised by the worn items. Rarity and description come from the first ability
/// that raised it; the value is the attribute's base value plus every contribution.
struct CosmeticAttributeData {
    CosmeticAttribute attribute = CosmeticAttribute::MainCharacterMoveSpeed;
    CosmeticRarity rarity = CosmeticRarity::Common;
    std::string description;
    float value = 0.0f;
};

class CosmeticManager final : public SingletonMonoDontDestroy<CosmeticManager> {
public:
    /// Says that a better-item marker was recomputed, so the cosmetic badge can refresh.
    Event<> onNotificationChanged;

    /// Rebuilds the attribute table, the ability summary and the income from the worn items (hat,
    /// clothes, utensil). A slot naming an item the player no longer owns is emptied (written
    /// with the next save).
    void LoadCosmeticAttributes();
    /// Adds one worn item's income and the abilities of its rarity tier.
    void GetCosmeticAttributes(const CosmeticData& data);
    /// Adds one ability's value to one attribute; a new entry starts from the base value.
    void UpdateAttribute(CosmeticAttribute att, const CosmeticAbilityConfigData& ability);
    /// The attribute's value, or its base value when no worn item raises it.
    float GetCosmeticAttribute(CosmeticAttribute att) const;

    /// The summed income fraction of the worn items (0 = none).
    float TotalIncom() const { return totalIncome; }
    const std::vector<CosmeticAttributeData>& Attributes() const { return attributes; }
    /// Per ability name ("IncreaseRevenue"): a copy of the first ability record seen, with the
    /// value summed over every worn item.
    const std::map<std::string, CosmeticAbilityConfigData>& Abilities() const { return cosmeticAbilities; }

private:
    std::vector<CosmeticAttributeData> attributes;
    std::map<std::string, CosmeticAbilityConfigData> cosmeticAbilities;
    float totalIncome = 0.0f;
};

}  // namespace paw::game
