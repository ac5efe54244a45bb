// A stage's start-up: who is spawned on which side, the replay of bought upgrades, which
// production places open, the walkway routine and the customer's walk to a slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "game/characters/MainCharacter.h"
#include "game/navigation/MovementOnPath.h"
#include "game/shop/support/StageTestGame.h"
#include "game/ui/ProductCanvas.h"

namespace paw::game::test {
namespace {

// Brings stages up from hand-made saves and checks the state they are in once running: staff,
// limits, factors, speeds, open places and labels. Most tests let StartStage do the whole start
// and look at the result. The walkway test uses BootWith and steps the frames itself, because it
// has to see the phase before anyone may spawn: the walkways are built, two seconds pass, then
// CanSpawn turns true and the staff appear. The last two tests go on from a started stage to
// customers taking their slots and to spawns refused at the limit.
class StageStartTest : public StageTestGame {};

TEST_F(StageStartTest, StaffDependsOnTheStageAndItsBoughtUpgrades) {
    struct Case {
        const char* name;
        int stage;
        std::vector<int32_t> upgrades;
        int employees, chefs, cashers;  // spawned of each role, the main character apart
        // Tells which list holds the main character: the chefs' in the stage 5 cases, the
        // employees' in the stage 1 cases.
        bool mainIsChef;
    };
    // Stage 5 has one casher before anything is bought, so the AddCasher upgrade 505 makes two,
    // while the first hired chef comes only from 501.
    const Case cases[] = {
        {"stage 1, nothing bought", 1, {}, 0, 0, 0, false},
        {"stage 1 with one AddEmployee", 1, {101}, 1, 0, 0, false},
        {"stage 5, nothing bought", 5, {}, 0, 0, 1, true},
        {"stage 5 with one AddChef", 5, {501}, 0, 1, 1, true},
        {"stage 5 with AddChef and AddCasher", 5, {501, 505}, 0, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewStageGame();
        GameData save = RunningSave(c.stage);
        save.CurrentStage.CurrentUpgradeIds = c.upgrades;
        StageController* stage = StartStage(save);
        ASSERT_NE(stage, nullptr);
        auto& mainList = c.mainIsChef ? stage->CurrentChefs() : stage->CurrentEmployees();
        // Counted by character type because the main character shares its list with the hired
        // staff; the size of the list would be one too high.
        EXPECT_EQ(Count(mainList, CharacterType::MainCharacter), 1);
        EXPECT_EQ(Count(stage->CurrentEmployees(), CharacterType::Employee), c.employees);
        EXPECT_EQ(Count(stage->CurrentChefs(), CharacterType::Chef), c.chefs);
        EXPECT_EQ(Count(stage->CurrentCashers(), CharacterType::Casher), c.cashers);
        // The main character stands first in its list, ahead of the hired staff; other tests rely
        // on this when they take the front element.
        EXPECT_EQ(GameManager::Instance()->MainCharacter.Get(), mainList.front().Get());
        // Bought upgrades leave the table's list.
        for (int32_t id : c.upgrades)
            EXPECT_TRUE(std::none_of(stage->StageConfig().upgrades.begin(), stage->StageConfig().upgrades.end(),
                                     [id](const auto& u) { return u.id == id; }));
    }
}

TEST_F(StageStartTest, ReplayedUpgradesChangeLimitsFactorsAndSpeeds) {
    GameData save = RunningSave(5);
    // 507: chefs ×1.2; 502: Coffee time ×0.8; 504: Coffee price ×2; 523: every price ×2; 503: a
    // customer more, past the template's slots, so the extra group opens; 999 has no row.
    save.CurrentStage.CurrentUpgradeIds = {507, 502, 504, 523, 503, 999};
    // The start must succeed although id 999 matches no row; the replay passes over it.
    StageController* stage = StartStage(save);
    ASSERT_NE(stage, nullptr);
    const float base = 0.8f;  // no cosmetics: attribute 1 × the speed factor
    EXPECT_FLOAT_EQ(stage->ChefSpeed(), base * 1.2f);
    EXPECT_FLOAT_EQ(stage->EmployeeSpeed(), base);
    EXPECT_FLOAT_EQ(stage->Products().TimeFactors().at(ProductType::Coffee), 0.8f);
    // The number of time upgrades is kept apart from the factor they multiply into: one upgrade
    // here, with a factor of 0.8.
    EXPECT_EQ(stage->Products().TimeUpgradeCounts().at(ProductType::Coffee), 1);
    // Coffee gets both price upgrades, 2 × 2 = 4, while Cupcake gets only the one for every
    // product.
    EXPECT_EQ(stage->Products().CostFactors().at(ProductType::Coffee), 4);
    EXPECT_EQ(stage->Products().CostFactors().at(ProductType::Cupcake), 2);
    EXPECT_EQ(stage->LimitCustomer(), 3);
    EXPECT_EQ(stage->CustomerSlots().size(), 3u) << "3 template slots already hold 3 customers";

    // The chefs spawned take the raised speed; the main character walks at its own.
    for (auto& chef : stage->CurrentChefs()) {
        // The main character is in the chefs' list too, and the raised speed of 0.8 × 1.2 = 0.96
        // is not expected of it.
        if (chef->CharacterType != CharacterType::Chef) continue;
        EXPECT_FLOAT_EQ(chef->object().GetComponent<MovementOnPath>()->_MovementSpeed, base * 1.2f);
    }
}

TEST_F(StageStartTest, AnExtraCustomerPastTheSlotsOpensTheNextGroup) {
    GameData save = RunningSave(1);
    save.CurrentStage.CurrentUpgradeIds = {104, 108};  // two AddCustomer: limit 2 → 4
    StageController* stage = StartStage(save);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->LimitCustomer(), 4);
    // The three places of the template cover a limit of 3; the fourth customer needs the extra
    // group, which adds one place.
    EXPECT_EQ(stage->CustomerSlots().size(), 4u);
    // An opened group leaves the list of groups still to open, and this stage has just the one.
    EXPECT_TRUE(stage->AdditionSlots().empty());
    EXPECT_TRUE(stage->object().FindChild("Extra")->activeSelf());
}

TEST_F(StageStartTest, OpenPlacesFollowTheStarsReached) {
    struct Case {
        int stars;
        std::vector<int32_t> thresholds;
        int open;
    };
    // One place is open without any star, and each threshold that is reached adds one. Two stars
    // with thresholds 2 and 4 reach only the first, so 1 + 1 = 2 places are open; an empty list
    // leaves 1 even at five stars.
    const Case cases[] = {{2, {1, 2}, 3}, {2, {2, 4}, 2}, {0, {1, 2}, 1}, {5, {}, 1}, {1, {1}, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(StageController::OpenPlaceCount(c.stars, c.thresholds), c.open) << c.stars << " stars";

    // On the stage: HPPotion at level 30 (2 stars) with thresholds [1] opens places 0 and 1 of
    // three, whatever order the template lists them in; its level counts towards the total.
    GameData save = RunningSave(1);
    ProductData hp(ProductType::HPPotion, "HP Potion");
    hp.ProductLevel = 30;
    save.CurrentStage.CurrentProducts = {hp};
    StageController* stage = StartStage(save);
    ASSERT_NE(stage, nullptr);
    // The map sorts by index, so the comparison below does not depend on the order in which the
    // template lists the places.
    std::map<int, bool> open;
    for (auto& slot : stage->ProductSlots())
        if (slot->productType == ProductType::HPPotion) {
            open[slot->index] = slot->isOpen;
            EXPECT_EQ(slot->table->activeSelf(), slot->isOpen);
        }
    EXPECT_EQ(open, (std::map<int, bool>{{0, true}, {1, true}, {2, false}}));
    EXPECT_EQ(stage->TotalProductLevel(), 30);
    auto* mpTable = stage->object().FindChild("Tables/MP0");
    EXPECT_FALSE(mpTable->activeSelf()) << "a product not bought shows no table";
    auto* hpLabel = stage->object().FindChild("Labels/HPPotion")->GetComponent<ProductCanvas>();
    auto* mpLabel = stage->object().FindChild("Labels/MPPotion")->GetComponent<ProductCanvas>();
    EXPECT_TRUE(hpLabel->unlocked);
    EXPECT_FALSE(mpLabel->unlocked);
    // A locked label stays visible, unlike the table of the same product, which is hidden until
    // the product is bought.
    EXPECT_TRUE(mpLabel->object().activeSelf());
}

// With no product in the save, tables and labels behave differently: the tables are hidden, and
// the labels are shown in their locked state.
TEST_F(StageStartTest, ANewStageShowsNoTablesAndLockedLabels) {
    StageController* stage = StartStage(RunningSave(1));
    ASSERT_NE(stage, nullptr);
    for (auto& slot : stage->ProductSlots()) EXPECT_FALSE(slot->table->activeSelf());
    for (auto& label : stage->ProductLabels()) {
        EXPECT_FALSE(label.productCanvas->unlocked);
        EXPECT_TRUE(label.productCanvas->object().activeSelf());
    }
}

TEST_F(StageStartTest, WalkwaysBuildInOrderThenCustomersComeTwoSecondsLater) {
    // The walkway lines are debug lines: there for whoever reads the log, not on stderr.
    std::vector<std::string> maps;
    // The sink's callback writes to the local list above, so it must be removed on every way out,
    // including the early return of a failed ASSERT. Being declared after the list, this object is
    // destroyed before it.
    struct Sink {
        int id;
        ~Sink() { Log::RemoveSink(id); }
    } sink{Log::AddSink([&](LogLevel level, const std::string& line) {
        // Other log lines are ignored. A line at the wrong level gets a suffix, so the comparison
        // of the list further down fails and shows why.
        if (line.find("map Complete") != std::string::npos)
            maps.push_back(line + (level == LogLevel::Debug ? "" : " (not at debug level)"));
    })};
    BootWith(RunningSave(5));
    StageController* stage = StageManager::Current();
    ASSERT_NE(stage, nullptr);
    int frames = 0;
    // The cap of 200 frames turns a routine that never finishes into a failed check instead of an
    // endless loop.
    while (!stage->MappingDone() && frames < 200) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(stage->MappingDone());
    EXPECT_EQ(maps,
              (std::vector<std::string>{"Employes map Complete", "Customer map Complete", "Casher map Complete"}));
    EXPECT_FALSE(stage->CanSpawn());
    // The checks lie on both sides of the two-second mark: 1.9 seconds in nobody may spawn, and at
    // 2.1 seconds spawning is open.
    RunFor(1.9);
    EXPECT_FALSE(stage->CanSpawn());
    // In stage 5 the main character is a chef, so an empty chefs' list shows that not even it has
    // arrived.
    EXPECT_TRUE(stage->CurrentChefs().empty());
    RunFor(0.2);
    EXPECT_TRUE(stage->CanSpawn());
    EXPECT_FALSE(stage->CurrentChefs().empty());
}

TEST_F(StageStartTest, CustomersFillTheLowestRowFirstAndWalkToTheirSlot) {
    StageController* stage = StartStage(RunningSave(1));
    ASSERT_NE(stage, nullptr);
    // The game manager's clock spawns one a second up to the limit of 2; both take row 0.
    RunFor(12.0);
    ASSERT_EQ(stage->CurrentCustomers().size(), 2u);
    std::set<int> rows;
    for (auto& customer : stage->CurrentCustomers()) {
        ASSERT_TRUE(customer->CurrentSlot());
        rows.insert(customer->CurrentSlot()->row);
        // The link must hold both ways: the customer knows its slot, and the slot knows the same
        // customer.
        EXPECT_EQ(customer->CurrentSlot()->customer.Get(), customer.Get());
        Vec2 at = customer->transform().position();
        Vec2 slot = customer->CurrentSlot()->customerPoint->transform().position();
        EXPECT_NEAR(at.x, slot.x, 1e-3);
        EXPECT_NEAR(at.y, slot.y, 1e-3);
        EXPECT_TRUE(customer->CharacterState == CharacterState::Idle ||
                    customer->CharacterState == CharacterState::Order)
            << "seated, waiting to be served or being served";
    }
    EXPECT_EQ(rows, (std::set<int>{0}));
    // Ids count on in the stage record.
    EXPECT_EQ(GameManager::Instance()->gameData().CurrentStage.CustomerCount, 2);
    // A third claims row 1 once row 0 is full.
    auto third = stage->GetEmptyCustomerSlot(nullptr);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->row, 1);
}

TEST_F(StageStartTest, SpawnsAboveTheLimitsAreRefusedAndLayersRotate) {
    StageController* stage = StartStage(RunningSave(1));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->SpawnCharacter(CharacterType::Employee), nullptr) << "limit 1 is the main character";
    // The main character counts towards the limit, so 3 leaves room for exactly two more, and the
    // third attempt below is refused.
    stage->SetLimitForTest(CharacterType::Employee, 3);
    Character* a = stage->SpawnCharacter(CharacterType::Employee, true, {1.5f, 2.0f});
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->transform().position().x, 1.5f, 1e-5);
    Character* b = stage->SpawnCharacter(CharacterType::Employee);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(stage->SpawnCharacter(CharacterType::Employee), nullptr);
    // Main character: (0+2) mod 4 = 2; then (2+2) mod 6 = 4; then (4+2) mod 8 = 6.
    EXPECT_EQ(stage->CurrentEmployees()[0]->_Layer, 2);
    EXPECT_EQ(a->_Layer, 4);
    EXPECT_EQ(b->_Layer, 6);
    EXPECT_EQ(stage->SpawnCharacter(CharacterType::Chef), nullptr) << "no chefs below stage 5";
}

}  // namespace
}  // namespace paw::game::test
