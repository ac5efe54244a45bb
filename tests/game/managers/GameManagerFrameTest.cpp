// Tests of the game manager's per-frame work: the customer spawn clock and taps on coins and boxes.
#include <gtest/gtest.h>

#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/core/Constants.h"
#include "game/managers/support/ManagerTestGame.h"
#include "game/shop/AddBoxController.h"
#include "game/shop/CoinTipController.h"

namespace paw::game::test {
namespace {

using GameManagerFrame = ManagerTestGame;

TEST_F(GameManagerFrame, CustomerClockSpawnsOncePerSecondWhileTheStageHasRoom) {
    GameManager* gm = BootWith(RunningSave(1));
    ASSERT_NE(gm, nullptr);

    RunFor(2.0);  // no stage allows customers yet: the clock stands
    EXPECT_FLOAT_EQ(gm->TimeToSpawnNextCustomer, 0.0f);

    services->canSpawn = true;
    services->limitCustomer = 3;
    RunFor(10.0);
    EXPECT_EQ(services->Count("SpawnCustomer"), 10);

    services->limitCustomer = 0;  // full: no spawn, but the clock keeps growing
    RunFor(3.0);
    EXPECT_EQ(services->Count("SpawnCustomer"), 10);
    EXPECT_NEAR(gm->TimeToSpawnNextCustomer, 3.0f, 1e-3f);

    services->limitCustomer = 1;  // room again: the next frame spawns at once
    Frames(1);
    EXPECT_EQ(services->Count("SpawnCustomer"), 11);
    EXPECT_FLOAT_EQ(gm->TimeToSpawnNextCustomer, 0.0f);
}

TEST_F(GameManagerFrame, CustomerClockWaitsForTheBoot) {
    Platform::SetRegion("DE");
    GameManager* gm = Boot();  // held at the consent question
    ASSERT_NE(gm, nullptr);
    services->canSpawn = true;
    services->limitCustomer = 5;
    RunFor(3.0);
    ASSERT_EQ(gm->bootState(), BootState::Consent);
    EXPECT_EQ(services->Count("SpawnCustomer"), 0);
}

// A tip coin from the "Coin" pool under a tip point, an add-box and, optionally, a plain collider,
// all over one spot; the sorting order decides which the physics query returns first. The pointer
// goes through the engine's dispatch, which hands the press to the topmost coin or box.
TEST_F(GameManagerFrame, TapHandlesOnlyTheFirstCoinOrBoxUnderThePointer) {
    enum class Handled { None, Coin, Box };
    struct Case {
        const char* name;
        int coinOrder, boxOrder;
        bool plainOnTop;
        bool uiTakesIt;
        Handled handled;
    } cases[] = {
        {"coin on top", 10, 5, false, false, Handled::Coin},
        {"box on top", 5, 10, false, false, Handled::Box},
        {"plain collider above a coin", 10, 5, true, false, Handled::Coin},
        {"the UI took the tap", 10, 5, false, true, Handled::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        GameData save = RunningSave(1);
        save.CurrentStage.Gold = 40;
        GameManager* gm = BootWith(save);
        ASSERT_NE(gm, nullptr);
        scene->CreateObject("Main Camera")->AddComponent<Camera>();

        ObjectPoolManager* pools = ObjectPoolManager::Instance();
        ASSERT_NE(pools, nullptr);
        SceneObject* tipPoint = scene->CreateObject("TipPoint");
        tipPoint->AddComponent<ShapeRenderer>()->sortingOrder = c.coinOrder;
        SceneObject* coin = pools->GetObjectFromPool(Constants::COIN_POOL_NAME, tipPoint);
        ASSERT_NE(coin, nullptr);
        ASSERT_TRUE(coin->CompareTag("Coin"));
        auto* tip = coin->GetComponent<CoinTipController>();
        if (!tip) tip = coin->AddComponent<CoinTipController>();
        tip->SetTipTotal(25);
        SceneObject* box = scene->CreateObject("AddBox");
        box->SetTag("AddBox");
        box->AddComponent<BoxCollider2D>();
        box->AddComponent<ShapeRenderer>()->sortingOrder = c.boxOrder;
        int boxOpened = 0;
        box->AddComponent<AddBoxController>()->SetData(false, [&](Vec2) { ++boxOpened; });
        if (c.plainOnTop) {
            SceneObject* plain = scene->CreateObject("Counter");
            plain->AddComponent<BoxCollider2D>()->size = {3.0f, 3.0f};
            plain->AddComponent<ShapeRenderer>()->sortingOrder = 50;
        }
        if (c.uiTakesIt) {  // a canvas whose image covers the screen
            SceneObject* ui = scene->CreateObject("Canvas");
            ui->AddComponent<Canvas>();
            ui->AddComponent<UiImage>();
        }
        services->Clear();

        Input::QueueTap(Camera::Main()->WorldToScreen(Vec2{0.0f, 0.0f}));
        Frames(2);

        EXPECT_EQ(services->Count("LogEarn"), c.handled == Handled::Coin ? 1 : 0);
        EXPECT_EQ(boxOpened, c.handled == Handled::Box ? 1 : 0);
        if (c.handled == Handled::Coin) {
            EXPECT_DOUBLE_EQ(gm->gameData().CurrentStage.Gold, 65);
            ASSERT_EQ(services->earns.size(), 1u);
            EXPECT_EQ(services->earns[0].currency, "Gold");
            EXPECT_DOUBLE_EQ(services->earns[0].amount, 25);
            EXPECT_EQ(services->earns[0].source, "Tip Gold");
            EXPECT_FALSE(coin->activeSelf()) << "the coin went back to its pool";
            ASSERT_NE(coin->parent(), nullptr);
            EXPECT_EQ(coin->parent()->name(), "Coin");
            EXPECT_TRUE(coin->IsChildOf(&pools->object()));
        } else {
            EXPECT_DOUBLE_EQ(gm->gameData().CurrentStage.Gold, 40);
            EXPECT_TRUE(coin->activeSelf());
            EXPECT_EQ(coin->parent(), tipPoint);
        }
    }
}

}  // namespace
}  // namespace paw::game::test
