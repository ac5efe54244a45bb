// A gem pack and its first-purchase doubling.
#include "game/ui/StoreMoneyItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Builds a gem pack's widget and fills it from a store row. Build lays out the labels, the
// doubling mark and the buy button and keeps references to them; SetData writes into those that
// still exist, so it can run again on the same widget after a purchase. The look follows from
// whether the row's product id is among the save's bought ids. The doubling is display text: the
// row itself is passed on unchanged.
StoreMoneyItem& StoreMoneyItem::Build(SceneObject& parent, const std::string& name, const UiPlace& place) {
    SceneObject& root = UiFactory::Node(parent, name, place);
    UiFactory::Image(root, "ui/row").raycastTarget = false;
    auto* item = root.AddComponent<StoreMoneyItem>();
    const float width = place.size.x;
    UiFactory::Picture(root, "Icon", "icons/Diamond", {{0.5f, 1.0f}, {0, -16}, {100, 100}}).raycastTarget = false;
    item->originalText = Ref<UiText>(&UiFactory::Label(
        root, "OriginalText", "", 30, {{0.5f, 1.0f}, {0, -116}, {width - 40, 36}}, TextAlign::Center, UiColors::Muted));
    item->valueText = Ref<UiText>(
        &UiFactory::Label(root, "Value", "", 44, {{0.5f, 1.0f}, {0, -150}, {width - 40, 52}}, TextAlign::Center));
    SceneObject& mark = UiFactory::Node(root, "X2", {{1.0f, 1.0f}, {-10, -10}, {84, 56}});
    UiFactory::Image(mark, "ui/tag", UiColors::Green).raycastTarget = false;
    UiFactory::Label(mark, "Text", "x2", 34, {{0.5f, 0.5f}, {0, 0}, {76, 48}}, TextAlign::Center, UiColors::Light);
    item->x2Obj = Ref<SceneObject>(&mark);
    UIButton& buy = UiFactory::MakeUIButton(root, "BuyBtn", "btn_orange", {{0.5f, 0.0f}, {0, 16}, {width - 40, 84}});
    item->costText =
        Ref<UiText>(&UiFactory::Label(buy.object(), "CostText", "", 38, {{0.5f, 0.5f}, {0, 4}, {width - 60, 60}},
                                      TextAlign::Center, UiColors::Light));
    item->buyBtn = Ref<UIButton>(&buy);
    return *item;
}

void StoreMoneyItem::SetData(const StoreConfigData& row, BuyAction action) {
    // Goes first, so that the lines below have the last word on costText and valueText.
    StoreItemUI::SetData(row, std::move(action));
    // A row without rewards shows 0 instead of reading past an empty list.
    const int amount = row.rewards.empty() ? 0 : row.rewards.front().value;
    // Stays false without a game manager, so the pack then shows its first-purchase look.
    bool bought = false;
    if (const GameManager* gm = GameManager::Existing()) {
        const auto& ids = gm->GameDataTree().ProductBoughtIds;
        bought = std::find(ids.begin(), ids.end(), row.product_id) != ids.end();
    }
    if (UiText* t = costText.Get()) t->text = "$" + row.cost_value;
    if (UiText* t = originalText.Get()) {
        t->text = std::to_string(amount);
        t->object().SetActive(!bought);
    }
    if (SceneObject* mark = x2Obj.Get()) mark->SetActive(!bought);
    // With a reward of 500 this reads 1000 beside an original amount of 500; once bought it reads
    // 500 and the other label is hidden.
    if (UiText* t = valueText.Get()) t->text = std::to_string(bought ? amount : amount * 2);
    if (SceneObject* icon = object().FindChild("Icon"))
        if (auto* image = icon->GetComponent<UiImage>()) image->sprite = "icons/Diamond";
}

}  // namespace paw::game
