// ProductUIManager: the two product popups and where they open. A popup stands beside the
// label that opened it, on the side away from the shop's middle, follows the station while the
// shop is dragged, and closes when the shop floor is pressed elsewhere.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonMono.h"
#include "game/core/config/StageProductConfigData.h"
#include "game/core/data/ProductData.h"

namespace paw::game {

class LevelUpProductUI;
class NewProductUI;
class ProductCanvas;
class StageController;

class ProductUIManager final : public SingletonMono<ProductUIManager> {
public:
    /// The popups' distance from the label, in reference units, and their gap from the screen's
    /// edges and from the heads-up bars.
    static constexpr float kLevelUpOffset = 65.0f;
    static constexpr float kNewProductOffset = 50.0f;

    Ref<NewProductUI> newProductUI;
    Ref<LevelUpProductUI> levelProductUI;
    /// Where the level-up star effect starts (world units).
    Vec2 StarPos{};
    /// The world point the popups stand at.
    Vec2 anchorWorld{};

    static ProductUIManager& Build(SceneObject& parent);

    void ShowUpgradeProductUI(Vec2 pos, const ProductData& data);
    void ShowNewProductUI(Vec2 pos, const StageProductConfigData& config);
    void UpdateButtonState();
    /// Redraws the level-up popup when it is shown (its product's record may have changed).
    void RefreshProductUI();
    void HideProductUI();
    /// Listens to the presses of the stage's product labels.
    void WatchLabels(StageController& stage);
    /// A label was pressed: its popup opens.
    void OnLabelPressed(ProductCanvas& label, Vec2 at);

    SceneObject* iconGem() const;
    NewProductUI* NewProduct() const;
    LevelUpProductUI* LevelProduct() const;
    bool AnyShown() const;

protected:
    void OnLateFrame() override;

private:
    /// Puts the popups' root at the anchor's place on the screen, kept inside the screen.
    void Follow();

    uint64_t shownFrame_ = 0;
};

}  // namespace paw::game
