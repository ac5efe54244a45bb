// The collection screen: its two modes, the list and the merge picker.
#include "game/ui/CosmeticUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiLayoutRebuilder.h"
#include "engine/ui/UiScrollView.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/SpriteDataAssets.h"
#include "game/core/config/CosmeticConfigData.h"
#include "game/core/config/CosmeticIncomeQuality.h"
#include "game/core/data/GameData.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {

// Runs the collection screen: browsing what is not worn, or choosing one main item and two foods
// to merge. OpenPopup resets everything for a mode, and a press on a tile then opens the item's
// info or makes it the main item. Choosing a main item refills the same list with items of its
// type, whose presses go to SelectFoodCosmetic. The chosen items are held as copies in mainData,
// food1Data and food2Data, and the combine button follows from them. Owned items are read through
// this helper, which gives null while no game manager exists.
const PlayerCosmeticData* Collection() {
    const GameManager* gm = GameManager::Existing();
    return gm ? &gm->GameDataTree().CosmeticData : nullptr;
}

}  // namespace

std::string CosmeticUI::IncomePercent(double fraction) {
    return fmt::format("+{}%", static_cast<long long>(std::nearbyint(fraction * 100.0)));
}

// Highest level first, then quality, then rarity: a level 3 Common comes before a level 2 Mystic.
// Items equal in all three keep their order in the collection, so the list does not shuffle
// between openings. The list is taken by value, so the caller's own stays as it was.
std::vector<CosmeticData> CosmeticUI::SortedItems(std::vector<CosmeticData> owned) {
    std::stable_sort(owned.begin(), owned.end(), [](const CosmeticData& a, const CosmeticData& b) {
        if (a.Level != b.Level) return a.Level > b.Level;
        if (a.QualityLevel != b.QualityLevel) return a.QualityLevel > b.QualityLevel;
        return a.Rarity > b.Rarity;
    });
    return owned;
}

// Gives a copy, so the result stays valid when the collection changes; empty when the id is not
// owned or there is no game manager.
std::optional<CosmeticData> CosmeticUI::Owned(int32_t id) {
    const PlayerCosmeticData* cosmetics = Collection();
    const CosmeticData* item = cosmetics ? cosmetics->Find(id) : nullptr;
    return item ? std::optional<CosmeticData>(*item) : std::nullopt;
}

bool CosmeticUI::IsEquipped(int32_t id) {
    const PlayerCosmeticData* c = Collection();
    return c && c->IsWorn(id);
}

// Also the way back from a half-made merge: pressing the main item again calls this with true,
// which drops all the choices.
void CosmeticUI::OpenPopup(bool onMerge) {
    isOnMerge = onMerge;
    ShowScreen();
    UiFactory::Show(popupObj, true);
    UiFactory::Show(equipSection, !onMerge);
    UiFactory::Show(aboutMergeSection, onMerge);
    UiFactory::Show(mergeSection, false);
    UiFactory::Show(infoObj, false);
    // The old choices must go before the list is shown, or a food picked earlier could count
    // towards the next merge.
    cosmeticData.reset();
    mainData.reset();
    food1Data.reset();
    food2Data.reset();
    if (UIButton* b = mergeBtn.Get()) b->object().SetActive(!onMerge);
    if (UIButton* b = mergeInfoBtn.Get()) b->object().SetActive(onMerge);

    ShowSlot(hatEquipItem, CosmeticType::Hat);
    ShowSlot(clothEquipItem, CosmeticType::Clothes);
    ShowSlot(utensilEquipItem, CosmeticType::Utensil);
    UpdateIncomeTotalText();

    const PlayerCosmeticData* cosmetics = Collection();
    std::vector<CosmeticData> shown = SortedItems(cosmetics ? cosmetics->Cosmetics : std::vector<CosmeticData>{});
    // Worn items already show in the three slots above, so the closet leaves them out. The merge
    // list keeps them and marks them as worn instead.
    if (!onMerge) std::erase_if(shown, [](const CosmeticData& item) { return IsEquipped(item.Id); });
    Ref<CosmeticUI> self(this);
    FillList(shown, [self, onMerge](CosmeticItemUI& tile, const CosmeticData& item) {
        tile.SetData(
            item, onMerge && IsEquipped(item.Id),
            [self](const CosmeticData& d) {
                if (self) self->OnCosmeticHandle(d);
            },
            true, true);
        // The tiles are shared with the food list, which may have left this one dimmed.
        tile.SetDimmed(false);
    });
    // After FillList, which has already laid the list out again at its new length.
    if (UiScrollView* scroll = scrollView.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (UiText* title = titleText.Get()) title->text = onMerge ? "Merge" : "Closet";
    if (UiText* empty = emptyListText.Get()) {
        // The text is set even when the list has items, but it is hidden then. An empty closet has
        // two causes: owning three items and wearing all three gives the "worn" message, owning
        // none the last one.
        empty->object().SetActive(shown.empty());
        if (onMerge)
            empty->text = "No items to merge yet. Suitcases in the store hold hats, clothes and utensils.";
        else if (cosmetics && !cosmetics->Cosmetics.empty())
            empty->text = "Everything you own is worn. Suitcases in the store hold more.";
        else
            empty->text = "No items yet. Suitcases in the store hold hats, clothes and utensils.";
    }
    // Waits until something is owned.
    if (TutorialGate::Step() == kFirstTileStep && cosmetics && !cosmetics->Cosmetics.empty())
        TutorialGate::Trigger(0.75f);
}

// An empty slot hides its tile. A worn id that is no longer in the collection counts as empty too,
// since Find then gives null.
void CosmeticUI::ShowSlot(const Ref<CosmeticItemUI>& slot, CosmeticType type) {
    GameManager* gm = GameManager::Existing();
    CosmeticItemUI* tile = slot.Get();
    if (!gm || !tile) return;
    PlayerCosmeticData& cosmetics = gm->gameData().CosmeticData;
    const int32_t* equippedId = GameUtilities::EquippedSlot(cosmetics, type);
    CosmeticData* equipped = equippedId ? cosmetics.Find(*equippedId) : nullptr;
    tile->object().SetActive(equipped != nullptr);
    if (equipped) {
        Ref<CosmeticUI> self(this);
        tile->SetData(
            *equipped, false,
            [self](const CosmeticData& d) {
                if (self) self->OnCosmeticHandle(d);
            },
            true, true);
    }
    GameUtilities::GetBestCosmetic(equipped, type);
}

void CosmeticUI::UpdateIncomeTotalText() {
    const CosmeticManager* manager = CosmeticManager::Existing();
    // Without a manager both labels read "+0%".
    const std::string text = IncomePercent(manager ? manager->TotalIncom() : 0.0);
    if (UiText* t = incomeTotalText.Get()) t->text = text;
    if (UiText* t = totalIncomeText.Get()) t->text = text;
}

// Grows the list until `index` exists: asking for 3 when only the template is there builds three
// more, CosmeticItem_1 to CosmeticItem_3. Needs `container`, which FillList checks first.
CosmeticItemUI& CosmeticUI::TileAt(size_t index) {
    // The first tile is the template; the others are made like it as the list grows.
    if (items.empty() && itemObj) items.emplace_back(itemObj->GetComponent<CosmeticItemUI>());
    while (items.size() <= index)
        items.emplace_back(
            &CosmeticItemUI::Build(*container, fmt::format("CosmeticItem_{}", items.size()), {0.5f, 0.5f}, {0, 0}));
    return *items[index];
}

// Tiles are reused and not destroyed, so `draw` has to set everything that may differ from the
// tile's last use, its press handler included.
void CosmeticUI::FillList(const std::vector<CosmeticData>& shown,
                          const std::function<void(CosmeticItemUI&, const CosmeticData&)>& draw) {
    if (!container) return;
    for (size_t i = 0; i < shown.size(); ++i) {
        CosmeticItemUI& tile = TileAt(i);
        tile.object().SetActive(true);
        draw(tile, shown[i]);
    }
    // With 12 tiles and 5 items, tiles 5 to 11 are hidden. They keep their old data, which is why
    // ListTileOf skips inactive tiles.
    for (size_t i = shown.size(); i < items.size(); ++i)
        if (CosmeticItemUI* tile = items[i].Get()) tile->object().SetActive(false);
    UiLayoutRebuilder::ForceRebuild(*container);
}

// Null when the item is not in the current list; callers test for it before marking the tile.
CosmeticItemUI* CosmeticUI::ListTileOf(int32_t id) {
    for (const auto& entry : items)
        if (CosmeticItemUI* tile = entry.Get(); tile && tile->object().activeSelf() && tile->data.Id == id) return tile;
    return nullptr;
}

// Reads the mode at the time of the press, so one handler serves the slots and both lists that
// OpenPopup fills.
void CosmeticUI::OnCosmeticHandle(const CosmeticData& data) {
    if (!isOnMerge) return ShowInfo(data);
    ChooseMainItem(data);
}

// Turns the merge list into the food list for `data`. A kind missing from the table leaves that
// list empty, as its type is unknown.
void CosmeticUI::ChooseMainItem(const CosmeticData& data) {
    const CosmeticConfigData* kind = GameUtilities::CosmeticRow(data.CosmeticId);
    std::vector<CosmeticData> sameType;
    if (kind)
        for (const CosmeticData* item : GameUtilities::FilterCosmeticSameType(kind->type)) sameType.push_back(*item);
    // A Mystic item tops the ladder: nothing can be merged into it.
    const bool mergeable = data.Rarity != CosmeticRarity::Mystic;
    Ref<CosmeticUI> self(this);
    FillList(SortedItems(sameType), [self, data, mergeable](CosmeticItemUI& tile, const CosmeticData& item) {
        const bool isMain = item.Id == data.Id;
        // The main item stays pressable even at Mystic, because pressing it is how the choice is
        // undone. Other items need the same step as the main one.
        const bool pressable = isMain || (mergeable && item.SameStep(data));
        tile.SetData(
            item, IsEquipped(item.Id),
            [self](const CosmeticData& d) {
                if (self) self->SelectFoodCosmetic(d);
            },
            pressable, true);
        // Set for every tile, true or false, so marks from an earlier main item do not linger.
        tile.SetPicked(isMain);
        tile.SetDimmed(!pressable);
    });
    if (UiScrollView* scroll = scrollView.Get()) scroll->SetVerticalNormalizedPosition(1.0f);

    UiFactory::Show(equipSection, false);
    UiFactory::Show(aboutMergeSection, false);
    UiFactory::Show(mergeSection, true);
    // Has to be set before RefreshCombineButton below, which reads it along with the two foods.
    mainData = data;
    food1Data.reset();
    food2Data.reset();
    if (CosmeticItemUI* tile = mainItem.Get())
        tile->SetData(
            data, false,
            [self](const CosmeticData&) {
                if (self) self->OpenPopup(true);
            },
            true, true);
    // Until foods are chosen, their places show the main item with no handler, as a hint of what
    // belongs there.
    for (CosmeticItemUI* food : {food1Item.Get(), food2Item.Get()})
        if (food) food->SetData(data, false, nullptr, false, false);
    ShowMergePreview(data);
    RefreshCombineButton();
}

// Fills the preview only; the collection is not changed here. The incomes compared are base values
// for rarity and quality, without the item's level.
void CosmeticUI::ShowMergePreview(const CosmeticData& main) {
    const CosmeticData preview = CosmeticManager::GetMergeCosmetic(main);
    if (CosmeticItemUI* tile = combineItem.Get()) tile->SetData(preview, false, nullptr, false, true);
    const CosmeticConfigData* kind = GameUtilities::CosmeticRow(main.CosmeticId);
    if (UiText* t = combineNameText.Get()) t->text = kind ? kind->name : std::string();

    auto baseOf = [](const CosmeticData& item) {
        const CosmeticIncomeQuality* row = CosmeticManager::IncomeQuality(item.Rarity, item.QualityLevel);
        return row ? static_cast<double>(row->base_value) : 0.0;
    };
    if (UiText* t = incomeText.Get()) t->text = IncomePercent(baseOf(main)) + " > " + IncomePercent(baseOf(preview));

    using R = CosmeticRarity;
    // The block follows the rarity after the merge, not the main item's own: up to Uncommon there
    // is no ability, and from Rare on each rarity has its own block.
    UiFactory::Show(noAbility, preview.Rarity <= R::Uncommon);
    UiFactory::Show(rareAbility, preview.Rarity == R::Rare);
    UiFactory::Show(epicAbility, preview.Rarity == R::Epic);
    UiFactory::Show(legendAbility, preview.Rarity == R::Legendary);
    UiFactory::Show(mysticAbility, preview.Rarity == R::Mystic);
    UiText* text = abilityText.Get();
    if (!text) return;
    const SpriteDataAssets* pictures = GameUtilities::Pictures();
    auto colour = [pictures](R rarity) { return pictures ? pictures->GetCosmeticRarityColor(rarity) : UiColors::Ink; };
    // Nothing comes after Mystic, so this text takes the place of an ability and the lookup is
    // skipped.
    if (main.Rarity == R::Mystic) {
        text->text = "Mystic is the highest rarity: this item cannot be merged";
        text->color = colour(R::Mystic);
        return;
    }
    const CosmeticAbilityConfigData* ability = kind ? kind->TierAbility(preview.Rarity) : nullptr;
    text->text = ability ? TierAbilityItemUI::AbilityText(*ability) : std::string("No Extra Ability");
    // With no ability the text takes the Common colour, so it does not look like a gain.
    text->color = colour(ability ? preview.Rarity : R::Common);
}

// Works as a switch: pressing a chosen food gives it back, pressing another fills a free place,
// and with both places taken a third is ignored.
void CosmeticUI::SelectFoodCosmetic(const CosmeticData& food) {
    if (!mainData) return;
    if (food.Id == mainData->Id) return OpenPopup(true);
    Ref<CosmeticUI> self(this);
    // Clears the mark in the list and puts the main item's hint back. The slot is emptied last,
    // because its id is needed to find the tile.
    auto giveBack = [this](std::optional<CosmeticData>& slot, const Ref<CosmeticItemUI>& tile) {
        if (CosmeticItemUI* listed = ListTileOf(slot->Id)) listed->SetPicked(false);
        if (CosmeticItemUI* t = tile.Get()) t->SetData(*mainData, false, nullptr, false, false);
        slot.reset();
    };
    if (food1Data && food1Data->Id == food.Id) {
        giveBack(food1Data, food1Item);
    } else if (food2Data && food2Data->Id == food.Id) {
        giveBack(food2Data, food2Item);
    } else if (!food1Data || !food2Data) {
        // The first free place is used. After A and B are chosen and A is given back, C goes into
        // food1 while B stays in food2.
        std::optional<CosmeticData>& slot = food1Data ? food2Data : food1Data;
        slot = food;
        // Compares addresses, not items, to find the tile that belongs to the place just filled.
        // Pressing that tile sends its item through this method again, which gives it back.
        if (CosmeticItemUI* t = (&slot == &food1Data ? food1Item : food2Item).Get())
            t->SetData(
                food, false,
                [self](const CosmeticData& d) {
                    if (self) self->SelectFoodCosmetic(d);
                },
                true, true);
        if (CosmeticItemUI* listed = ListTileOf(food.Id)) listed->SetPicked(true);
    }
    RefreshCombineButton();
}

// Needs both foods and a main item below Mystic. It must run after each change to the choices, as
// the button does not follow them by itself.
void CosmeticUI::RefreshCombineButton() {
    const bool ready = mainData && mainData->Rarity != CosmeticRarity::Mystic && food1Data && food2Data;
    if (UIButton* b = combineBtn.Get()) b->SetInteractable(ready);
}

// Leaves the merge mode first, dropping any choices, and hides the screen only from the closet.
void CosmeticUI::Back() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    if (isOnMerge) return OpenPopup(false);
    Hide();
}

}  // namespace paw::game
