// The merge confirmation and the merge result: the refund asked about and handed on once, Cancel
// and the shade changing nothing, and what the result says of the new item by rarity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EnumNames.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/core/config/CosmeticIncomeQuality.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/ui/CosmeticMergeConfirm.h"
#include "game/ui/CosmeticMergeResult.h"
#include "game/ui/TierAbilityItemUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

using R = CosmeticRarity;

// Builds both panels straight onto the popup canvas, so the tests drive them with Show and button
// presses and need no collection screen. Items are made from the first kind in the game's table,
// and the expected names, abilities and pictures are read from the same tables, so the tests do
// not depend on the wording there. The panel pointers are borrowed from the scene and are set anew
// for each test.
class CosmeticMergePanelsTest : public ScreenTestGame {
protected:
    void SetUp() override {
        ScreenTestGame::SetUp();
        ASSERT_NE(StartWithScreens(SaveWithProducts(2, {}, 1)), nullptr);
        // The helpers and tests dereference the kind without a check of their own, so a missing or
        // empty table has to end the test here.
        ASSERT_TRUE(Kind());
        SceneObject& screen = ui->popupCanvas->object();  // stands in for the collection screen
        confirm = &CosmeticMergeConfirm::Build(screen);
        result = &CosmeticMergeResult::Build(screen);
    }
    /// The first kind of the game's table.
    static const CosmeticConfigData* Kind() {
        // Gives null when the tables do not exist, the cosmetic table is not loaded or its list is
        // empty.
        const LocalDataManager* tables = LocalDataManager::Existing();
        const CosmeticConfigDataList* list = tables ? tables->CosmeticConfig() : nullptr;
        return list && !list->dataList.empty() ? &list->dataList.front() : nullptr;
    }
    // Level and diamonds spent are set independently. The refund is taken from the spent amount,
    // so a test can choose it freely without working through the level costs.
    static CosmeticData Item(int32_t id, R rarity, int32_t quality, int32_t level, int32_t spent) {
        CosmeticData item(Kind()->id, rarity, quality);
        item.Id = id;
        item.Level = level;
        item.TotalUpgradeCost = spent;
        return item;
    }
    static const SpriteDataAssets& Pictures() { return *LocalDataManager::Existing()->SpriteDataAssets(); }
    // The dots all exist from the start and are switched on as needed, so the active ones are
    // counted and not the size of the list.
    static int ShownDots(const std::vector<Ref<SceneObject>>& dots) {
        int shown = 0;
        for (const auto& dot : dots) shown += dot->activeSelf() ? 1 : 0;
        return shown;
    }
    // A line is hidden through the text's parent, which takes its label along. The text itself is
    // still written while the line is hidden.
    static bool LineShown(const UiText& text) { return text.object().parent()->activeSelf(); }

    CosmeticMergeConfirm* confirm = nullptr;
    CosmeticMergeResult* result = nullptr;
};

// The refund is the sum of what was spent on all three items: 60 + 14 + 0 = 74. The main item's
// own levels count too, since the merged item starts again at level 1.
TEST_F(CosmeticMergePanelsTest, ConfirmAsksWithTheLevelsRefundAndHandsItOnOnce) {
    const CosmeticData main = Item(1, R::Epic, 1, 4, 60), food1 = Item(2, R::Epic, 1, 2, 14),
                       food2 = Item(3, R::Epic, 1, 1, 0);
    // The preview depends on the main item alone: Epic at quality 1 becomes Epic at quality 2,
    // written "Epic+2".
    const CosmeticData merged = CosmeticManager::GetMergeCosmetic(main);
    // The answers are collected in a list, so a second call would show up even if it brought the
    // same amount.
    std::vector<int32_t> refunds;
    confirm->Show(main, food1, food2, merged, [&](int32_t refund) { refunds.push_back(refund); });

    ASSERT_TRUE(confirm->IsShown());
    EXPECT_EQ(confirm->object().name(), "CosmeticMergeConfirm");
    EXPECT_EQ(confirm->resetValue, 74);
    EXPECT_EQ(confirm->txtRefund->text, "74");
    EXPECT_TRUE(LineShown(*confirm->txtRefund));
    EXPECT_EQ(confirm->txtResultRarity->text, "Epic+2");
    // The result tile reads "Lv.1" although the main item is at level 4, which is why there are
    // levels to refund.
    const std::pair<CosmeticItemUI*, const char*> tiles[] = {{confirm->mainCosmeticItem.Get(), "Lv.4"},
                                                             {confirm->foodCosmetic1Item.Get(), "Lv.2"},
                                                             {confirm->foodCosmetic2Item.Get(), "Lv.1"},
                                                             {confirm->resultCosmeticItem.Get(), "Lv.1"}};
    for (const auto& [tile, level] : tiles) {
        EXPECT_EQ(tile->levelText->text, level);
        EXPECT_FALSE(tile->btn->interactable()) << level << ": the tiles are only shown";
    }
    EXPECT_EQ(confirm->resultCosmeticItem->data, merged);

    EXPECT_EQ(confirm->btnConfirm->object().name(), "ConfirmBtn");
    Press(confirm->btnConfirm.Get());
    EXPECT_EQ(refunds, std::vector<int32_t>{74});
    EXPECT_FALSE(confirm->IsShown());
    // Shows the panel again without a new Show, so no new question has been asked. The second
    // press must find the callback already used up; otherwise one merge could be carried out
    // twice.
    confirm->object().SetActive(true);
    Press(confirm->btnConfirm.Get());
    EXPECT_EQ(refunds.size(), 1u) << "an answered question is not answered again";
}

TEST_F(CosmeticMergePanelsTest, CancelAndTheShadeCloseTheConfirmWithoutMerging) {
    const CosmeticData item = Item(1, R::Common, 0, 1, 0);
    int merges = 0;
    // Show is called in each round because the round before has closed the panel. The same
    // callback is passed both times, so one counter covers both ways out.
    for (bool byShade : {false, true}) {
        SCOPED_TRACE(byShade ? "the shade" : "Cancel");
        confirm->Show(item, item, item, CosmeticManager::GetMergeCosmetic(item), [&](int32_t) { ++merges; });
        EXPECT_EQ(confirm->txtRefund->text, "0");
        EXPECT_FALSE(LineShown(*confirm->txtRefund)) << "nothing to give back, nothing said";
        if (byShade)
            Press(confirm->object().FindInChildren("Background")->GetComponent<Button>());
        else
            Press(confirm->btnCancel.Get());
        EXPECT_FALSE(confirm->IsShown());
    }
    EXPECT_EQ(merges, 0);
}

TEST_F(CosmeticMergePanelsTest, ResultShowsTheNewItemsRarityQualityIncomeAndTierAbility) {
    const CosmeticConfigData& kind = *Kind();
    struct Case {
        R rarity;
        int32_t quality;
        int dots;
        // Points into the kind's table row, so the expected text follows the table. Common has no
        // ability of its own and takes null.
        const CosmeticAbilityConfigData* ability;  // null: no ability block
        int32_t refund;
    } cases[] = {
        {R::Common, 0, 0, nullptr, 0},
        {R::Rare, 0, 0, &kind.rare_ability, 35},
        {R::Epic, 2, 2, &kind.epic_ability, 0},
        {R::Mystic, 0, 0, &kind.mystic_ability, 1200},
    };
    // The panel is not closed between the cases, so each Show has to undo the one before: the
    // refund line of the Rare case must go for the Epic one, and the two Epic dots must go for the
    // Mystic one.
    for (const Case& c : cases) {
        const std::string rarity = EnumName(c.rarity);
        SCOPED_TRACE(rarity);
        result->Show(Item(9, c.rarity, c.quality, 1, 0), c.refund);
        ASSERT_TRUE(result->IsShown());
        const Color colour = Pictures().GetCosmeticRarityColor(c.rarity);
        EXPECT_EQ(result->txtRarity->text, rarity);
        EXPECT_EQ(result->txtRarity->color, colour);
        // The second argument chooses among a rarity's pictures: 2 for the box, 0 for the icon
        // and, further down, 1 for the ability.
        EXPECT_EQ(result->imgRarityBox->sprite, Pictures().GetCosmeticRaritySprite(c.rarity, 2));
        EXPECT_EQ(result->imgRarityIcon->sprite, Pictures().GetCosmeticRaritySprite(c.rarity, 0));
        EXPECT_EQ(result->txtName->text, kind.name);
        EXPECT_FALSE(result->imgIcon->sprite.empty());
        EXPECT_EQ(result->txtLevel->text, "Lv.1");
        EXPECT_EQ(ShownDots(result->dots), c.dots);
        EXPECT_EQ(result->imgQuality->object().activeSelf(), c.quality > 0);
        // The amount is written even when it is 0; only the visibility of the line depends on it
        // being above 0.
        EXPECT_EQ(result->txtRefund->text, std::to_string(c.refund));
        EXPECT_EQ(LineShown(*result->txtRefund), c.refund > 0);

        // The income at level 1, as a percentage of the row's base value.
        const CosmeticIncomeQuality* row = CosmeticManager::IncomeQuality(c.rarity, c.quality);
        ASSERT_NE(row, nullptr);
        const std::string& revenue = result->txtRevenue->text;
        ASSERT_TRUE(revenue.ends_with('%')) << revenue;
        // The base value is a fraction and the text a percentage, so 0.05 would read as 5%. The
        // sign is cut off before parsing, and the tolerance of 0.05 leaves room for rounding to
        // one decimal.
        EXPECT_NEAR(std::stod(revenue.substr(0, revenue.size() - 1)), row->base_value * 100.0, 0.05);

        EXPECT_EQ(result->newAbilObj->activeSelf(), c.ability != nullptr);
        if (c.ability) {
            EXPECT_EQ(result->txtNewAbil->text, TierAbilityItemUI::AbilityText(*c.ability));
            EXPECT_EQ(result->txtNewAbil->color, colour);
            EXPECT_EQ(result->imgNewAbil->sprite, Pictures().GetCosmeticRaritySprite(c.rarity, 1));
        }
    }
    EXPECT_EQ(result->closeBtn->object().name(), "CloseBtn");
    Press(result->closeBtn.Get());
    EXPECT_FALSE(result->IsShown());
}

TEST_F(CosmeticMergePanelsTest, AResultOfAKindMissingFromTheTableShowsWhatItCanAndSaysSoOnce) {
    // Has to exist before the first Show, so that the reports of both calls are caught.
    LogCapture log;
    CosmeticData unknown = Item(9, R::Epic, 1, 1, 0);
    // Only the kind's id is replaced. Rarity, quality and refund do not need the table, so they
    // are still shown: "Epic", one dot and 12.
    unknown.CosmeticId = 9999;
    // Shown twice with the same id, because the report must come once per unknown kind and not
    // once per Show.
    for (int shown = 0; shown < 2; ++shown) result->Show(unknown, 12);
    EXPECT_TRUE(result->IsShown());
    EXPECT_EQ(result->txtRarity->text, "Epic");
    EXPECT_EQ(result->txtName->text, "");
    EXPECT_EQ(result->imgIcon->sprite, "");
    EXPECT_FALSE(result->newAbilObj->activeSelf()) << "no kind, no ability to name";
    EXPECT_EQ(ShownDots(result->dots), 1);
    EXPECT_EQ(result->txtRefund->text, "12");
    int reports = 0;
    // Counts only the lines that name the id, so unrelated log output cannot upset the result.
    for (const std::string& line : log.Lines()) reports += line.find("9999") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);

    // The shade closes the panel as Continue does.
    Press(result->object().FindInChildren("Background")->GetComponent<Button>());
    EXPECT_FALSE(result->IsShown());
}

}  // namespace
}  // namespace paw::game::test
