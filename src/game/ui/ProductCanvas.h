// ProductCanvas: the label of a product on the shop floor — its picture (an empty box while
// locked), its name and level, and an arrow when the next step is affordable.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/ScreenWidget.h"
#include "game/core/config/StageProductConfigData.h"
#include "game/core/data/ProductData.h"

namespace paw::game {

class ProductCanvas final : public Behaviour, public PointerHandler, public ScreenWidget {
public:
    /// Where a popup opens above the label's centre, in world units.
    static constexpr float kPopupOffsetY = 0.75f;
    /// The tutorial step at which a label without its arrow ignores presses.
    static constexpr int kTutorialUpgradeStep = 1005;
    static constexpr int kTutorialFirstStep = 1001;

    Ref<SceneObject> arrowIcon;
    Ref<SpriteRenderer> productIcon;
    /// The label's box, coloured as locked or unlocked.
    Ref<ShapeRenderer> box;
    Ref<TextRenderer> nameText;
    Color emptyBoxColor = Color::Hex(0x8A7A6A);
    Color boxColor = Color::Hex(0xF4E3C1);

    std::optional<ProductData> data;
    std::optional<StageProductConfigData> configData;
    bool unlocked = false;
    bool CanUpgrade = false;

    /// Shows the label for an unlocked product (`product` set) or a locked one.
    void SetProductData(const ProductData* product, const StageProductConfigData* config, bool isUnlocked);
    /// Whether the next step is affordable; the arrow shows it.
    void RefreshArrowState();

    /// The label was pressed: the product's popup opens at the given world point — the level-up
    /// popup for an unlocked product, the unlock popup for a locked one.
    Event<ProductCanvas&, Vec2> Pressed;
    void OnPointerClick(const PointerEventData& data) override;

    /// The label's box on the screen (its collider seen through the main camera).
    bool WidgetScreenRect(Rect& rect) const override;
    std::string WidgetText() const override;

protected:
    void OnCreate() override;
};

}  // namespace paw::game
