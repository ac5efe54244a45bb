// An upgrade row.
#include "game/ui/StageUpgradeItem.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Draws one upgrade with its price and passes a press on to whoever filled the row. Build lays out
// an empty row and wires its button once; SetData can then refill the same row any number of
// times. The button's listener reads the stored record and callback at the moment of the press, so
// it follows the latest SetData. RefreshButton can be called alone when only the gold has changed.
StageUpgradeItem& StageUpgradeItem::Build(SceneObject& parent, const std::string& name) {
    SceneObject& row = UiFactory::Node(parent, name, {{0.5f, 1.0f}, {0, 0}, {860, kHeight}});
    UiFactory::Image(row, "ui/row").raycastTarget = false;
    auto* item = row.AddComponent<StageUpgradeItem>();
    item->rootObj = Ref<SceneObject>(&row);
    SceneObject& slot = UiFactory::Node(row, "IconSlot", {{0.0f, 0.5f}, {22, 0}, {140, 140}});
    UiFactory::Image(slot, "ui/slot").raycastTarget = false;
    item->icon = Ref<UiImage>(&UiFactory::Picture(slot, "Icon", "", {{0.5f, 0.5f}, {0, 0}, {112, 112}}));
    item->tagImg =
        Ref<UiImage>(&UiFactory::Picture(slot, "TagImg", "", {{1.0f, 0.0f}, {-4, 4}, {56, 56}, Vec2{1.0f, 0.0f}}));
    item->nameText =
        Ref<UiText>(&UiFactory::Label(row, "NameText", "", 40, {{0.0f, 1.0f}, {186, -22}, {390, 56}}, TextAlign::Left));
    UiText& description = UiFactory::Label(row, "DescriptionText", "", 32, {{0.0f, 1.0f}, {186, -80}, {390, 76}},
                                           TextAlign::Left, UiColors::Muted, false);
    description.verticalAlign = UiVerticalAlign::Top;
    item->descriptionText = Ref<UiText>(&description);
    auto* button = &UiFactory::MakeUIButton(row, "UnlockBtn", "btn_green", {{1.0f, 0.5f}, {-22, 0}, {250, 112}});
    SceneObject& btn = button->object();
    UiFactory::Picture(btn, "Coin", "ui/icon_coin_small", {{0.0f, 0.5f}, {22, 2}, {48, 48}});
    item->costText = Ref<UiText>(&UiFactory::Label(btn, "CostText", "", 40, {{1.0f, 0.5f}, {-18, 2}, {164, 70}},
                                                   TextAlign::Center, UiColors::Light));
    Ref<StageUpgradeItem> self(item);
    button->AddListener(GameUtilities::Guarded([self] {
        // The record is empty until the first SetData, and a press before that does nothing.
        if (!self || !self->data) return;
        if (const UIButton* pressed = self->unlockBtn.Get()) TutorialGate::Release(&pressed->object());
        if (self->callback) self->callback(*self->data);
    }));
    item->unlockBtn = Ref<UIButton>(button);
    return *item;
}

std::string StageUpgradeItem::Describe(const StageUpgradeConfigData& upgrade) {
    std::string text = upgrade.description;
    const std::string value = fmt::format("{}", upgrade.upgradeValue);
    // The search resumes behind the inserted value, so that text is never scanned again and the
    // loop ends. With a value of 5, "+{0}% now, {0} later" becomes "+5% now, 5 later". Other
    // braces stay as they are, which a format call would not allow.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

void StageUpgradeItem::SetData(const StageUpgradeConfigData& upgrade,
                               std::function<void(const StageUpgradeConfigData&)> action) {
    data = upgrade;
    callback = std::move(action);
    if (UiText* t = nameText.Get()) t->text = upgrade.name;
    if (UiText* t = descriptionText.Get()) t->text = Describe(upgrade);
    if (UiText* t = costText.Get()) t->text = GameUtilities::ConvertGold(upgrade.upgradeCost, "Free");
    const LocalDataManager* tables = LocalDataManager::Existing();
    const SpriteDataAssets* pictures = tables ? tables->SpriteDataAssets() : nullptr;
    // Without the tables or the picture asset the name stays empty, and the rest of the row is
    // still filled.
    const std::string kind = pictures ? pictures->GetUpgradeSpriteByType(upgrade.upgradeType) : std::string();
    const bool forProduct = upgrade.productTarget != ProductType::None;
    // An upgrade aimed at a product shows the product here and its kind in the small tag. With no
    // product target, the kind's picture moves into the main icon and the tag is hidden.
    if (UiImage* i = icon.Get()) i->sprite = forProduct ? LocalDataManager::ProductSprite(upgrade.productTarget) : kind;
    if (UiImage* tag = tagImg.Get()) {
        tag->object().SetActive(forProduct);
        tag->sprite = kind;
    }
    RefreshButton();
}

void StageUpgradeItem::RefreshButton() {
    UIButton* button = unlockBtn.Get();
    if (!button || !data) return;
    const GameManager* gm = GameManager::Existing();
    // Gold equal to the price is enough: 500 gold enables a price of 500. Without a game manager
    // the button is disabled. The state is only as fresh as the last call, so whoever changes the
    // gold has to ask for a refresh.
    button->SetInteractable(gm && gm->GameDataTree().CurrentStage.Gold >= data->upgradeCost);
}

}  // namespace paw::game
