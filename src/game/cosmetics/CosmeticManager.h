// CosmeticManager: what the worn cosmetic items give, kept for the whole run: the attribute table
// (move and production speeds, rates, discounts), a summary per ability and the total income
// bonus. Everything here is rebuilt from the worn items and never saved. It also makes every
// change to the collection but adding an item: wearing and taking off, levelling, resetting and
// merging.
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
struct CosmeticIncomeQuality;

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

    /// Wears the item in the slot of its kind's type (replacing what was there), or empties that
    /// slot whichever item it held; then recomputes and saves. Nothing for a kind the table lacks.
    void CosmeticHandle(const CosmeticData& data, bool equip);
    /// Raises the owned item with `data`'s Id one level, for level × the row's cost in the row's
    /// currency. False, with nothing spent, at the top level, for a balance short of the cost, or
    /// for an item that is not owned or has no income row.
    bool LevelUpCosmetic(const CosmeticData& data);
    /// Takes the owned item back to level 1 and refunds the diamonds its levels cost. False below
    /// level 2. Saved with the next save.
    bool ResetCosmetic(const CosmeticData& data);
    /// What merging `mainData` yields: the next step of the rarity ladder, at level 1, with the
    /// same Id and kind. The collection is not touched.
    static CosmeticData GetMergeCosmetic(const CosmeticData& mainData);
    /// Merges three owned items, all different, of one kind, rarity and quality (not Mystic): the
    /// main item becomes the merge result in its place (worn if it was), the two others go, and
    /// the diamonds spent levelling all three come back. Anything else changes nothing.
    void MergeCosmetic(const CosmeticData& mainData, const CosmeticData& foodData1, const CosmeticData& foodData2);
    /// The income row of `rarity` at `qualityLevel`, or null when the table has none.
    static const CosmeticIncomeQuality* IncomeQuality(CosmeticRarity rarity, int32_t qualityLevel);
    /// Tells the main screen's cosmetic badge that a better-item marker was recomputed.
    void RefreshCosmeticNoti();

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
