// The collection screen: the sorted list and the worn slots, the detail panel's texts and buttons,
// the merge picker, the statistics panel's layout, and the tutorial's way through it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/config/CosmeticIncomeQuality.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/ui/CosmeticUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

using R = CosmeticRarity;

// Own writes the player's items straight into the save data, so each test chooses its collection
// freely and then opens the screen or the merge picker through the UI. Item takes kinds from the
// game's table and Row takes the income figures, which keeps the expected numbers tied to the
// tables. Start has to come first, since the other helpers work on the running game. Tiles are
// looked up by item Id because the list is sorted and refilled while the screen is used.
class CosmeticUITest : public ScreenTestGame {
protected:
    /// A game on stage 4 past the tutorial with `diamonds`.
    CosmeticUI* Start(int32_t diamonds = 0) {
        GameData save = SaveWithProducts(4, {}, 1);
        save.TutorialStep = 1023;
        save.Diamond = diamonds;
        // Gives null when the game does not start, and also when the screen is of another type, so
        // every caller asserts on the result.
        if (!StartWithScreens(save)) return nullptr;
        return dynamic_cast<CosmeticUI*>(ui->cosmeticUI.Get());
    }
    /// The player owns `items` (given Ids 1, 2, …) and wears the hat `wornHat`.
    static void Own(std::vector<CosmeticData> items, int32_t wornHat = 0) {
        // Overwrites any Id the items had. Ids begin at 1, which leaves 0 free to mean that
        // nothing is worn.
        for (size_t i = 0; i < items.size(); ++i) items[i].Id = static_cast<int32_t>(i) + 1;
        Data().CosmeticData.Cosmetics = items;
        Data().CosmeticData.HatEquiped = wornHat;
        // Set one past the highest Id given out: four items make it 5.
        Data().CosmeticIndex = static_cast<int32_t>(items.size()) + 1;
        // The lists were changed behind the manager's back, so it has to recompute what the worn
        // items give. A test that changes a worn slot by hand must call this again.
        CosmeticManager::Instance()->LoadCosmeticAttributes();
    }
    /// The first kind of the table of `type`, as an item.
    static CosmeticData Item(R rarity, int32_t level = 1, int32_t quality = 0, CosmeticType type = CosmeticType::Hat,
                             int skip = 0) {
        for (const CosmeticConfigData& kind : LocalDataManager::Existing()->CosmeticConfig()->dataList)
            if (kind.type == type && skip-- == 0) {
                CosmeticData item(kind.id, rarity, quality);
                item.Level = level;
                return item;
            }
        // Marks the test as failed and hands back a default item, because a fatal check cannot be
        // used in a function that returns a value.
        ADD_FAILURE() << "no kind of that type in the table";
        return {};
    }
    /// The Ids the shown list tiles hold, in order.
    static std::vector<int32_t> Listed(const CosmeticUI& screen) {
        std::vector<int32_t> ids;
        // Tiles are kept for reuse, so hidden ones may still hold items of a longer list and have
        // to be passed over.
        for (const auto& tile : screen.items)
            if (tile && tile->object().activeSelf()) ids.push_back(tile->data.Id);
        return ids;
    }
    static CosmeticItemUI& Tile(const CosmeticUI& screen, int32_t id) {
        for (const auto& tile : screen.items)
            if (tile && tile->object().activeSelf() && tile->data.Id == id) return *tile;
        // A reference cannot be null, so a missing tile is reported by throwing, which the test
        // framework counts as a failure.
        throw std::runtime_error("no tile shows the item");
    }
    // Dereferences the row without a check, so it may be asked only for a rarity and quality the
    // table has.
    static const CosmeticIncomeQuality& Row(R rarity, int32_t quality = 0) {
        return *CosmeticManager::IncomeQuality(rarity, quality);
    }
};

TEST_F(CosmeticUITest, TheListSortsByLevelQualityAndRarityAndKeepsWornItemsInTheirSlots) {
    // Levels 3, 1, 3 with rarities Rare, Epic, Common; a fourth item is worn.
    CosmeticUI* screen = Start();
    ASSERT_NE(screen, nullptr);
    // The items get Ids 1 to 4 in this order. Level comes first, so Rare (1) and Common (3) at
    // level 3 stand before the Epic (2) at level 1; between equal levels the rarer one leads. The
    // list therefore reads 1, 3, 2.
    Own({Item(R::Rare, 3), Item(R::Epic, 1), Item(R::Common, 3), Item(R::Uncommon, 2)}, 4);
    ui->OpenCosmetic(false);
    ASSERT_TRUE(screen->IsShown());
    EXPECT_EQ(Listed(*screen), (std::vector<int32_t>{1, 3, 2})) << "the worn item is in its slot, not the list";
    EXPECT_EQ(screen->items[0]->object().name(), "CosmeticItem_0");
    EXPECT_EQ(screen->items[2]->object().name(), "CosmeticItem_2");
    EXPECT_TRUE(screen->hatEquipItem->object().activeSelf());
    EXPECT_EQ(screen->hatEquipItem->data.Id, 4);
    EXPECT_FALSE(screen->clothEquipItem->object().activeSelf());
    // Only the worn item counts towards the total. The Uncommon hat is at level 2, which is the
    // base value plus one level's step.
    EXPECT_EQ(screen->incomeTotalText->text,
              CosmeticUI::IncomePercent(Row(R::Uncommon).base_value + Row(R::Uncommon).levelup_value));
    EXPECT_TRUE(screen->mergeBtn->object().activeSelf());

    screen->OpenPopup(true);
    // The worn item takes its sorted place: at level 2 it stands between the items of level 3 and
    // the one of level 1.
    EXPECT_EQ(Listed(*screen), (std::vector<int32_t>{1, 3, 4, 2})) << "the merge picker lists worn items too";
    EXPECT_TRUE(Tile(*screen, 4).equippedObj->activeSelf());
    EXPECT_FALSE(Tile(*screen, 1).equippedObj->activeSelf());
    EXPECT_FALSE(screen->mergeBtn->object().activeSelf());
    EXPECT_EQ(screen->titleText->text, "Merge");

    // Back leaves the merge picker for the collection, then closes it.
    Press(screen->backBtn.Get());
    EXPECT_FALSE(screen->isOnMerge);
    EXPECT_TRUE(screen->IsShown());
    Press(screen->backBtn.Get());
    EXPECT_FALSE(screen->IsShown());
}

TEST_F(CosmeticUITest, TheDetailPanelDescribesTheItem) {
    // A game is needed before the cases are built, since the items and the highest level are read
    // from its tables. Each case then starts its own.
    ASSERT_NE(Start(), nullptr);
    const int32_t epicTop = Row(R::Epic, 2).max_level;
    struct Case {
        CosmeticData item;
        std::string rarity;
        int dots;
        bool canLevel;
    };
    // The "+" is added only for a quality above 0. The last row is at the row's highest level,
    // where the price gives way to "MAX" and the button and its coin are switched off.
    const Case cases[] = {
        {Item(R::Epic, 3, 2), "Epic+2", 2, true},
        {Item(R::Epic, 3, 0), "Epic", 0, true},
        {Item(R::Epic, epicTop, 2), "Epic+2", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity + (c.canLevel ? "" : " at the top level"));
        // Comes with ample diamonds, so only the highest level can be what disables the level
        // button.
        CosmeticUI* screen = Start(1000);
        ASSERT_NE(screen, nullptr);
        Own({c.item});
        ui->OpenCosmetic(false);
        Click(screen->items[0]->object());
        ASSERT_TRUE(screen->infoObj->activeSelf()) << "a press on the tile opens its panel";
        EXPECT_EQ(screen->rarityText->text, c.rarity);
        int dots = 0;
        for (const auto& dot : screen->dots) dots += dot->activeSelf() ? 1 : 0;
        EXPECT_EQ(dots, c.dots);
        const CosmeticIncomeQuality& row = Row(c.item.Rarity, c.item.QualityLevel);
        EXPECT_EQ(screen->levelText->text, fmt::format("Lv.{}/{}", c.item.Level, row.max_level));
        // Level 1 has the plain base value and each further level adds one step, so level 3 is the
        // base plus two steps.
        EXPECT_EQ(screen->revenueText->text,
                  CosmeticUI::IncomePercent(row.base_value + row.levelup_value * (c.item.Level - 1)));
        // The price of the next level grows with the current one: at level 3 it is three times the
        // row's cost.
        EXPECT_EQ(screen->levelUpCostText->text,
                  c.canLevel ? std::to_string(row.levelup_cost * c.item.Level) : std::string("MAX"));
        EXPECT_EQ(screen->levelUpBtn->interactable(), c.canLevel);
        EXPECT_EQ(screen->levelUpCoinObj->activeSelf(), c.canLevel);
        // Rare and Epic abilities are open to an Epic item; Legendary and Mystic are locked.
        ASSERT_EQ(screen->abilities.size(), 4u);
        EXPECT_FALSE(screen->abilities[1]->lockObj->activeSelf());
        EXPECT_TRUE(screen->abilities[2]->lockObj->activeSelf());
        EXPECT_TRUE(screen->equipBtn->object().activeSelf());
        EXPECT_FALSE(screen->unEquipBtn->object().activeSelf());
    }
}

TEST_F(CosmeticUITest, ThePanelsButtonsWearLevelResetAndTakeOff) {
    CosmeticUI* screen = Start(500);
    ASSERT_NE(screen, nullptr);
    Own({Item(R::Rare, 1), Item(R::Common, 1)});
    ui->OpenCosmetic(false);
    Click(Tile(*screen, 1).object());
    const int32_t cost = Row(R::Rare).levelup_cost;
    Press(screen->levelUpBtn.Get());
    // The second press has to work from the raised level: the first costs one unit and the second
    // two. A panel holding an old copy of the item would charge one unit again.
    Press(screen->levelUpBtn.Get());
    EXPECT_EQ(Data().CosmeticData.Cosmetics[0].Level, 3);
    EXPECT_EQ(Data().Diamond, 500 - cost - 2 * cost);
    EXPECT_EQ(screen->levelText->text, fmt::format("Lv.3/{}", Row(R::Rare).max_level)) << "the panel is redrawn";
    EXPECT_EQ(Tile(*screen, 1).levelText->text, "Lv.3") << "and so is its tile";
    EXPECT_TRUE(screen->resetBtn->interactable());
    // Gives back what both levels cost, three units in all, so the diamonds return to the starting
    // 500.
    Press(screen->resetBtn.Get());
    EXPECT_EQ(Data().CosmeticData.Cosmetics[0].Level, 1);
    EXPECT_EQ(Data().Diamond, 500) << "a reset gives the levels' diamonds back";
    EXPECT_FALSE(screen->resetBtn->interactable()) << "nothing to give back at level 1";

    Press(screen->equipBtn.Get());
    EXPECT_EQ(Data().CosmeticData.HatEquiped, 1);
    EXPECT_FALSE(screen->infoObj->activeSelf()) << "the collection is shown again";
    // Once worn, the item leaves the list for its slot, and only item 2 is still listed.
    EXPECT_EQ(Listed(*screen), std::vector<int32_t>{2});
    EXPECT_EQ(screen->hatEquipItem->data.Id, 1);
    // The item is back at level 1 after the reset, so the total is the plain base value.
    EXPECT_EQ(screen->incomeTotalText->text, CosmeticUI::IncomePercent(Row(R::Rare).base_value));

    // A worn item is not in the list, so its slot is the way back to its panel. The panel now
    // offers taking off.
    Click(screen->hatEquipItem->object());
    ASSERT_TRUE(screen->infoObj->activeSelf());
    EXPECT_TRUE(screen->unEquipBtn->object().activeSelf());
    Press(screen->unEquipBtn.Get());
    EXPECT_EQ(Data().CosmeticData.HatEquiped, 0);
    EXPECT_FALSE(screen->hatEquipItem->object().activeSelf());
    EXPECT_EQ(Listed(*screen).size(), 2u);
}

TEST_F(CosmeticUITest, TheMergePickerOffersOnlyIdenticalItemsAndTakesTwo) {
    // Three identical Commons, one of the same kind at another rarity, one of another kind.
    CosmeticUI* screen = Start();
    ASSERT_NE(screen, nullptr);
    // Ids 1, 2, 3 and 5 are alike. Item 4 differs only in rarity and item 6 is the second hat kind
    // of the table, so each of the two is refused for one reason alone.
    Own({Item(R::Common), Item(R::Common), Item(R::Common), Item(R::Rare), Item(R::Common),
         Item(R::Common, 1, 0, CosmeticType::Hat, 1)});
    ui->OpenCosmetic(false);
    Press(screen->mergeBtn.Get());
    ASSERT_TRUE(screen->isOnMerge);
    // The first press chooses the item to keep, and what may be pressed next depends on it.
    Click(Tile(*screen, 1).object());
    ASSERT_TRUE(screen->mergeSection->activeSelf());
    EXPECT_TRUE(Tile(*screen, 1).pickedObj->activeSelf()) << "the main item is marked";
    EXPECT_TRUE(Tile(*screen, 2).btn->interactable());
    EXPECT_FALSE(Tile(*screen, 4).btn->interactable()) << "another rarity";
    EXPECT_FALSE(Tile(*screen, 6).btn->interactable()) << "another kind";
    // The preview appears before any food is chosen, because the outcome follows from the main
    // item alone.
    EXPECT_EQ(screen->combineItem->data.Rarity, R::Uncommon) << "the preview";
    EXPECT_TRUE(screen->noAbility->activeSelf());
    EXPECT_EQ(screen->abilityText->text, "No Extra Ability");
    // Shows the income before and after the merge, both at level 1 and so both plain base values.
    EXPECT_EQ(screen->incomeText->text, CosmeticUI::IncomePercent(Row(R::Common).base_value) + " > " +
                                            CosmeticUI::IncomePercent(Row(R::Uncommon).base_value));
    // A main item alone is not enough: merging needs both food slots filled.
    EXPECT_FALSE(screen->combineBtn->interactable());

    Click(Tile(*screen, 2).object());
    Click(Tile(*screen, 3).object());
    // The slots fill in the order of the presses.
    EXPECT_EQ(screen->food1Data->Id, 2);
    EXPECT_EQ(screen->food2Data->Id, 3);
    EXPECT_TRUE(screen->combineBtn->interactable());
    // Item 5 would be a valid choice, so it is only the full slots that turn it away. Neither slot
    // may be overwritten and the tile must not be marked.
    Click(Tile(*screen, 5).object());
    EXPECT_EQ(screen->food2Data->Id, 3) << "a third food item while both slots are full changes nothing";
    EXPECT_FALSE(Tile(*screen, 5).pickedObj->activeSelf());

    // Pressing a food slot empties it and takes the mark off the list tile. One food item is then
    // missing, so merging is switched off again.
    Click(screen->food1Item->object());
    EXPECT_FALSE(screen->food1Data.has_value()) << "a picked food tile gives its item back";
    EXPECT_FALSE(Tile(*screen, 2).pickedObj->activeSelf());
    EXPECT_FALSE(screen->combineBtn->interactable());

    Click(screen->mainItem->object());
    EXPECT_FALSE(screen->mergeSection->activeSelf()) << "the main tile goes back to the picker";
    EXPECT_TRUE(screen->aboutMergeSection->activeSelf());
}

TEST_F(CosmeticUITest, TheItemToKeepIsThePressedOneThoughTheListIsRefilledUnderIt) {
    // An item of another type comes first in the picker; once a hat is chosen only hats are
    // listed, so the pressed tile shows another hat at once.
    CosmeticUI* screen = Start();
    ASSERT_NE(screen, nullptr);
    Own({Item(R::Common, 1, 0, CosmeticType::Clothes), Item(R::Common), Item(R::Common), Item(R::Common)});
    ui->OpenCosmetic(true);
    // Choosing the hat drops the clothes item from the list and the tiles move up, so the pressed
    // tile now shows item 3. The handler must keep the item it was pressed for; reading the tile
    // after the refill would choose the wrong one.
    Click(Tile(*screen, 2).object());
    ASSERT_TRUE(screen->mainData.has_value());
    EXPECT_EQ(screen->mainData->Id, 2);
    EXPECT_EQ(Listed(*screen), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_TRUE(Tile(*screen, 2).pickedObj->activeSelf());
}

TEST_F(CosmeticUITest, AMysticItemCannotBeMerged) {
    CosmeticUI* screen = Start();
    ASSERT_NE(screen, nullptr);
    Own({Item(R::Mystic), Item(R::Mystic), Item(R::Mystic)});
    ui->OpenCosmetic(true);
    // A Mystic item can still be chosen as the main one; it is the food items that are not
    // offered.
    Click(Tile(*screen, 1).object());
    ASSERT_TRUE(screen->mergeSection->activeSelf());
    EXPECT_FALSE(Tile(*screen, 2).btn->interactable());
    // The tiles are disabled, so the picks are made by direct calls. Even with two identical items
    // handed over, merging must stay off, so the rule does not rest on the disabled tiles alone.
    screen->SelectFoodCosmetic(Data().CosmeticData.Cosmetics[1]);
    screen->SelectFoodCosmetic(Data().CosmeticData.Cosmetics[2]);
    EXPECT_FALSE(screen->combineBtn->interactable());
}

TEST_F(CosmeticUITest, TheStatisticsPanelGrowsWithItsLines) {
    CosmeticUI* screen = Start();
    ASSERT_NE(screen, nullptr);
    Own({Item(R::Epic), Item(R::Rare, 1, 0, CosmeticType::Clothes)}, 1);
    // Own sets only the hat, so the clothes are put on by hand and the attributes have to be
    // loaded again before the panel reads them.
    Data().CosmeticData.ClothEquiped = 2;
    CosmeticManager::Instance()->LoadCosmeticAttributes();
    ui->OpenCosmetic(false);
    Press(screen->statInfoBtn.Get());
    ASSERT_TRUE(screen->statsInfoObj->activeSelf());
    const size_t n = CosmeticManager::Instance()->Abilities().size();
    // With fewer than two lines there would be no gap between lines, and the spacing part of the
    // height would go unchecked.
    ASSERT_GE(n, 2u);
    size_t shown = 0;
    // Only active lines count, since the panel may hold more than it needs.
    for (const auto& line : screen->statLines) shown += line->object().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, n);
    const float middle = screen->abilityBoxMiddle->GetComponent<UiRect>()->sizeDelta.y;
    // There is one gap fewer than there are lines: two lines take two line heights and one
    // spacing.
    EXPECT_FLOAT_EQ(middle,
                    screen->itemSize.y * static_cast<float>(n) + screen->statSpacing * static_cast<float>(n - 1));
    // Positions go down from the top of the box, so the bottom piece lies at minus the height of
    // everything above it.
    const UiRect& bottom = *screen->abilityBoxBottom->GetComponent<UiRect>();
    const float topHeight = screen->abilityBoxTop->GetComponent<UiRect>()->sizeDelta.y;
    EXPECT_FLOAT_EQ(bottom.anchoredPosition.y, -(topHeight + middle)) << "the bottom sits right under the lines";
    // The whole box is as high as its three pieces together, so it grows with the middle one.
    EXPECT_FLOAT_EQ(screen->abilityBox->GetComponent<UiRect>()->sizeDelta.y, topHeight + middle + bottom.sizeDelta.y);
    Press(screen->closeStatInfoBtn.Get());
    EXPECT_FALSE(screen->statsInfoObj->activeSelf());
}

}  // namespace
}  // namespace paw::game::test
