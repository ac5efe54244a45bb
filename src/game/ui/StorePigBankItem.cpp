// The store's piggy bank.
#include "game/ui/StorePigBankItem.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Shows how full the piggy bank is and whether it can be taken. SetData takes the store row, which
// supplies the price and the capacity, and ends in Refresh, which combines that capacity with the
// diamonds held in the save. Refresh can also run alone when just the held amount has changed, but
// it needs a row set beforehand, or the capacity counts as 0.
StorePigBankItem& StorePigBankItem::Build(SceneObject& parent, const std::string& name, const UiPlace& place) {
    SceneObject& root = UiFactory::Node(parent, name, place);
    UiFactory::Image(root, "ui/row").raycastTarget = false;
    auto* item = root.AddComponent<StorePigBankItem>();
    UiFactory::Picture(root, "Icon", "ui/icon_piggy", {{0.0f, 0.5f}, {24, 0}, {150, 150}}).raycastTarget = false;
    item->nameText =
        Ref<UiText>(&UiFactory::Label(root, "Name", "", 36, {{0.0f, 1.0f}, {196, -18}, {380, 50}}, TextAlign::Left));
    SceneObject& bar = UiFactory::Node(root, "Bar", {{0.0f, 0.5f}, {196, 0}, {380, 44}});
    UiFactory::Image(bar, "ui/bar_bg").raycastTarget = false;
    UiImage& fill = UiFactory::Image(UiFactory::Fill(bar, "Fill", 5), "ui/bar_fill");
    // Filled drawing lets Refresh show progress through fillAmount, without resizing the bar.
    fill.type = UiImageType::Filled;
    fill.fillMethod = UiFillMethod::Horizontal;
    fill.raycastTarget = false;
    item->progressImg = Ref<UiImage>(&fill);
    item->amountText = Ref<UiText>(&UiFactory::Label(bar, "Amount", "", 30, {{0.5f, 0.5f}, {0, 1}, {370, 40}},
                                                     TextAlign::Center, UiColors::Light));
    item->requireText = Ref<UiText>(&UiFactory::Label(root, "Require", "", 28, {{0.0f, 0.0f}, {196, 18}, {380, 44}},
                                                      TextAlign::Left, UiColors::Muted, false));
    UIButton& buy = UiFactory::MakeUIButton(root, "BuyBtn", "btn_orange", {{1.0f, 0.5f}, {-24, 0}, {230, 110}});
    item->costText = Ref<UiText>(&UiFactory::Label(buy.object(), "CostText", "", 38, {{0.5f, 0.5f}, {0, 4}, {210, 60}},
                                                   TextAlign::Center, UiColors::Light));
    item->buyBtn = Ref<UIButton>(&buy);
    return *item;
}

void StorePigBankItem::SetData(const StoreConfigData& row, BuyAction action) {
    StoreItemUI::SetData(row, std::move(action));
    // A row priced in money shows its cost; with another currency the button reads "Take".
    if (UiText* t = costText.Get()) t->text = row.cost_type == CurrencyType::Money ? "$" + row.cost_value : "Take";
    if (UiText* t = valueText.Get()) t->text.clear();
    if (SceneObject* icon = object().FindChild("Icon"))
        if (auto* image = icon->GetComponent<UiImage>()) image->sprite = "ui/icon_piggy";
    // Comes last because it reads the capacity from `data`, not from `row`.
    Refresh();
}

void StorePigBankItem::Refresh() {
    const GameManager* gm = GameManager::Existing();
    // Without a game manager the widget keeps what it last showed.
    if (!gm) return;
    const int held = gm->GameDataTree().BankPigDiamond;
    const int capacity = data.rewards.empty() ? 0 : data.rewards.front().value;
    // Holding 250 of 1000 gives 0.25; the casts matter, as integer division would give 0. A
    // capacity of 0 leaves the bar empty instead of dividing by it.
    if (UiImage* fill = progressImg.Get())
        fill->fillAmount = capacity > 0 ? static_cast<float>(held) / static_cast<float>(capacity) : 0.0f;
    if (UiText* t = amountText.Get()) t->text = fmt::format("{} / {}", held, capacity);
    if (UiText* t = requireText.Get())
        t->text = fmt::format("Shop upgrades fill it; take it from {}", Constants::PIGGY_REQUIRE_DIAMOND);
    // The button depends on the required amount, not on a full bank, and equality is enough.
    if (UIButton* b = buyBtn.Get()) b->SetInteractable(held >= Constants::PIGGY_REQUIRE_DIAMOND);
}

}  // namespace paw::game
