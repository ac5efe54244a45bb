// MerketingItemUI: one product of the marketing screen — its picture on a pressable slot. A press
// hands the product to the screen's callback.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Enums.h"
#include "game/ui/UIButton.h"

namespace paw {
class SceneObject;
}

namespace paw::game {

class MerketingItemUI final : public Behaviour {
public:
    Ref<UIButton> button;
    /// The product's picture (the child "icon").
    Ref<UiImage> productImg;
    /// The product's name under its picture.
    Ref<UiText> productName;
    ProductType productType = ProductType::None;

    /// An entry of `size` under `parent`, hidden until it is given a product.
    static MerketingItemUI& Build(SceneObject& parent, Vec2 size);
    /// Shows `type` with its picture and name; a press calls `onPick` with it.
    void SetData(ProductType type, const std::string& sprite, const std::string& name,
                 std::function<void(ProductType)> onPick);

private:
    std::function<void(ProductType)> onPick_;
};

}  // namespace paw::game
