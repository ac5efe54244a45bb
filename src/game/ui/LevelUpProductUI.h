// LevelUpProductUI: the popup beside an unlocked product's station — its level, name, sale price
// and making time, its stars, the progress within the current star band, and the level-up button
// (hold it to level up again and again).
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/data/ProductData.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class LevelUpProductUI final : public Behaviour {
public:
    static constexpr int kStarsPerRow = 5;

    Ref<UiImage> background;
    Ref<UiImage> tail;
    Ref<UiImage> productIcon;
    Ref<UiText> levelText, nameText, productCostText, productTimeText, upgradeCostText;
    Ref<UiImage> progress;
    Ref<SceneObject> coinObj;
    Ref<UIButton> upgradeBtn;
    /// Ten star slots, two rows of five; each slot's first child is its lit star.
    std::vector<Ref<SceneObject>> stars;
    Ref<SceneObject> gemIcon;
    std::optional<ProductData> productData;
    bool maxLevel = false;

    /// Builds the popup, hidden, under `parent`.
    static LevelUpProductUI& Build(SceneObject& parent);

    /// Shows the popup for `data`, or for the product shown last when none is given.
    void Show(const ProductData* data);
    void UpdateButtonState();
    /// The price of the next level after the cosmetic discount.
    double LevelUpCost() const;

private:
    void LevelUp();
    void ShowStars(int maxStars, int stars);
};

}  // namespace paw::game
