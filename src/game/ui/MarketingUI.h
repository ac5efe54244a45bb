// MarketingUI: the marketing screen — the shop's products, one of which the player picks to
// promote. The centre panel grows a row for every `column` products.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/core/Enums.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"

namespace paw {
class Button;
}

namespace paw::game {

class MerketingItemUI;

class MarketingUI final : public BaseUI {
public:
    static constexpr const char* kHint = "Promote a product: for 5 minutes customers order it far more often";
    /// The centre panel's size for one row of products.
    static constexpr Vec2 kCenterNativeSize{880.0f, 230.0f};
    static constexpr Vec2 kEntrySize{164.0f, 210.0f};

    /// The dialog's panel and, inside it, the centre panel that holds the products.
    Ref<SceneObject> popup, popupCenter, productContainer;
    /// The entries made so far; more are made when a stage has more products.
    std::vector<Ref<MerketingItemUI>> productObj;
    int column = 5;
    Ref<Button> closeBg;
    Ref<UIButton> closeBtn;
    Ref<UiText> hintText;

    static MarketingUI& Build(SceneObject& parent);

    /// Shows the screen with `products`; pressing one calls `callback` with it.
    void Show(const std::vector<ProductType>& products, const std::function<void(ProductType)>& callback);
    /// Rows of `count` products at `columns` a row.
    static int Rows(int count, int columns);

private:
    void Close();
    MerketingItemUI& Entry(size_t index);
};

}  // namespace paw::game
