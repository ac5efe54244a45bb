// Tests of the object pools: reuse, parents and holders, returning everything, unknown names.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/managers/support/ManagerTestGame.h"

namespace paw::game::test {
namespace {

// Exercises the pool manager by taking objects out, giving them back and checking where they end
// up. SetUp drops any earlier manager and opens a new scene before asking for the instance, and
// the fixture templates supply two pools: Customer, whose holder is child 0 of the manager's
// object, and Coin, whose holder is child 1. The tests then follow an object's parent, active
// state and place in its pool through GetObjectFromPool, ReturnObject and ReturnAllObjects.
class PoolManager : public testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        ObjectPoolManager::ResetSingleton();
        scene = std::make_unique<Scene>();
        pools = ObjectPoolManager::Instance();
        ASSERT_NE(pools, nullptr);
    }
    void TearDown() override {
        scene.reset();
        ObjectPoolManager::ResetSingleton();
    }

    SceneObject* Holder(size_t index) const { return pools->object().child(index); }

    // Declared first, so the fixture content root is in place before SetUp runs and is put back
    // only after the scene member is gone.
    ManagerFixtureContent content;
    std::unique_ptr<Scene> scene;
    ObjectPoolManager* pools = nullptr;
};

TEST_F(PoolManager, HoldersAreNamedAfterThePoolsInPoolOrder) {
    // Stops the test when a holder is missing, since the next lines index children 0 and 1.
    ASSERT_EQ(pools->object().childCount(), 2u);
    EXPECT_EQ(Holder(0)->name(), "Customer");
    EXPECT_EQ(Holder(1)->name(), "Coin");
}

TEST_F(PoolManager, AReturnedObjectIsHandedOutAgainAndOnlyBusyPoolsGrow) {
    SceneObject* a = pools->GetObjectFromPool("Coin");
    SceneObject* b = pools->GetObjectFromPool("Coin");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    for (SceneObject* o : {a, b}) {
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->parent(), Holder(1));
        EXPECT_TRUE(o->CompareTag("Coin")) << "made from the pool's template";
    }

    a->transform().SetPosition({3.0f, 4.0f});
    pools->ReturnObject(a, "Coin");
    EXPECT_FALSE(a->activeSelf());
    // Only a is free here, because b is still out, so the pool must answer a.
    EXPECT_EQ(pools->GetObjectFromPool("Coin"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().position(), (Vec2{3.0f, 4.0f})) << "callers position what they get";
    // Three requests made two objects: the third reused a, so the list did not grow.
    EXPECT_EQ(pools->FindPool("Coin")->poolList.size(), 2u);
}

TEST_F(PoolManager, AParentRequestPlacesTheObjectThereAndReturnMovesItBack) {
    SceneObject* tipPoint = scene->CreateObject("TipPoint");
    SceneObject* coin = pools->GetObjectFromPool("Coin", tipPoint);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->parent(), tipPoint);
    EXPECT_TRUE(coin->activeInHierarchy());

    pools->ReturnObject(coin, "Coin");
    EXPECT_EQ(coin->parent(), Holder(1));
    EXPECT_FALSE(coin->activeSelf());

    // A free object taken from its holder goes to the new parent too.
    SceneObject* again = pools->GetObjectFromPool("Coin", tipPoint);
    EXPECT_EQ(again, coin);
    EXPECT_EQ(again->parent(), tipPoint);
}

TEST_F(PoolManager, ReturnToTheWrongNameOnlyMovesTheObject) {
    SceneObject* coin = pools->GetObjectFromPool("Coin");
    // The name given picks the holder the coin moves to, but does not enter the coin in that
    // pool's list.
    pools->ReturnObject(coin, "Customer");
    EXPECT_EQ(coin->parent(), Holder(0));
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(pools->GetObjectFromPool("Coin"), coin) << "it stays free in its own pool";
    SceneObject* customer = pools->GetObjectFromPool("Customer");
    EXPECT_NE(customer, coin);
}

TEST_F(PoolManager, ReturnAllObjectsFreesEveryObjectUnderItsHolder) {
    SceneObject* counter = scene->CreateObject("Counter");
    std::vector<SceneObject*> customers = {pools->GetObjectFromPool("Customer", counter),
                                           pools->GetObjectFromPool("Customer")};
    std::vector<SceneObject*> coins = {pools->GetObjectFromPool("Coin", counter), pools->GetObjectFromPool("Coin")};
    // One coin is already free before the sweep, so ReturnAllObjects must also cope with objects
    // that were returned earlier.
    pools->ReturnObject(coins[1], "Coin");

    pools->ReturnAllObjects();

    for (SceneObject* o : customers) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->parent(), Holder(0));
    }
    for (SceneObject* o : coins) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->parent(), Holder(1));
    }
    EXPECT_EQ(counter->childCount(), 0u);
}

TEST_F(PoolManager, AnUnknownPoolNameLogsAndAnswersNone) {
    LogCapture log;
    // Counted before the failed requests, to show that they add nothing to the scene.
    const size_t objects = scene->ObjectCount();
    EXPECT_EQ(pools->GetObjectFromPool("Cusomter"), nullptr);
    EXPECT_EQ(pools->GetObjectFromPool("coin"), nullptr) << "names match exactly";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Pool name invalid Cusomter", "Pool name invalid coin"}));
    EXPECT_EQ(scene->ObjectCount(), objects);
}

}  // namespace
}  // namespace paw::game::test
