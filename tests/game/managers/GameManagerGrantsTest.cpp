// Tests of the game manager's grants: currencies, rewards, buffs, suitcases, cosmetics, debug gold.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/config/RewardData.h"
#include "game/managers/support/ManagerTestGame.h"
#include "game/support/EconomyManagers.h"

namespace paw::game::test {
namespace {

using GameManagerGrants = ManagerTestGame;

RewardData Reward(RewardType type, int value = 0, std::string data = {}) {
    RewardData r;
    r.type = type;
    r.value = value;
    r.data = std::move(data);
    return r;
}

// Returns the first record of that type, or null when there is none. The pointer leads into
// g.BuffRevenue, so it holds only until that vector changes.
const BuffRevenueData* FindBuff(const GameData& g, RewardType type) {
    for (const BuffRevenueData& b : g.BuffRevenue)
        if (b.BuffType == type) return &b;
    return nullptr;
}

// One manager runs through all the cases, so balances carry over from one to the next and the
// table gives changes, not totals: gold goes 1000, 1050, 1020, then -3980. Each call must stamp
// LastTime and ask for both refreshes once, even for a zero amount or a type that moves no
// balance, such as Money.
TEST_F(GameManagerGrants, AddPlayerCurrencyChangesOneBalanceAndLogsKeysAndDiamonds) {
    GameData save = RunningSave(3);
    save.CurrentStage.Gold = 1000;
    save.Diamond = 100;
    save.IronKey = 10;
    save.DiamondKey = 10;
    GameManager* gm = BootWith(save);
    ASSERT_NE(gm, nullptr);

    struct Case {
        CurrencyType type;
        double amount;
        double gold;  // changes expected
        int diamond, ironKey, diamondKey;
        const char* logged;  // resource name in the log, or null for no log line
        ResourceFlow flow;
        double loggedAmount;
    } cases[] = {
        {CurrencyType::Gold, 50, 50, 0, 0, 0, nullptr, {}, 0},
        {CurrencyType::Gold, -30, -30, 0, 0, 0, nullptr, {}, 0},
        {CurrencyType::Gold, -5000, -5000, 0, 0, 0, nullptr, {}, 0},  // never checked for overdraw
        {CurrencyType::Diamond, 7, 0, 7, 0, 0, "gem", ResourceFlow::Source, 7},
        {CurrencyType::Diamond, -4, 0, -4, 0, 0, "gem", ResourceFlow::Sink, 4},
        {CurrencyType::Diamond, 0, 0, 0, 0, 0, nullptr, {}, 0},
        {CurrencyType::IronKey, 3, 0, 0, 3, 0, "ironKey", ResourceFlow::Source, 3},
        {CurrencyType::IronKey, -2, 0, 0, -2, 0, "ironKey", ResourceFlow::Sink, 2},
        {CurrencyType::DiamondKey, 1, 0, 0, 0, 1, "diamondKey", ResourceFlow::Source, 1},
        {CurrencyType::DiamondKey, -6, 0, 0, 0, -6, "diamondKey", ResourceFlow::Sink, 6},
        {CurrencyType::AdsReward, 100, 0, 0, 0, 0, nullptr, {}, 0},
        {CurrencyType::Money, 100, 0, 0, 0, 0, nullptr, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " by " + std::to_string(c.amount));
        // A copy, since gameData() gives the live tree; a reference would be compared with itself
        // and show no change.
        GameData before = gm->gameData();
        services->Clear();
        // Time moves on in each case so that LastTime can match only if this call stamped it; an
        // earlier case's stamp would be 7 behind.
        clock->Add(7);

        gm->AddPlayerCurrency(c.type, c.amount);

        const GameData& after = gm->gameData();
        EXPECT_DOUBLE_EQ(after.CurrentStage.Gold - before.CurrentStage.Gold, c.gold);
        EXPECT_EQ(after.Diamond - before.Diamond, c.diamond);
        EXPECT_EQ(after.IronKey - before.IronKey, c.ironKey);
        EXPECT_EQ(after.DiamondKey - before.DiamondKey, c.diamondKey);
        EXPECT_EQ(after.LastTime, clock->Now());
        EXPECT_EQ(services->Count("RefreshCurrency"), 1);
        EXPECT_EQ(services->Count("RefreshStageUpdate"), 1);
        if (!c.logged) {
            EXPECT_TRUE(services->resources.empty());
            continue;
        }
        ASSERT_EQ(services->resources.size(), 1u);
        const auto& r = services->resources[0];
        EXPECT_EQ(r.stage, 3);
        EXPECT_EQ(r.flow, c.flow);
        EXPECT_EQ(r.itemType, c.logged);
        EXPECT_EQ(r.itemId, c.logged);
        EXPECT_EQ(r.currency, c.logged);
        EXPECT_DOUBLE_EQ(r.amount, c.loggedAmount);
    }
}

// An int32 balance stops at its limit, and the log carries what was really added. From
// 2,000,000,000 a further 2e9 has room for 147,483,647 only, so that is the amount logged. Taking
// 1e12 iron keys stops at the lower limit, and a NaN amount leaves its balance at 0.
TEST_F(GameManagerGrants, BalancesStayWithinTheirFieldsAndLogTheChangeMade) {
    GameManager* gm = BootWith(RunningSave(1));
    ASSERT_NE(gm, nullptr);
    LogCapture log;
    gm->AddPlayerCurrency(CurrencyType::Diamond, 2e9);
    // Drops the first grant's record, so the single record checked below belongs to the clamped
    // one.
    services->Clear();
    gm->AddPlayerCurrency(CurrencyType::Diamond, 2e9);  // once wrapped round to a negative balance
    EXPECT_EQ(gm->gameData().Diamond, INT32_MAX);
    ASSERT_EQ(services->resources.size(), 1u);
    EXPECT_DOUBLE_EQ(services->resources[0].amount, static_cast<double>(INT32_MAX) - 2e9);
    gm->AddPlayerCurrency(CurrencyType::IronKey, -1e12);
    EXPECT_EQ(gm->gameData().IronKey, INT32_MIN);
    gm->AddPlayerCurrency(CurrencyType::DiamondKey, std::nan(""));
    EXPECT_EQ(gm->gameData().DiamondKey, 0);
    EXPECT_TRUE(log.Contains("gem balance held at 2147483647"));
}

// The amount is truncated before it is added, not the sum: 2.9 gives 2, then -1.9 takes 1 and
// leaves 1. Rounding down would take 2, and truncating 2 - 1.9 would leave 0.
TEST_F(GameManagerGrants, AddPlayerCurrencyTruncatesDiamondsTowardsZero) {
    GameManager* gm = BootWith(RunningSave(1));
    ASSERT_NE(gm, nullptr);
    gm->AddPlayerCurrency(CurrencyType::Diamond, 2.9);
    EXPECT_EQ(gm->gameData().Diamond, 2);
    gm->AddPlayerCurrency(CurrencyType::Diamond, -1.9);
    EXPECT_EQ(gm->gameData().Diamond, 1);
}

// The multiplier of 2 turns 5 diamonds into 10 while the 3 iron and 2 diamond keys stay as they
// are. Buff times and the gold grant are not multiplied either.
TEST_F(GameManagerGrants, AddPlayerRewardGrantsEachTypeMultiplyingOnlyDiamonds) {
    GameData save = RunningSave(2);
    save.CurrentStage.Gold = 100;
    // The two product costs sum to 35, which the x4hRevenue reward pays 240 times: 8400 on top of
    // the 100 gold held. That reward's own value of 9 plays no part.
    save.CurrentStage.CurrentProducts = {ProductData(ProductType::HPPotion), ProductData(ProductType::Scroll)};
    save.CurrentStage.CurrentProducts[0].ProductCost = 10;
    save.CurrentStage.CurrentProducts[1].ProductCost = 25;
    GameManager* gm = BootWith(save);
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(MerchandiseManager::Existing(), nullptr);
    // The boost stretches just the ad buff here: its 300 seconds become 450, while the x2 and x5
    // buffs keep the lengths written in their rewards.
    SetMerchandiseValues(*MerchandiseManager::Existing(), {{MerchandiseType::IncreaseBuffTime, 1.5f}});
    services->Clear();
    const int64_t now = clock->Now();
    const std::string source = "Complete Stage: 2";

    gm->AddPlayerReward(
        {
            Reward(RewardType::Diamond, 5),
            Reward(static_cast<RewardType>(13), 1000),  // unknown to this version: skipped
            Reward(RewardType::IronKey, 3),
            Reward(RewardType::DiamondKey, 2),
            Reward(RewardType::RemoveAds),
            Reward(RewardType::x2RevenueForever),
            Reward(RewardType::x4hRevenue, 9),
            Reward(RewardType::x2Revenue, 600),
            Reward(RewardType::x2Revenue, 300),
            Reward(RewardType::x5Revenue, 60),
            Reward(RewardType::AdsRewardRevenue, 1),
            Reward(RewardType::Cosmetic, 0, "14|Rare|2"),
            Reward(RewardType::OpenWoodenBox),
            Reward(RewardType::OpenIronBox),
        },
        2, source);

    const GameData& g = gm->gameData();
    EXPECT_EQ(g.Diamond, 10);
    EXPECT_EQ(g.IronKey, 3);
    EXPECT_EQ(g.DiamondKey, 2);
    EXPECT_TRUE(g.IsRemoveAds);
    EXPECT_TRUE(g.IsX2Revenue);
    EXPECT_DOUBLE_EQ(g.CurrentStage.Gold, 100 + 35 * 240);
    // Diamonds and gold are recorded as earnings, in the order of the reward list; the keys
    // granted in between add no entry.
    ASSERT_EQ(services->earns.size(), 2u);
    EXPECT_EQ(services->earns[0].currency, "Diamond");
    EXPECT_DOUBLE_EQ(services->earns[0].amount, 10);
    EXPECT_EQ(services->earns[0].source, source);
    EXPECT_EQ(services->earns[1].currency, "Gold");
    EXPECT_DOUBLE_EQ(services->earns[1].amount, 35 * 240);
    EXPECT_EQ(services->earns[1].source, source);

    // The two x2Revenue rewards share a record: the first ends at now + 600 and the second adds
    // 300, giving 900.
    ASSERT_EQ(g.BuffRevenue.size(), 3u) << "one record per buff type";
    EXPECT_EQ(FindBuff(g, RewardType::x2Revenue)->EndTime, now + 900);
    EXPECT_EQ(FindBuff(g, RewardType::x5Revenue)->EndTime, now + 60);
    EXPECT_EQ(FindBuff(g, RewardType::AdsRewardRevenue)->EndTime, now + 450);
    EXPECT_EQ(services->Count("ShowBuffTimeText"), 1);

    // The item spelled out by "14|Rare|2" (id, rarity, quality level) comes first, then the ones
    // drawn for the wooden and the iron box, in reward order.
    ASSERT_EQ(g.CosmeticData.Cosmetics.size(), 3u);
    const CosmeticData& given = g.CosmeticData.Cosmetics[0];
    EXPECT_EQ(given.CosmeticId, 14);
    EXPECT_EQ(given.Rarity, CosmeticRarity::Rare);
    EXPECT_EQ(given.QualityLevel, 2);
    ASSERT_EQ(services->rewards.size(), 2u) << "a cosmetic reward opens no reward screen";
    EXPECT_EQ(services->rewards[0].chestKind, 1);
    EXPECT_EQ(services->rewards[0].item, g.CosmeticData.Cosmetics[1]);
    EXPECT_EQ(services->rewards[1].chestKind, 2);
    EXPECT_EQ(services->rewards[1].item, g.CosmeticData.Cosmetics[2]);

    Frames(1);
    GameData onDisk = SavedTree();
    EXPECT_EQ(onDisk.Diamond, 10);
    EXPECT_EQ(onDisk.BuffRevenue, g.BuffRevenue);
    EXPECT_EQ(onDisk.CosmeticData, g.CosmeticData);
}

// New time is added to the stored EndTime, not to the present. A buff that ended 100 seconds ago
// and gains 60 therefore ends 40 seconds ago and stays over, while the ad buff with 50 seconds
// left goes to 350.
TEST_F(GameManagerGrants, RevenueBuffExtendsItsRecordFromTheStoredEndEvenWhenPassed) {
    GameData save = RunningSave(1);
    save.BuffRevenue = {BuffRevenueData(RewardType::x5Revenue, kBootTime - 100),
                        BuffRevenueData(RewardType::AdsRewardRevenue, kBootTime + 50)};
    GameManager* gm = BootWith(save);
    ASSERT_NE(gm, nullptr);

    gm->AddPlayerReward({Reward(RewardType::x5Revenue, 60), Reward(RewardType::AdsRewardRevenue)}, 1, "");

    const GameData& g = gm->gameData();
    ASSERT_EQ(g.BuffRevenue.size(), 2u);
    EXPECT_EQ(FindBuff(g, RewardType::x5Revenue)->EndTime, kBootTime - 40);
    EXPECT_EQ(FindBuff(g, RewardType::AdsRewardRevenue)->EndTime, kBootTime + 50 + 300)
        << "without a bought boost the ad buff lasts 300 seconds";
    EXPECT_EQ(services->Count("ShowBuffTimeText"), 0) << "the countdown text is shown for a new buff only";
}

// DiamondCosmeticBoxOpen counts suitcases since the last guaranteed epic: it climbs to 4 and the
// fifth sets it back to 0. An epic drawn in between does not reset it, since the expected sequence
// is the same whatever was drawn.
TEST_F(GameManagerGrants, EveryFifthDiamondSuitcaseIsEpic) {
    GameManager* gm = BootWith(RunningSave(1));
    ASSERT_NE(gm, nullptr);
    std::vector<int> counters;
    int rateDrawnEpics = 0;
    for (int i = 1; i <= 20; ++i) {
        gm->AddPlayerReward({Reward(RewardType::OpenDiamondBox)}, 1, "");
        counters.push_back(gm->gameData().DiamondCosmeticBoxOpen);
        ASSERT_EQ(services->rewards.size(), static_cast<size_t>(i));
        const CosmeticData& item = services->rewards.back().item;
        EXPECT_EQ(services->rewards.back().chestKind, 3);
        EXPECT_EQ(item, gm->gameData().CosmeticData.Cosmetics.back());
        EXPECT_LE(item.Rarity, CosmeticRarity::Epic);
        if (i % 5 == 0)
            EXPECT_EQ(item.Rarity, CosmeticRarity::Epic) << "suitcase " << i;
        else if (item.Rarity == CosmeticRarity::Epic)
            ++rateDrawnEpics;
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0}));
    // Of 20 suitcases 4 are guaranteed, which leaves 16 drawn ones. The check on those is loose:
    // it fails only if all 16 came out epic.
    EXPECT_LT(rateDrawnEpics, 16) << "the others are drawn by the rate row";
    EXPECT_EQ(services->Count("RefreshChestSate"), 20);
}

// The new item takes its Id from CosmeticIndex, which then moves up by one, so ids run 7, 8, 9.
// BestHat receives the Id of an owned hat that beats the new one, or 0 when none does: 3 after the
// common hat, 0 after the epic.
TEST_F(GameManagerGrants, AddPlayerCosmeticNumbersTheItemAndRecomputesItsSlotsMarker) {
    GameData save = RunningSave(4);
    save.CosmeticIndex = 7;
    CosmeticData rareHat(2, CosmeticRarity::Rare, 0);  // rows 1-12 are hats, 13-24 clothes
    rareHat.Id = 3;
    save.CosmeticData.Cosmetics = {rareHat};
    GameManager* gm = BootWith(save);
    ASSERT_NE(gm, nullptr);
    services->Clear();
    PlayerCosmeticData& owned = gm->gameData().CosmeticData;

    CosmeticData common = gm->AddPlayerCosmetic(CosmeticData(1, CosmeticRarity::Common, 0));
    EXPECT_EQ(common.Id, 7);
    EXPECT_EQ(gm->gameData().CosmeticIndex, 8);
    EXPECT_EQ(owned.Cosmetics.back(), common);
    EXPECT_EQ(owned.BestHat, 3) << "the owned rare hat beats the new common one";
    ASSERT_EQ(services->resources.size(), 1u);
    const auto& r = services->resources[0];
    EXPECT_EQ(r.stage, 4);
    EXPECT_EQ(r.flow, ResourceFlow::Source);
    EXPECT_EQ(r.itemType, "cosmetic");
    EXPECT_EQ(r.itemId, "1");
    EXPECT_EQ(r.currency, "cosmetic");
    EXPECT_DOUBLE_EQ(r.amount, 1);

    EXPECT_EQ(gm->AddPlayerCosmetic(CosmeticData(5, CosmeticRarity::Epic, 0)).Id, 8);
    EXPECT_EQ(owned.BestHat, 0) << "nothing owned beats the new epic hat";

    // Set by hand because the epic hat left 0 here; a recompute for the unknown item could then
    // show as a change.
    owned.BestHat = 3;
    CosmeticData unknown = gm->AddPlayerCosmetic(CosmeticData(999, CosmeticRarity::Mystic, 0));
    EXPECT_EQ(unknown.Id, 9);
    EXPECT_EQ(owned.BestHat, 3) << "an item without a table row recomputes no marker";

    Frames(1);
    GameData onDisk = SavedTree();
    EXPECT_EQ(onDisk.CosmeticIndex, 10);
    EXPECT_EQ(onDisk.CosmeticData.Cosmetics, owned.Cosmetics);
}

// TriggerGetGold sets the balance rather than adding to it, and caps it at 1000: 5000 gives 1000,
// and 300 later replaces a million. TriggerX1000Gold multiplies what is held, past that cap.
TEST_F(GameManagerGrants, DebugGoldIsCappedAndNotSaved) {
    GameData save = RunningSave(1);
    save.CurrentStage.Gold = 50;
    GameManager* gm = BootWith(save);
    ASSERT_NE(gm, nullptr);
    const std::string before = SaveFileText().value();
    services->Clear();

    gm->TriggerGetGold(5000);
    EXPECT_DOUBLE_EQ(gm->gameData().CurrentStage.Gold, 1000);
    gm->TriggerX1000Gold();
    EXPECT_DOUBLE_EQ(gm->gameData().CurrentStage.Gold, 1000000);
    gm->TriggerGetGold(300);
    EXPECT_DOUBLE_EQ(gm->gameData().CurrentStage.Gold, 300);

    EXPECT_EQ(services->Count("RefreshCurrency"), 3);
    EXPECT_EQ(services->Count("RefreshStageUpdate"), 3);
    // The game runs on for three seconds so that a save left pending by the debug calls would have
    // a chance to show in the file.
    RunFor(3.0);
    EXPECT_EQ(SaveFileText().value(), before);
}

}  // namespace
}  // namespace paw::game::test
