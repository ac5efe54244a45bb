// The boosts screen: what a row says in each state, the values as written, the purchase order and
// the counters and buff texts that follow a purchase, and the tutorial's cue.
#include <gtest/gtest.h>

#include "game/meta/MerchandiseManager.h"
#include "game/ui/CommonUI.h"
#include "game/ui/MerchandiseItem.h"
#include "game/ui/MerchandiseUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

using M = MerchandiseType;

// Starts a stage 2 game with a chosen purse, so a test can fill or open the boosts screen and read
// its rows directly.
class MerchandiseUITest : public ScreenTestGame {
protected:
    // The default step 1023 raises no tutorial cue when the list opens, and the last test passes
    // 1013 to get one. A null result means the game did not start, so callers assert on it before
    // they use Screen().
    StageController* Start(int diamonds, int step = 1023) {
        GameData save = RunningSave(2);
        save.TutorialStep = step;
        save.Diamond = diamonds;
        return StartWithScreens(save);
    }
    // Needs a started game, because the result of the cast is dereferenced at once.
    MerchandiseUI& Screen() const { return *dynamic_cast<MerchandiseUI*>(ui->merchandiseUI.Get()); }
    // A missing text reads as "(none)", which matches no expected string here, so the comparison
    // fails instead of the run crashing on a null reference.
    static std::string Text(const Ref<UiText>& text) { return text ? text->text : "(none)"; }
};

TEST_F(MerchandiseUITest, ARowShowsItsBoostLockedOnSaleRaisableOrAtTheTop) {
    ASSERT_NE(Start(0), nullptr);
    MerchandiseConfigData row;
    row.type = M::IncreaseDiamondRewardRate;
    row.description = "Diamonds {0}% of the time";
    row.baseValue = 0.05f;
    row.upgradeValue = 0.01f;
    row.costType = CurrencyType::Diamond;
    row.costValue = 40;
    MerchandiseConfigData free = row;
    free.costValue = 0;
    struct Case {
        const char* what;
        const MerchandiseConfigData& row;
        int level;  // 0: not bought
        bool canUnlock;
        // Here usable means the button can be pressed, and sign means the diamond icon is shown
        // with the cost.
        bool locked, usable, sign;
        const char* cost;
        const char *level_, *description, *next;
    };
    // The purse is empty, yet the rows at 40 and 60 expect a pressable button. Values grow from
    // the base by one step per level after the first: level 3 is 0.05 + 2 * 0.01 = 7%, with 8%
    // next, and level 20 is 0.05 + 19 * 0.01 = 24%, with nothing after it.
    const Case cases[] = {
        {"next on sale", row, 0, true, true, true, true, "40", "", "", ""},
        {"later in the order", row, 0, false, true, false, true, "40", "", "", ""},
        {"free", free, 0, true, true, true, false, "Free", "", "", ""},
        {"level 3", row, 3, false, false, true, true, "60", "Level 3",
         "Diamonds <size=30><color=brown>7</color></size>% of the time", "7% > <color=green>8%</color>"},
        {"top level", row, 20, false, false, false, false, "MAX", "Level 20",
         "Diamonds <size=30><color=brown>24</color></size>% of the time", "24%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MerchandiseData> records;
        // An unbought boost has no record at all, rather than a record at level 0.
        if (c.level > 0) {
            records.emplace_back(c.row.type);
            records.back().Level = c.level;
        }
        // The row's place in the order comes from the list: a later one follows an unbought one.
        std::vector<MerchandiseConfigData> rows;
        // Puts an unbought boost of another type in front, so the row under test is second in the
        // order and must stay locked.
        if (!c.canUnlock && c.level == 0) {
            rows.push_back(c.row);
            rows.front().type = M::IncreaseTip;
        }
        rows.push_back(c.row);
        Screen().SetData(
            rows, records, [](M) {}, true);
        // The row under test was added last. The same screen is refilled for each case, so items
        // has to shrink with the list: after the two-row case, a leftover second row would be read
        // here as the free one.
        const MerchandiseItem& item = *Screen().items.back();
        EXPECT_EQ(item.lockObj->activeSelf(), c.locked);
        EXPECT_EQ(item.unlockObj->activeSelf(), !c.locked);
        EXPECT_EQ(item.btn->interactable(), c.usable);
        EXPECT_EQ(item.diamondObj->activeSelf(), c.sign);
        EXPECT_EQ(Text(item.costText), c.cost);
        // Locked rows are not checked for level, description or next value, so the empty strings
        // in their table entries are never compared.
        if (c.locked) continue;
        EXPECT_EQ(Text(item.levelText), c.level_);
        EXPECT_EQ(Text(item.descriptionText), c.description);
        EXPECT_EQ(Text(item.nextUpgradeText), c.next);
    }
}

// The sums build their values in float as levels do, where 0.05 + 0.01 + 0.01 need not be exactly
// 0.07 and must still read "7". A real fraction is kept, as in 12.5, and values above 1 pass 100,
// as 1.2 + 19 * 0.05 gives 215.
TEST_F(MerchandiseUITest, ValuesAreWrittenAsPercentsToATenthWithoutFloatNoise) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "10"},     {1.1f, "110"}, {0.05f + 0.01f + 0.01f, "7"}, {0.9f + 0.02f * 3, "96"},
        {0.125f, "12.5"}, {0.0f, "0"},   {1.2f + 0.05f * 19, "215"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(MerchandiseItem::Percent(value), text) << value;
}

// Buys through the real buttons and compares the purse, the counter and the rows after each press.
TEST_F(MerchandiseUITest, BoostsAreBoughtInTableOrderAndTheCountersFollow) {
    ASSERT_NE(Start(1000), nullptr);
    ui->OpenMerchandise(true);
    MerchandiseUI& screen = Screen();
    ASSERT_TRUE(screen.IsShown());
    EXPECT_EQ(screen.object().name(), "MerchandiseUI");
    const auto& rows = LocalDataManager::Instance()->MerchandiseConfig()->dataList;
    // Stops the test if rows and items differ in number, since both are indexed together below.
    ASSERT_EQ(screen.items.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(screen.items[i]->btn->interactable(), i == 0) << "only the first boost is on sale";

    Press(screen.items[0]->btn.Get());
    EXPECT_EQ(Data().Diamond, 1000 - rows[0].costValue);
    EXPECT_EQ(ui->commonUI->diamondText->text, std::to_string(Data().Diamond)) << "the counter shows the spend";
    EXPECT_EQ(Text(screen.items[0]->levelText), "Level 1") << "the list is drawn again";
    // One purchase moves the sale on by one place: the second boost opens while the third still
    // waits for the second.
    EXPECT_TRUE(screen.items[1]->btn->interactable());
    EXPECT_FALSE(screen.items[2]->btn->interactable());
    // The same button now raises the boost it bought. This step costs 20, not the table's first
    // price, so the two spends are subtracted separately below.
    Press(screen.items[0]->btn.Get());
    EXPECT_EQ(Text(screen.items[0]->levelText), "Level 2");
    EXPECT_EQ(Data().Diamond, 1000 - rows[0].costValue - 20);

    Press(screen.closeBtn.Get());
    EXPECT_FALSE(screen.IsShown());
    // Opened again because the close button has just hidden it, and the background press needs a
    // visible screen to close.
    ui->OpenMerchandise(true);
    Press(screen.bgClose.Get());
    EXPECT_FALSE(screen.IsShown());
}

// SetBuffRewardInfo is called once, before any boost, so the later texts must follow
// UpdateAttribute without another call.
TEST_F(MerchandiseUITest, TheBuffButtonOffersTheBuffTheBoostsMake) {
    ASSERT_NE(Start(0), nullptr);
    ui->SetBuffRewardInfo();
    // txtBuffTimeFactor carries the gold multiplier and txtBuffRevenueFactor the minutes, as the
    // boosts applied below show.
    EXPECT_EQ(ui->txtBuffTimeFactor->text, "x2");
    EXPECT_EQ(ui->txtBuffRevenueFactor->text, "+5m");
    MerchandiseManager::Existing()->UpdateAttribute(M::IncreaseGoldBuffRate,
                                                    0.5f);  // first purchases: their base values
    MerchandiseManager::Existing()->UpdateAttribute(M::IncreaseBuffTime, 1.2f);
    // The gold boost is added to the factor, 2 + 0.5 = 2.5, while the time boost multiplies the
    // duration, 5 * 1.2 = 6 minutes.
    EXPECT_EQ(ui->txtBuffTimeFactor->text, "x2.5");
    EXPECT_EQ(ui->txtBuffRevenueFactor->text, "+6m");
}

TEST_F(MerchandiseUITest, TheBoostStepIsCuedWhenTheListIsFilled) {
    for (int step : {1013, 1023}) {
        SCOPED_TRACE(step);
        StageController* stage = Start(0, step);
        ASSERT_NE(stage, nullptr);
        std::vector<float> cues;
        // Subscribed before the screen opens, because no frame runs between opening and the check.
        // The handler writes to cues, which is declared first and so outlives the subscription.
        Subscription watch = stage->events.TutorialCue.Subscribe([&](float delay) { cues.push_back(delay); });
        ui->OpenMerchandise(true);
        // Step 1013 must give exactly one cue, with a delay of 0.75; at step 1023 the same opening
        // gives none.
        EXPECT_EQ(cues, step == 1013 ? std::vector<float>{0.75f} : std::vector<float>{});
    }
}

}  // namespace
}  // namespace paw::game::test
