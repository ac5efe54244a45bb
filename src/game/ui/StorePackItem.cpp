// A special pack's content.
#include "game/ui/StorePackItem.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/core/EnumNames.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Lays out a special pack and fits a store row's rewards into a fixed set of widgets. Build
// creates one cosmetic slot and kRewardRows reward rows; SetData then deals the row's rewards out
// to them, hides what is left over and moves the rows sideways to suit. The same widget can be
// given another row later, so SetData sets each part's visibility both ways instead of relying on
// the state Build left.
StorePackItem& StorePackItem::Build(SceneObject& parent, const std::string& name, const UiPlace& place,
                                    bool pressable) {
    SceneObject& root = UiFactory::Node(parent, name, place);
    // The raycast target is left as it is here, unlike on the pictures and the badge, because a
    // pressable pack has its button on this root.
    UiFactory::Image(root, "ui/row");
    auto* item = root.AddComponent<StorePackItem>();
    const Vec2 size = place.size;
    if (pressable) {
        auto* button = root.AddComponent<UIButton>();
        button->isSpriteSwap = false;
        item->packBtn = Ref<UIButton>(button);
        // The listener keeps a Ref and tests it before calling Buy, so a press does not go through
        // a bare pointer to the item.
        Ref<StorePackItem> self(item);
        button->AddListener(GameUtilities::Guarded([self] {
            if (self) self->Buy();
        }));
    }
    item->nameText = Ref<UiText>(
        &UiFactory::Label(root, "Name", "", 40, {{0.0f, 1.0f}, {30, -20}, {size.x - 200, 56}}, TextAlign::Left));
    // The cosmetic on the left, the other rewards in rows beside it.
    SceneObject& cosmetic = UiFactory::Node(root, "Cosmetic", {{0.0f, 1.0f}, {30, -90}, {180, 210}});
    UiFactory::Image(cosmetic, "ui/slot").raycastTarget = false;
    item->cosmeticImg =
        Ref<UiImage>(&UiFactory::Picture(cosmetic, "Picture", "", {{0.5f, 1.0f}, {0, -10}, {150, 150}}));
    item->cosmeticImg->raycastTarget = false;
    item->cosmeticText = Ref<UiText>(&UiFactory::Label(cosmetic, "Rarity", "", 28, {{0.5f, 0.0f}, {0, 6}, {170, 40}}));
    item->cosmeticObj = Ref<SceneObject>(&cosmetic);
    // Two columns by two lines: rows 0 and 1 sit at x 240 and 490 with y -96, rows 2 and 3 at the
    // same x with y -196. SetData later rewrites x but leaves y alone.
    for (size_t i = 0; i < kRewardRows; ++i) {
        const float x = 240.0f + 250.0f * static_cast<float>(i % 2);
        const float y = -96.0f - 100.0f * static_cast<float>(i >= 2 ? 1 : 0);
        SceneObject& row = UiFactory::Node(root, fmt::format("Reward{}", i), {{0.0f, 1.0f}, {x, y}, {240, 90}});
        UiFactory::Picture(row, "Icon", "", {{0.0f, 0.5f}, {0, 0}, {80, 80}}).raycastTarget = false;
        UiFactory::Label(row, "Count", "", 38, {{0.0f, 0.5f}, {90, 0}, {150, 60}}, TextAlign::Left);
        item->rewardRows.emplace_back(&row);
    }
    SceneObject& badge = UiFactory::Node(root, "Discount", {{1.0f, 1.0f}, {-16, -16}, {130, 110}});
    UiFactory::Image(badge, "ui/tag", Color::Hex(0xE0533D)).raycastTarget = false;
    item->discountText = Ref<UiText>(&UiFactory::Label(badge, "Text", "", 30, {{0.5f, 0.5f}, {0, 0}, {120, 100}},
                                                       TextAlign::Center, UiColors::Light));
    item->discountObj = Ref<SceneObject>(&badge);
    UIButton& buy = UiFactory::MakeUIButton(root, "BuyBtn", "btn_orange", {{1.0f, 0.0f}, {-24, 20}, {230, 96}});
    item->costText = Ref<UiText>(&UiFactory::Label(buy.object(), "CostText", "", 38, {{0.5f, 0.5f}, {0, 4}, {210, 60}},
                                                   TextAlign::Center, UiColors::Light));
    item->buyBtn = Ref<UIButton>(&buy);
    return *item;
}

// Rounds to the nearest whole percent before formatting: 0.296 becomes 30, where a plain cast
// would give 29. A discount of zero or less gives an empty string, which SetData takes as the sign
// to hide the badge. The format is known at run time only, hence fmt::runtime; it must be a valid
// fmt pattern, or formatting throws.
std::string StorePackItem::DiscountText(const std::string& format, float discount) {
    if (discount <= 0.0f) return {};
    return fmt::format(fmt::runtime(format), static_cast<int>(std::lround(discount * 100.0f)));
}

void StorePackItem::SetData(const StoreConfigData& row, BuyAction action) {
    // Row and action are stored here directly, without the base SetData.
    data = row;
    callback = std::move(action);
    if (UiText* t = nameText.Get()) t->text = row.name;
    if (UiText* t = costText.Get()) t->text = "$" + row.cost_value;
    const std::string badge = DiscountText(discountFormat, row.discount);
    if (SceneObject* o = discountObj.Get()) o->SetActive(!badge.empty());
    if (UiText* t = discountText.Get()) t->text = badge;
    const LocalDataManager* tables = LocalDataManager::Existing();
    const SpriteDataAssets* pictures = tables ? tables->SpriteDataAssets() : nullptr;
    bool cosmeticShown = false;
    size_t rows = 0;
    for (const RewardData& reward : row.rewards) {
        // The first cosmetic whose data is found takes the picture slot. A further one, or one
        // without data, falls through to an ordinary reward row and counts as "x1".
        if (reward.type == RewardType::Cosmetic && !cosmeticShown) {
            if (auto item = reward.GetCosmeticData()) {
                cosmeticShown = true;
                // Without the picture table the sprite is emptied and the rarity keeps its former
                // colour, while its name is still written.
                if (UiImage* p = cosmeticImg.Get())
                    p->sprite = pictures ? pictures->GetCosmeticSprite(item->CosmeticId) : "";
                if (UiText* t = cosmeticText.Get()) {
                    t->text = EnumName(item->Rarity);
                    if (pictures) t->color = pictures->GetCosmeticRarityColor(item->Rarity);
                }
                continue;
            }
        }
        // Rewards beyond the available rows are left out of the display; `data` still holds them.
        if (rows >= rewardRows.size()) continue;
        SceneObject* line = rewardRows[rows++].Get();
        if (!line) continue;
        line->SetActive(true);
        // The child names must match those given in Build, as the lookup's result is used
        // directly.
        if (auto* icon = line->FindChild("Icon")->GetComponent<UiImage>()) icon->sprite = RewardSprite(reward.type);
        if (auto* count = line->FindChild("Count")->GetComponent<UiText>())
            count->text = reward.type == RewardType::Cosmetic ? "x1" : "x" + std::to_string(reward.value);
    }
    // Rows filled by an earlier, longer pack would otherwise stay visible.
    for (size_t i = rows; i < rewardRows.size(); ++i)
        if (SceneObject* line = rewardRows[i].Get()) line->SetActive(false);
    if (SceneObject* o = cosmeticObj.Get()) o->SetActive(cosmeticShown);
    // Without a cosmetic the rows take its place on the left.
    const float left = cosmeticShown ? 240.0f : 30.0f;
    // The columns stand at x 240 and 490 beside a cosmetic, or at 30 and 280 without one.
    for (size_t i = 0; i < rewardRows.size(); ++i)
        if (SceneObject* line = rewardRows[i].Get())
            if (auto* rect = line->GetComponent<UiRect>())
                rect->anchoredPosition.x = left + 250.0f * static_cast<float>(i % 2);
    BindBuy();
}

}  // namespace paw::game
