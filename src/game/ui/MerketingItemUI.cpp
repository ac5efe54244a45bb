// One product of the marketing screen.
#include "game/ui/MerketingItemUI.h"

#include "engine/core/SceneObject.h"
#include "game/core/GameUtilities.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Builds a pressable slot with a picture and a name, and reports a press on it to a callback.
// Build makes the parts once and leaves the slot hidden. SetData then stores the product and the
// callback, fills the parts and shows the slot.
MerketingItemUI& MerketingItemUI::Build(SceneObject& parent, Vec2 size) {
    SceneObject& object = UiFactory::Node(parent, "Promotion", {{0.0f, 1.0f}, {0, 0}, size});
    UiFactory::Image(object, "ui/slot");
    auto* item = object.AddComponent<MerketingItemUI>();
    auto* press = object.AddComponent<UIButton>();
    item->button = Ref<UIButton>(press);
    item->productImg =
        Ref<UiImage>(&UiFactory::Picture(object, "icon", "", {{0.5f, 1.0f}, {0, -10}, {size.x - 40, size.y - 64}}));
    item->productName = Ref<UiText>(&UiFactory::Label(object, "Name", "", 26, {{0.5f, 0.0f}, {0, 8}, {size.x - 16, 44}},
                                                      TextAlign::Center, UiColors::Ink, false));
    // The listener is added only here and reads productType and onPick_ when pressed, so SetData
    // can give the slot another product without adding a second listener.
    Ref<MerketingItemUI> self(item);
    press->AddListener(GameUtilities::Guarded([self] {
        if (self && self->onPick_) self->onPick_(self->productType);
    }));
    object.SetActive(false);
    return *item;
}

void MerketingItemUI::SetData(ProductType type, const std::string& sprite, const std::string& name,
                              std::function<void(ProductType)> onPick) {
    productType = type;
    onPick_ = std::move(onPick);
    if (UiImage* icon = productImg.Get()) icon->sprite = sprite;
    if (UiText* text = productName.Get()) text->text = name;
    object().SetActive(true);
}

}  // namespace paw::game
