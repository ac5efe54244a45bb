// Products: unlocking, levelling up (prices, star rewards, the add-box of a new place), the
// add-box that opens a place, and promotions.
#include <gtest/gtest.h>

#include "game/core/LocalDataManager.h"
#include "game/shop/AddBoxController.h"
#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

// Plays the product actions of a stage on hand-made saves: a test builds a save, starts a stage
// from it, calls the action on the StageController, then reads the result back from the live save
// data and the scene. Boxes reach the tests through the AddBoxPlaced event, which fills a list on
// the fixture; a test taps a box by calling OnExcute on its AddBoxController. Tests that check
// boxes over several games call NewStageGame, then WatchBoxes, then start the stage, so the list
// holds one round's boxes only.
class StageProductsTest : public StageTestGame {
protected:
    void SetUp() override {
        StageTestGame::SetUp();
        WatchBoxes();
    }
    // Empties the list before subscribing again, so boxes[0] is the first box placed since this
    // call. SetUp makes the first call, so a test that plays a single game needs none of its own.
    void WatchBoxes() {
        boxes.clear();
        // The handle goes into a member, so it lives as long as the fixture instead of ending with
        // this call.
        boxWatch_ = OnStages(&StageEvents::AddBoxPlaced, [this](SceneObject* box) { boxes.emplace_back(box); });
    }
    Subscription boxWatch_;
    // Finds a place by product and index, not by its position in the list, because a template may
    // list places in another order. A missing place is recorded as a failure and gives null, but
    // the test runs on, so ask only for places the stage has.
    static std::shared_ptr<ProductSlot> Place(StageController* stage, ProductType type, int index) {
        for (auto& slot : stage->ProductSlots())
            if (slot->productType == type && slot->index == index) return slot;
        // ADD_FAILURE is used because the ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        ADD_FAILURE() << "no place " << index << " of " << EnumName(type);
        return nullptr;
    }
    // Gives a pointer into the save's own product list, or null when the product is not owned.
    // Fetch it after the action under test, since adding a product may move the list's elements.
    static ProductData* Owned(ProductType type) {
        for (auto& p : Data().CurrentStage.CurrentProducts)
            if (p.ProductType == type) return &p;
        return nullptr;
    }
    // Compares the box with the place's table, within 1e-5 to allow for float rounding.
    static void ExpectAt(SceneObject* box, const std::shared_ptr<ProductSlot>& place) {
        Vec2 at = box->transform().position();
        Vec2 table = place->table->transform().position();
        EXPECT_NEAR(at.x, table.x, 1e-5);
        EXPECT_NEAR(at.y, table.y, 1e-5);
    }
    std::vector<Ref<SceneObject>> boxes;
};

TEST_F(StageProductsTest, UnlockingWithExactlyTheCostLeavesNoGoldAndALevelOneProduct) {
    // Exactly the table's unlock price (nothing for HP Potion); the product starts at the table's
    // start values. HP Potion's places are listed 2, 0, 1 and the box goes to place 0.
    for (ProductType type : {ProductType::MPPotion, ProductType::HPPotion}) {
        SCOPED_TRACE(EnumName(type));
        NewStageGame();
        // Drops the box of the previous product, so the check for exactly one box below counts
        // this round alone.
        WatchBoxes();
        std::vector<std::string> spends;
        Subscription spentWatch =
            OnStages(&StageEvents::Spent, [&](const std::string& currency, double amount, const std::string& source) {
                spends.push_back(currency + " " + std::to_string(static_cast<int>(amount)) + " " + source);
            });
        // The price is read from the table before the stage exists, because the gold has to be in
        // the save that starts it.
        double price = 0.0;
        if (auto table = LocalDataManager::Instance()->LoadStageConfig(1))
            for (const auto& r : table->products)
                if (r.product == type) price = r.unlockCost;
        GameData save = RunningSave(1);
        save.CurrentStage.Gold = price;
        StageController* stage = StartQuietStage(save);
        ASSERT_NE(stage, nullptr);
        const StageProductConfigData* row = nullptr;
        for (auto& r : stage->StageConfig().products)
            if (r.product == type) row = &r;
        ASSERT_NE(row, nullptr);
        // Copied before the purchase, so the checks below compare with the start values whatever
        // the purchase does to the stage's rows.
        const double cost = row->startCost, upgradeCost = row->startUpgradeCost;
        const float time = row->startProductionTime;

        EXPECT_TRUE(AsksForSave([&] { stage->UnlockProduct(*row); }));
        EXPECT_DOUBLE_EQ(Gold(), 0.0);
        const ProductData* p = Owned(type);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ProductLevel, 1);
        EXPECT_DOUBLE_EQ(p->ProductCost, cost);
        // The price of the next level is kept in two fields of the record, and both must start at
        // the table's value.
        EXPECT_DOUBLE_EQ(p->ProductUpgradeCost, upgradeCost);
        EXPECT_DOUBLE_EQ(p->upgradeCost, upgradeCost);
        EXPECT_FLOAT_EQ(p->ProductTime, time);
        EXPECT_EQ(stage->TotalProductLevel(), 1);
        // A free unlock is announced as well: HP Potion costs nothing and must still give one
        // Spent event.
        EXPECT_EQ(spends.size(), 1u);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->name(), "AddSlotBox");
        ExpectAt(boxes[0].Get(), Place(stage, type, 0));
        EXPECT_FALSE(Place(stage, type, 0)->isOpen) << "the place opens from its box";

        // Buying it again, or without the gold, changes nothing.
        Data().CurrentStage.Gold = 10000;
        // With 10000 gold the price is no obstacle, so only the fact that the product is owned can
        // refuse this call.
        stage->UnlockProduct(*row);
        EXPECT_EQ(Data().CurrentStage.CurrentProducts.size(), 1u);
        EXPECT_DOUBLE_EQ(Gold(), 10000.0);
        EXPECT_EQ(stage->TotalProductLevel(), 1);
        EXPECT_EQ(boxes.size(), 1u);
    }
    NewStageGame();
    auto table = LocalDataManager::Instance()->LoadStageConfig(1);
    ASSERT_TRUE(table && table->products.size() > 1);
    // Half a gold short shows that the comparison is not rounded. Row 1 is used because row 0, HP
    // Potion, is free and nobody could be too poor for it.
    const double shortOfIt = table->products[1].unlockCost - 0.5;
    GameData poor = RunningSave(1);
    poor.CurrentStage.Gold = shortOfIt;
    StageController* stage = StartQuietStage(poor);
    ASSERT_NE(stage, nullptr);
    stage->UnlockProduct(stage->StageConfig().products[1]);
    EXPECT_TRUE(Data().CurrentStage.CurrentProducts.empty());
    EXPECT_DOUBLE_EQ(Gold(), shortOfIt);
}

TEST_F(StageProductsTest, TappingTheBoxOpensThePlaceAndWakesAnIdleWorker) {
    GameData save = RunningSave(1);
    save.CurrentStage.Gold = 78;
    save.CurrentStage.CurrentProducts = {Product(ProductType::HPPotion, 2, 2.0f)};
    StageController* stage = StartQuietStage(save);
    ASSERT_NE(stage, nullptr);
    // In stage 1 the main character is the first of the employees and, with no upgrades bought,
    // the only one.
    Employee* main = stage->CurrentEmployees().front().Get();
    ASSERT_EQ(main->CharacterState, CharacterState::Idle) << "the main character waits idle from its spawn";
    main->CheckTask();  // nothing to do yet: it goes to sleep
    // Idle alone proves nothing here, since the worker was idle before the call; the rest point
    // shows that it has really gone to sleep.
    ASSERT_TRUE(RunUntil([&] { return main->CharacterState == CharacterState::Idle && main->_CurrentRestPoint; }, 10.0))
        << "the main character never went to sleep";
    stage->UnlockProduct(stage->StageConfig().products[1]);
    ASSERT_EQ(boxes.size(), 1u);

    // A unit of the new product is waiting; nobody can make it before the place opens.
    stage->SpawnCustomer();
    Customer* customer = stage->CurrentCustomers().front().Get();
    stage->AddOrder(customer->CustomerId(), ProductType::MPPotion, customer);
    // Kept so that the end of the test can show the worker got this very task and not another one.
    auto waiting = stage->ProductionTasks().front();
    main->CheckTask();
    ASSERT_FALSE(main->MainTask());
    // The worker must be idle again before the tap, otherwise the test would not show an idle
    // worker being woken.
    ASSERT_TRUE(RunUntil([&] { return main->CharacterState == CharacterState::Idle; }, 3.0));

    // No CheckTask follows the tap, so opening the place must itself hand the waiting task to the
    // worker.
    boxes[0]->GetComponent<AddBoxController>()->OnExcute();
    auto place = Place(stage, ProductType::MPPotion, 0);
    EXPECT_TRUE(place->isOpen);
    EXPECT_TRUE(place->table->activeSelf());
    EXPECT_FALSE(boxes[0]->activeSelf()) << "the box goes back to its pool";
    EXPECT_EQ(main->MainTask(), waiting) << "the idle worker was not woken";
    EXPECT_EQ(place->employee.Get(), main);
    EXPECT_TRUE(stage->ProductionTasks().empty());
}

TEST_F(StageProductsTest, AStarLevelRaisesThePriceAndShowsABoxOverTheNextPlace) {
    struct Case {
        int stage;
        ProductType type;
        double cost, upgradeCost;  // at level 9
        double newCost, newUpgradeCost;
        int diamonds;
    };
    // Stage 1 prices come from its table's rows: the level-9 row's costUpgrade is what the step
    // costs, the level-10 row holds the new price and the next step's price.
    auto row = [](int level) {
        auto table = LocalDataManager::Instance()->LoadStageConfig(1);
        for (const auto& r : table->products.front().upgrades)
            if (r.level == level) return r;
        return UpgradeProduct{};
    };
    // For stage 3, 2 × 100 × 1.08 = 216 is the new price and 100 × 1.2 = 120 the next upgrade
    // price; the step itself costs the old 100, so 1000 gold becomes 900 and 5 diamonds become 7.
    const Case cases[] = {
        // Stage 3: the star level's price is floor(2 × 100 × 1.08); the upgrade price grows by 1.2.
        {3, ProductType::Paper, 100, 100, 216, 120, 2},
        // Stage 1: the table's rows; no diamonds in stage 1.
        {1, ProductType::HPPotion, row(9).revenue, row(9).costUpgrade, row(10).revenue, row(10).costUpgrade, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        NewStageGame();
        WatchBoxes();
        GameData save = RunningSave(c.stage);
        save.CurrentStage.Gold = 1000;
        save.Diamond = 5;
        // Level 9 puts the product one step below the star level, so a single upgrade reaches it.
        save.CurrentStage.CurrentProducts = {Product(c.type, c.cost, 2.0f, 9, c.upgradeCost)};
        StageController* stage = StartQuietStage(save);
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->ProductWorktop(c.type), 1);
        const int levelsBefore = stage->TotalProductLevel();

        EXPECT_TRUE(AsksForSave([&] { stage->UpgradeProduct(c.type); }));
        const ProductData* p = Owned(c.type);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ProductLevel, 10);
        EXPECT_DOUBLE_EQ(p->ProductCost, c.newCost);
        EXPECT_GT(p->ProductCost, 2 * c.cost) << "a star level more than doubles the price";
        EXPECT_DOUBLE_EQ(p->ProductUpgradeCost, c.newUpgradeCost);
        // The step is paid at the price stored before it, not at the new price that the same step
        // writes into the record.
        EXPECT_DOUBLE_EQ(Gold(), 1000 - c.upgradeCost);
        EXPECT_EQ(Data().Diamond, 5 + c.diamonds);
        EXPECT_EQ(stage->TotalProductLevel(), levelsBefore + 1);

        // starUnlockSlot lists star 1: the place with index 1 gets a box, and opens when tapped.
        ASSERT_EQ(boxes.size(), 1u);
        auto place = Place(stage, c.type, 1);
        ExpectAt(boxes[0].Get(), place);
        EXPECT_FALSE(place->isOpen);
        boxes[0]->GetComponent<AddBoxController>()->OnExcute();
        EXPECT_TRUE(place->isOpen);
        // The number of worktops rises with the tap, not with the star level: it was 1 before the
        // upgrade and is 2 once the place is open.
        EXPECT_EQ(stage->ProductWorktop(c.type), 2);
    }
}

TEST_F(StageProductsTest, AnUpgradeCostsItsDiscountedPriceAndNeedsTheGoldAndALevelBelowTheTop) {
    struct Case {
        const char* name;
        double gold;
        float discount;
        int level;
        bool bought;
        double goldAfter;
    };
    // The full price is 100 in each case. With a discount of 0.2 it is 80, so 100 gold leaves 20
    // and 79 gold is one short; without a discount 99 is one short.
    const Case cases[] = {
        {"a 20 % discount", 100, 0.2f, 2, true, 20},
        {"short of the discounted price", 79, 0.2f, 2, false, 79},
        {"short of the full price", 99, 0.0f, 2, false, 99},
        {"at the top level", 100000, 0.0f, 50, false, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewStageGame();
        SetCosmetics({{CosmeticAttribute::UpgradeItemDiscount, c.discount}});
        GameData save = RunningSave(3);
        save.CurrentStage.Gold = c.gold;
        save.CurrentStage.CurrentProducts = {Product(ProductType::Paper, 10, 1.5f, c.level, 100)};
        StageController* stage = StartQuietStage(save);
        ASSERT_NE(stage, nullptr);
        // The last case depends on this: level 50 is refused, for all its gold, only because it is
        // the top level.
        ASSERT_EQ(stage->StageConfig().maxProductLevel, 50);
        stage->UpgradeProduct(ProductType::Paper);
        EXPECT_EQ(Owned(ProductType::Paper)->ProductLevel, c.bought ? c.level + 1 : c.level);
        // The discount is a float and 0.2 has no exact float value, so the remaining gold is
        // compared with a small tolerance.
        EXPECT_NEAR(Gold(), c.goldAfter, 1e-4);
    }
}

TEST_F(StageProductsTest, APromotionNeedsTheProductAndResettingItClearsTheCooldown) {
    GameData save = RunningSave(1);
    save.CurrentStage.CurrentProducts = {Product(ProductType::HPPotion, 2, 2.0f)};
    StageController* stage = StartQuietStage(save);
    ASSERT_NE(stage, nullptr);
    stage->PromoteProduct(ProductType::MPPotion);
    EXPECT_EQ(Data().PromoteProduct, ProductType::None) << "not owned";
    EXPECT_EQ(stage->OutstandingProduct(), ProductType::None);

    // Read once and compared exactly below, so the test counts on the clock giving the same second
    // throughout.
    const int64_t now = Clock::UnixNow();
    EXPECT_TRUE(AsksForSave([&] { stage->PromoteProduct(ProductType::HPPotion); }));
    // Both fields hold points in time, not durations: the first lies 300 seconds ahead and the
    // second 900, so 600 seconds of cooldown follow the end of the promotion.
    EXPECT_EQ(Data().PromoteTime, now + 300);
    EXPECT_EQ(Data().PromoteTimeCooldown, now + 900);
    EXPECT_TRUE(AsksForSave([&] { stage->ResetPromote(); }));
    EXPECT_EQ(Data().PromoteProduct, ProductType::None);
    EXPECT_EQ(stage->OutstandingProduct(), ProductType::None);
    // A reset moves both times to the present instead of clearing them to zero.
    EXPECT_EQ(Data().PromoteTime, now);
    EXPECT_EQ(Data().PromoteTimeCooldown, now) << "a new promotion can be offered at once";
}

}  // namespace
}  // namespace paw::game::test
