// Tests of the game manager's boot: service order, consent, clock-behind stop, offline offer, pause.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/managers/support/ManagerTestGame.h"

namespace paw::game::test {
namespace {

using GameManagerBoot = ManagerTestGame;
using GameManagerConsent = ManagerTestGame;

// The calls expected once consent is settled, in order. Tests put the start-up calls before them,
// and ShowOfflineUI after them where earnings are offered.
const std::vector<std::string> kServicesInOrder = {
    "InitAds",      "InitAnalytics",    "LoadStage",         "RefreshCosmeticNotification",
    "(dispatcher)", "InitPublisherSdk", "InitGameAnalytics",
};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    // The first list is a copy, so it can be extended in place and the caller's list stays as it
    // is.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(GameManagerBoot, BringsUpEveryServiceInOrderThenOffersOfflineEarnings) {
    GameData save = RunningSave(2);
    save.Diamond = 77;
    // An hour away on stage 2, enough for the offline offer that ends the expected list.
    save.LastTime = kBootTime - 3600;
    save.Merchandises = {MerchandiseData(MerchandiseType::IncreaseTip)};
    save.Merchandises[0].Level = 3;
    CosmeticData hat(5, CosmeticRarity::Legendary, 2);  // income 0.25 at level 1
    hat.Id = 1;
    save.CosmeticData.Cosmetics = {hat};
    // Worn by Id, not by the CosmeticId 5.
    save.CosmeticData.HatEquiped = hat.Id;
    WriteSave(save);
    // What the stage and the services reach at step 7 is this manager, with its save read, the
    // tables loaded, and the merchandise and cosmetic values already made from the save.
    GameManager* seenByStage = nullptr;
    bool tablesLoaded = false;
    float tipBoost = 0.0f;
    float cosmeticIncome = 0.0f;
    // Runs during the boot, at the moment of a service call, which makes it possible to look at
    // the half-finished boot. Looking after Boot() would not show whether the values were ready in
    // time.
    services->onCall = [&](const std::string& name) {
        if (name != "LoadStage") return;
        seenByStage = GameManager::Instance();
        const LocalDataManager* tables = LocalDataManager::Instance();
        tablesLoaded = tables && tables->StoreConfig() && tables->CosmeticConfig();
        // If a manager does not exist yet, its value stays 0.
        if (const MerchandiseManager* merchandise = MerchandiseManager::Existing())
            tipBoost = merchandise->GetMerchandiseAtt(MerchandiseType::IncreaseTip);
        if (const CosmeticManager* cosmetics = CosmeticManager::Existing()) cosmeticIncome = cosmetics->TotalIncom();
    };

    GameManager* gm = Boot();
    ASSERT_NE(gm, nullptr);

    // Compares the whole list, so an extra, lost or misplaced call fails.
    EXPECT_EQ(services->calls,
              Concat(Concat({"SetTargetFrameRate 70", "ShowLoading"}, kServicesInOrder), {"ShowOfflineUI"}));
    EXPECT_EQ(gm->bootState(), BootState::Running);
    EXPECT_EQ(seenByStage, gm);
    EXPECT_TRUE(tablesLoaded);
    const MerchandiseConfigData* tipRow = nullptr;
    // The row is taken by reference, since tipRow keeps its address after the loop.
    for (const auto& row : LocalDataManager::Instance()->MerchandiseConfig()->dataList)
        if (row.type == MerchandiseType::IncreaseTip) tipRow = &row;
    ASSERT_NE(tipRow, nullptr);
    // Level 1 is the base value, so level 3 adds two upgrade steps.
    EXPECT_FLOAT_EQ(tipBoost, tipRow->baseValue + 2 * tipRow->upgradeValue) << "the boost's level 3";
    EXPECT_FLOAT_EQ(cosmeticIncome, 0.25f) << "the worn hat";
    EXPECT_EQ(gm->gameData().Diamond, 77);
    EXPECT_EQ(gm->object().name(), "(singleton) GameManager");
    EXPECT_EQ(scene->FindObjectsOfType<GameManager>().size(), 1u);
}

// Something that reaches for the game manager on its way out, as a stage saving when destroyed.
class AsksForTheManagerWhenDestroyed final : public Behaviour {
protected:
    // Should this call make a manager when none is left, that manager would boot and set the frame
    // rate again, which the test counts.
    void OnDestroy() override { GameManager::Instance(); }
};

TEST_F(GameManagerBoot, TearingTheSceneDownMakesNoSecondManager) {
    scene->CreateObject("Stage")->AddComponent<AsksForTheManagerWhenDestroyed>();
    ASSERT_NE(BootWith(RunningSave(1)), nullptr);
    ASSERT_EQ(services->Count("SetTargetFrameRate 70"), 1);
    scene.reset();  // the stage goes first, while the manager is still there
    EXPECT_EQ(services->Count("SetTargetFrameRate 70"), 1) << "no second boot on the way out";
}

TEST_F(GameManagerBoot, StopsAtTheLoadingScreenWhenTheClockIsBehindTheSave) {
    GameData save = RunningSave(3);
    // The save lies an hour in the future of the clock.
    save.LastTime = kBootTime + 3600;
    WriteSave(save);
    const std::string before = SaveFileText().value();
    LogCapture log;

    GameManager* gm = Boot();
    ASSERT_NE(gm, nullptr);
    // Time, a pause, a resume and a quit are moments when a boot could go on or a save be written;
    // none may do so here.
    RunFor(5.0);
    scene->BroadcastAppPause(true);
    scene->BroadcastAppPause(false);
    gm->gameData().Diamond += 5;  // even a change in memory must not reach the file
    scene->BroadcastAppQuit();

    EXPECT_EQ(gm->bootState(), BootState::Loading);
    EXPECT_EQ(services->calls,
              (std::vector<std::string>{"SetTargetFrameRate 70", "ShowLoading", "ShowLoadingMessage"}));
    EXPECT_TRUE(log.Contains("behind the last save")) << "the log says why the game stopped";
    // Torn down before the file is read, so a write during destruction would show too.
    scene.reset();
    EXPECT_EQ(SaveFileText().value_or(""), before);
}

TEST_F(GameManagerBoot, OffersOfflineEarningsFromStageTwoAfterThreeMinutesAway) {
    // 180 seconds is the limit, included: 179 gives no offer and 180 does. Stage 1 gets none even
    // after 100000.
    struct Case {
        int stage;
        int64_t away;
        bool offered;
    } cases[] = {
        {1, 100000, false}, {2, 179, false}, {2, 180, true}, {7, 181, true}, {2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", away " + std::to_string(c.away));
        NewGame();
        GameData save = RunningSave(c.stage);
        save.LastTime = kBootTime - c.away;
        ASSERT_NE(BootWith(save), nullptr);
        EXPECT_EQ(services->Count("ShowOfflineUI"), c.offered ? 1 : 0);
    }
}

TEST_F(GameManagerBoot, ResumeOffersOfflineEarningsMeasuredFromThePause) {
    GameManager* gm = BootWith(RunningSave(2));
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(services->Count("ShowOfflineUI"), 0);

    // Counted from the boot, the first absence would be 1179 seconds and bring an offer; counted
    // from the pause it is 179 and does not.
    clock->Add(1000);  // time before the pause does not count as away
    scene->BroadcastAppPause(true);
    clock->Add(179);
    scene->BroadcastAppPause(false);
    EXPECT_EQ(services->Count("ShowOfflineUI"), 0);

    // The second pause starts a new count, which reaches 180 by itself.
    scene->BroadcastAppPause(true);
    clock->Add(180);
    scene->BroadcastAppPause(false);
    EXPECT_EQ(services->Count("ShowOfflineUI"), 1);
}

TEST_F(GameManagerBoot, FreshGameNeverOffersOfflineEarnings) {
    // Outside the Union, so the boot is not held up by the consent question.
    Platform::SetRegion("US");
    GameManager* gm = Boot();  // no save: a fresh stage 1 tree
    ASSERT_NE(gm, nullptr);
    // An unanswered consent holds the boot until the country is known a frame later, so it is not
    // running straight after Boot().
    Frames(2);
    ASSERT_EQ(gm->bootState(), BootState::Running);
    scene->BroadcastAppPause(true);
    // Ten days are far over the three minutes, so the stage alone rules the offer out.
    clock->Add(10 * 86400);
    scene->BroadcastAppPause(false);
    EXPECT_EQ(services->Count("ShowOfflineUI"), 0);
}

TEST_F(GameManagerBoot, PauseSetsLastTimeInMemoryButWritesOnlyWhatWasSaved) {
    GameData save = RunningSave(1);
    save.LastTime = kBootTime - 10;
    GameManager* gm = BootWith(save);
    ASSERT_NE(gm, nullptr);

    clock->Add(20);
    gm->AddPlayerCurrency(CurrencyType::Diamond, 3);  // LastTime = kBootTime + 20
    // Asks for the save. The file is checked after the pause and must hold the LastTime of this
    // moment.
    gm->SaveGameData();
    clock->Add(100);
    scene->BroadcastAppPause(true);

    // 20 and 100 seconds have passed since the boot. The pause moves the time in memory to 120,
    // while the file keeps the 20 of the requested save.
    EXPECT_EQ(gm->gameData().LastTime, kBootTime + 120);
    GameData onDisk = SavedTree();
    EXPECT_EQ(onDisk.Diamond, 3) << "a save asked for before the pause is not lost";
    EXPECT_EQ(onDisk.LastTime, kBootTime + 20);

    // Paused with nothing asked to be saved: nothing is written at all.
    scene->BroadcastAppPause(false);
    // The text is taken after the resume, so the comparison covers the second pause alone.
    const std::string written = SaveFileText().value();
    clock->Add(50);
    scene->BroadcastAppPause(true);
    EXPECT_EQ(gm->gameData().LastTime, kBootTime + 170);
    EXPECT_EQ(SaveFileText().value(), written);
}

TEST_F(GameManagerConsent, AnsweredConsentGoesOnAtOnce) {
    // 0 is a refusal and 1 an agreement; either counts as answered.
    for (int answered : {0, 1}) {
        SCOPED_TRACE("SetConsent " + std::to_string(answered));
        NewGame();
        Platform::SetRegion("DE");  // would ask, were consent not answered yet
        GameData save = RunningSave(1);
        save.SetConsent = answered;
        GameManager* gm = BootWith(save);
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(services->Count("InitAds"), 1);
        EXPECT_EQ(services->Count("ShowConsent"), 0);
    }
}

TEST_F(GameManagerConsent, UnansweredConsentAsksOnlyInTheEuropeanUnion) {
    struct Case {
        const char* lookup;  // the network's answer; "" when it has none
        const char* region;  // the device's own region code
        bool asks;
    } cases[] = {
        {"", "US", false},   {"", "DE", true},    {"FR", "US", true},  // the network's answer comes first
        {"US", "DE", false}, {"CH", "AT", false},                      // Europe, but not the Union
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("lookup \"") + c.lookup + "\", region " + c.region);
        NewGame();
        // An empty lookup installs nothing, which leaves the device's region to decide.
        if (*c.lookup) CountryLookup::Install(std::make_shared<FixedCountry>(c.lookup));
        Platform::SetRegion(c.region);
        GameData save = RunningSave(1);
        // -1 stands for no answer yet.
        save.SetConsent = -1;
        WriteSave(save);

        GameManager* gm = Boot();
        ASSERT_NE(gm, nullptr);
        // The country is only known a frame later; nothing of step 7 runs before it.
        EXPECT_EQ(gm->bootState(), BootState::Consent);
        EXPECT_EQ(services->Count("InitAds"), 0);
        // One frame is enough to settle it: either the question is shown and the boot waits, or
        // the services start.
        Frames(1);
        EXPECT_EQ(services->Count("ShowConsent"), c.asks ? 1 : 0);
        EXPECT_EQ(gm->bootState(), c.asks ? BootState::Consent : BootState::Running);
        EXPECT_EQ(services->Count("InitAds"), c.asks ? 0 : 1);
    }
}

TEST_F(GameManagerConsent, EuropeanBootWaitsForTheAnswerThenGoesOnOnce) {
    Platform::SetRegion("DE");
    GameManager* gm = Boot();  // a fresh game has not answered
    ASSERT_NE(gm, nullptr);
    // Two seconds without an answer must not let the boot go on.
    RunFor(2.0);
    ASSERT_EQ(gm->bootState(), BootState::Consent);
    ASSERT_TRUE(services->consentAnswer);
    EXPECT_EQ(services->Count("InitAds"), 0);

    gm->AnswerConsent(true);
    EXPECT_EQ(gm->bootState(), BootState::Running);
    EXPECT_EQ(gm->gameData().SetConsent, 1);
    gm->AnswerConsent(false);  // changing the answer later (settings) does not boot again
    EXPECT_EQ(gm->gameData().SetConsent, 0);

    // No ShowOfflineUI at the end, and the services appear once although two answers were given.
    const std::vector<std::string> expected =
        Concat({"SetTargetFrameRate 70", "ShowLoading", "ShowConsent"}, kServicesInOrder);
    EXPECT_EQ(services->calls, expected);
    // Gives the save a frame to reach the file.
    Frames(1);
    EXPECT_EQ(SavedTree().SetConsent, 0) << "the answer is saved";
}

TEST_F(GameManagerConsent, TheConsentScreensAnswerSettlesTheBoot) {
    Platform::SetRegion("DE");
    GameManager* gm = Boot();
    ASSERT_NE(gm, nullptr);
    Frames(2);
    ASSERT_TRUE(services->consentAnswer);
    // Answers through the callback that belongs to the consent screen, not by calling
    // AnswerConsent. The 0 is a refusal, and the boot still finishes.
    services->consentAnswer(0);
    EXPECT_EQ(gm->bootState(), BootState::Running);
    EXPECT_EQ(gm->gameData().SetConsent, 0);
    EXPECT_EQ(services->Count("InitGameAnalytics"), 1);
}

}  // namespace
}  // namespace paw::game::test
