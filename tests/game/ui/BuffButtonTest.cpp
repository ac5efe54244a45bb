// The revenue-buff button: what it offers, the break it asks for, the buff a finished break gives
// (twice in a row: one buff of twice the length) and its countdown; a break closed early gives none.
#include <gtest/gtest.h>

#include "game/services/AdsManager.h"
#include "game/services/LocalRewardedAds.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

class BuffButtonTest : public ScreenTestGame {
protected:
    void SetUp() override {
        ScreenTestGame::SetUp();
        AdsManager::ResetSingleton();
    }
    void TearDown() override {
        ScreenTestGame::TearDown();
        AdsManager::ResetSingleton();
    }
    static int64_t AdBuffEnd() {
        for (const auto& b : Data().BuffRevenue)
            if (b.BuffType == RewardType::AdsRewardRevenue) return b.EndTime;
        return 0;
    }
};

TEST_F(BuffButtonTest, AFinishedBreakGivesTheBuffAndItsCountdownShows) {
    ASSERT_NE(StartWithScreens(SaveWithProducts(3, {ProductType::Paper}, 1)), nullptr);
    auto* ads = scene->CreateObject("AdsManager")->AddComponent<AdsManager>();
    ads->InitAds();
    ui->ActiveUIs(3);
    ui->SetBuffRewardInfo();
    ASSERT_TRUE(ui->buffTimeBtn->object().activeInHierarchy()) << "the buff is offered once breaks exist";
    EXPECT_EQ(ui->txtBuffTimeFactor->text, "x2");
    EXPECT_EQ(ui->txtBuffRevenueFactor->text, "+5m");
    auto* local = dynamic_cast<LocalRewardedAds*>(ads->rewardedProvider());
    ASSERT_NE(local, nullptr);

    // Closed early: nothing.
    Press(ui->buffTimeBtn.Get());
    ASSERT_TRUE(local->Showing());
    local->Screen()->CloseEarly();
    Frames(70 * 6);
    EXPECT_EQ(AdBuffEnd(), 0);
    EXPECT_FALSE(ui->buffTimeObj->activeSelf());

    // Watched to the end, twice: one buff of ten minutes, counting down under the button.
    const int64_t start = clock->Now();
    for (int i = 0; i < 2; ++i) {
        Press(ui->buffTimeBtn.Get());
        Frames(70 * 6);
    }
    EXPECT_NEAR(static_cast<double>(AdBuffEnd() - start), 600.0, 15.0);
    EXPECT_EQ(Data().BuffRevenue.size(), 1u);
    clock->Add(2);
    Frames(70 * 2);
    EXPECT_TRUE(ui->buffTimeObj->activeSelf());
    EXPECT_NE(ui->txtBuffTimeLeft->text.find("m"), std::string::npos) << ui->txtBuffTimeLeft->text;
}

}  // namespace
}  // namespace paw::game::test
