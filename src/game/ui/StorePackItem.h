// StorePackItem: a special pack — its name, its discount badge, the cosmetic it brings (if any) as
// an item picture with its rarity, one icon-and-count row per other reward, and its price. The
// whole widget is its button: the store opens the pack's popup with it (the double-gold pack is
// bought at once); in the popup the same content sells the pack.
#pragma once

#include <vector>

#include "engine/ui/UiImage.h"
#include "game/ui/StoreItemUI.h"

namespace paw::game {

class StorePackItem final : public StoreItemUI {
public:
    /// How many reward rows a pack shows.
    static constexpr size_t kRewardRows = 4;

    Ref<UIButton> packBtn;
    Ref<SceneObject> discountObj, cosmeticObj;
    Ref<UiText> discountText, cosmeticText;
    Ref<UiImage> cosmeticImg;
    std::vector<Ref<SceneObject>> rewardRows;
    /// "{0}% \nOff" on the store's widgets, "{0}%\nOff" in the popup.
    std::string discountFormat = "{0}% \nOff";

    /// `pressable`: the whole widget takes presses (the store's), else only its buy button.
    static StorePackItem& Build(SceneObject& parent, const std::string& name, const UiPlace& place, bool pressable);
    void SetData(const StoreConfigData& row, BuyAction action) override;
    /// The badge's text for `discount` (a fraction), or "" for none.
    static std::string DiscountText(const std::string& format, float discount);
};

}  // namespace paw::game
