// The suitcase's information panel.
#include "game/ui/ChestInfoUI.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/config/CosmeticRarityRate.h"
#include "game/ui/StoreChestItem.h"
#include "game/ui/StoreUI.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Builds the chest panel once, hidden, and refills it for each chest shown. Build lays out the
// widgets, keeps Refs to them and wires the buttons, so it has to run before Show. Show copies the
// store row and the caller's action, turns the product id into a tier index and fills the parts
// from that index, the save and the store tables. Open hands the stored row to the stored action,
// then hides the panel.
constexpr const char* kRarities[] = {"Common", "Uncommon", "Rare", "Epic"};

// An id other than the two named here falls to tier 0, which Show presents as "Free" with no key
// or diamond icon. The number also indexes chestSprites and the store's rates, so both must keep
// this order.
size_t ChestIndex(const std::string& id) {
    if (id == Constants::IRON_BOX_ID) return 1;
    if (id == Constants::DIAMOND_BOX_ID) return 2;
    return 0;
}
}  // namespace

ChestInfoUI& ChestInfoUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "ChestInfo");
    auto* info = root.AddComponent<ChestInfoUI>();
    Ref<ChestInfoUI> self(info);
    // The Ref is tested at press time, so a press that comes after the component is gone does
    // nothing.
    auto hide = [self] {
        if (self) {
            if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
            self->Hide();
        }
    };
    UiDialog dialog = UiFactory::Dialog(root, {880, 1200}, {0, 0}, "", hide, hide);
    info->titleText = Ref<UiText>(dialog.title);
    info->closeBtn = Ref<UIButton>(dialog.close);
    SceneObject& panel = *dialog.panel;
    info->chestImg = Ref<UiImage>(&UiFactory::Picture(panel, "Picture", "", {{0.5f, 1.0f}, {0, -110}, {260, 260}}));
    info->chestImg->raycastTarget = false;
    SceneObject& cost = UiFactory::Node(panel, "Cost", {{0.5f, 1.0f}, {0, -390}, {400, 70}});
    info->keyIcon = Ref<UiImage>(&UiFactory::Picture(cost, "KeyIcon", "", {{0.0f, 0.5f}, {40, 0}, {64, 64}}));
    info->diamondIcon =
        Ref<UiImage>(&UiFactory::Picture(cost, "DiamondIcon", "icons/Diamond", {{0.0f, 0.5f}, {40, 0}, {64, 64}}));
    info->costText = Ref<UiText>(&UiFactory::Label(cost, "CostText", "", 46, {{0.5f, 0.5f}, {30, 0}, {260, 64}}));
    info->specialText = Ref<UiText>(
        &UiFactory::Label(panel, "Special", "", 32, {{0.5f, 1.0f}, {0, -470}, {800, 50}}, TextAlign::Center));
    // Each row is 72 high and sits 84 below the last, at -540, -624, -708 and -792, which leaves
    // gaps of 12. The count must match kRarities and the four thresholds in Show.
    for (size_t i = 0; i < 4; ++i) {
        SceneObject& row = UiFactory::Node(panel, fmt::format("Rate{}", i),
                                           {{0.5f, 1.0f}, {0, -540.0f - 84.0f * static_cast<float>(i)}, {640, 72}});
        UiFactory::Image(row, "ui/row").raycastTarget = false;
        UiFactory::Label(row, "Rarity", kRarities[i], 38, {{0.0f, 0.5f}, {30, 0}, {380, 56}}, TextAlign::Left);
        info->rateTexts.emplace_back(
            &UiFactory::Label(row, "Percent", "", 38, {{1.0f, 0.5f}, {-30, 0}, {180, 56}}, TextAlign::Right));
        info->rateRows.emplace_back(&row);
    }
    UIButton& open =
        UiFactory::MakeUIButton(panel, "OpenBtn", "btn_green", {{0.5f, 0.0f}, {0, 60}, {420, 130}}, "Open");
    info->openBtn = Ref<UIButton>(&open);
    open.AddListener(GameUtilities::Guarded([self] {
        if (self) self->Open();
    }));
    root.SetActive(false);
    return *info;
}

// Each chance is its threshold less the one before: 60, 90, 98, 100 gives 60, 30, 8 and 2. A
// threshold of 0 after a higher one gives a negative number, but Show hides that row.
std::vector<int> ChestInfoUI::RatePercents(const CosmeticRarityRate& rate) {
    return {rate.common, rate.uncommon - rate.common, rate.rare - rate.uncommon, rate.epic - rate.rare};
}

bool ChestInfoUI::IsShown() const { return object().activeSelf(); }

void ChestInfoUI::Hide() { object().SetActive(false); }

void ChestInfoUI::Show(const StoreConfigData& row, std::function<void(const StoreConfigData&)> open) {
    data = row;
    open_ = std::move(open);
    const GameManager* gm = GameManager::Existing();
    const GameData* save = gm ? &gm->GameDataTree() : nullptr;
    const size_t index = ChestIndex(row.product_id);
    if (UiText* t = titleText.Get()) t->text = row.name;
    if (UiImage* p = chestImg.Get()) p->sprite = index < chestSprites.size() ? chestSprites[index] : "";
    // Without a save the count stays 0, so tiers 1 and 2 fall back to the diamond price.
    const int keys = !save ? 0 : index == 1 ? save->IronKey : index == 2 ? save->DiamondKey : 0;
    if (UiImage* key = keyIcon.Get()) {
        key->object().SetActive(index != 0 && keys > 0);
        key->sprite = StoreItemUI::RewardSprite(index == 1 ? RewardType::IronKey : RewardType::DiamondKey);
    }
    // The key and diamond icons share one spot in the cost line; the tests on keys let at most one
    // of them show.
    if (UiImage* diamond = diamondIcon.Get()) diamond->object().SetActive(index != 0 && keys == 0);
    // With 3 keys in the save this reads "3/1": held, then needed.
    if (UiText* t = costText.Get())
        t->text = index == 0 ? "Free" : keys > 0 ? fmt::format("{}/1", keys) : row.cost_value;
    if (UiText* t = specialText.Get()) {
        t->object().SetActive(index == 2);
        const int opened = save ? save->DiamondCosmeticBoxOpen : 0;
        // fmt::runtime skips the compile-time check, so kEpicLine's placeholder must accept an
        // integer.
        t->text = fmt::format(fmt::runtime(StoreChestItem::kEpicLine), Constants::DIAMOND_COSMETIC_OPEN_EPIC - opened);
    }
    const LocalDataManager* tables = LocalDataManager::Existing();
    const StoreConfigDataList* store = tables ? tables->StoreConfig() : nullptr;
    // A default rate stands in when the tables are not loaded or hold no entry for this tier.
    const CosmeticRarityRate rate = store && index < store->rates.size() ? store->rates[index] : CosmeticRarityRate{};
    const std::vector<int> percents = RatePercents(rate);
    const int thresholds[] = {rate.common, rate.uncommon, rate.rare, rate.epic};
    for (size_t i = 0; i < rateRows.size(); ++i) {
        // The size test comes first and keeps i inside the four thresholds.
        if (SceneObject* r = rateRows[i].Get()) r->SetActive(i < percents.size() && thresholds[i] > 0);
        if (UiText* t = rateTexts[i].Get(); t && i < percents.size()) t->text = fmt::format("{}%", percents[i]);
    }
    object().SetActive(true);
    if (TutorialGate::Step() == StoreUI::kChestInfoStep) TutorialGate::Trigger(0.0f);
}

void ChestInfoUI::Open() {
    if (const UIButton* b = openBtn.Get()) TutorialGate::Release(&b->object());
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::UnlockStash);
    // The action gets a copy, so a change to data during the call does not alter the row it is
    // reading. With no action set, the press still closes the panel.
    const StoreConfigData row = data;
    if (open_) open_(row);
    Hide();
}

}  // namespace paw::game
