// A store item and a booster's texts.
#include "game/ui/StoreItemUI.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Shows a store row as a card and passes a press on its buy button to the caller's action. Build
// lays the card out without a listener; the first SetData adds it through BindBuy, and later calls
// only replace the texts, the row and the action. Buy reads the stored row and action when
// pressed, so it follows the latest SetData. The static helpers work out a reward's picture and a
// booster's value text without needing a card.
StoreItemUI& StoreItemUI::Build(SceneObject& parent, const std::string& name, const UiPlace& place) {
    SceneObject& root = UiFactory::Node(parent, name, place);
    UiFactory::Image(root, "ui/row").raycastTarget = false;
    auto* item = root.AddComponent<StoreItemUI>();
    const Vec2 size = place.size;
    UiFactory::Picture(root, "Icon", "", {{0.0f, 1.0f}, {20, -20}, {110, 110}}).raycastTarget = false;
    item->nameText = Ref<UiText>(
        &UiFactory::Label(root, "Name", "", 32, {{0.0f, 1.0f}, {140, -22}, {size.x - 160, 50}}, TextAlign::Left));
    item->valueText = Ref<UiText>(&UiFactory::Label(
        root, "Value", "", 40, {{0.0f, 1.0f}, {140, -76}, {size.x - 160, 56}}, TextAlign::Left, UiColors::Green));
    UIButton& buy = UiFactory::MakeUIButton(root, "BuyBtn", "btn_green", {{0.5f, 0.0f}, {0, 18}, {size.x - 60, 90}});
    SceneObject& row = UiFactory::Node(buy.object(), "Cost", {{0.5f, 0.5f}, {0, 4}, {260, 70}});
    UiFactory::Picture(row, "CostIcon", "icons/Diamond", {{0.0f, 0.5f}, {0, 0}, {60, 60}}).raycastTarget = false;
    item->costText = Ref<UiText>(&UiFactory::Label(row, "CostText", "", 42, {{0.0f, 0.5f}, {70, 0}, {190, 60}},
                                                   TextAlign::Left, UiColors::Light));
    item->buyBtn = Ref<UIButton>(&buy);
    return *item;
}

std::string StoreItemUI::RewardSprite(RewardType type) {
    const LocalDataManager* tables = LocalDataManager::Existing();
    const SpriteDataAssets* pictures = tables ? tables->SpriteDataAssets() : nullptr;
    // An empty name is returned while the tables or the picture asset are absent.
    return pictures ? pictures->GetRewardSprite(type) : std::string();
}

std::string StoreItemUI::BoosterValue(const StoreConfigData& row) {
    if (row.rewards.empty()) return {};
    const RewardData& first = row.rewards.front();
    // Only the first reward decides the text; any others in the row are ignored.
    const bool timed = first.type == RewardType::x2Revenue || first.type == RewardType::x5Revenue;
    // The value is taken as seconds, so 1800 gives "30m". The same reward priced in another
    // currency falls through to the empty text below.
    if (row.cost_type == CurrencyType::Diamond && timed) return fmt::format("{}m", first.value / 60);
    if (first.type != RewardType::x4hRevenue) return {};
    double sum = 0.0;
    if (const GameManager* gm = GameManager::Existing())
        for (const ProductData& p : gm->GameDataTree().CurrentStage.CurrentProducts) sum += p.ProductCost;
    // The factor 4 * 60 is the number of minutes in four hours. Products costing 10 and 15 sum to
    // 25, so 6000 goes into CalcRevenue. Without a game manager the sum stays 0.
    return GameUtilities::ConvertGold(GameUtilities::CalcRevenue(sum * 4 * 60));
}

void StoreItemUI::SetData(const StoreConfigData& row, BuyAction action) {
    data = row;
    callback = std::move(action);
    if (UiText* t = costText.Get()) t->text = row.cost_value;
    if (UiText* t = nameText.Get()) t->text = row.name;
    if (UiText* t = valueText.Get()) t->text = BoosterValue(row);
    // The icon is found by the name Build gave it, so the two must match. A row without rewards
    // leaves the previous picture in place.
    if (SceneObject* icon = object().FindChild("Icon"))
        if (auto* image = icon->GetComponent<UiImage>(); image && !row.rewards.empty())
            image->sprite = RewardSprite(row.rewards.front().type);
    BindBuy();
}

void StoreItemUI::BindBuy() {
    UIButton* button = buyBtn.Get();
    // SetData may run many times, but the listener must be added once: after three additions a
    // single press would buy three times. The flag is set only when a button exists, so a call
    // without one can be repeated later.
    if (!button || bound_) return;
    bound_ = true;
    Ref<StoreItemUI> self(this);
    button->AddListener(GameUtilities::Guarded([self] {
        if (self) self->Buy();
    }));
}

void StoreItemUI::Buy() {
    if (callback) callback(data);
}

}  // namespace paw::game
