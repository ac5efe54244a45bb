// The bot plays all seven stages while the shop's invariants are checked (stages 1–5 from a fresh
// game and stages 6–7 from a fresh stage 6, side by side, so that the sanitised run stays short):
// every ordered unit is handed over once or still owed, no task is held twice or held and queued,
// every held slot belongs to a customer in the shop, gold moves only by sales, tips, purchases and
// the boosts paid onto the running stage (instant offers),
// the pools stay as small as the most objects ever in use, and nothing is logged as an error; by the
// end of stage 5 the bot wears items and has merged some. On
// the cargo stage at most one order is current and no queued order gets a maker; on stage seven no
// chef or main character ever makes a pizza.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/GameManager.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsSink.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/stages/CargoCustomer.h"
#include "game/stages/Stage6Controller.h"

namespace paw::app {
namespace {

using namespace paw::game;

/// Stages played in one run, and the game time they may take.
struct Leg {
    int first;
    int last;
    double gameHoursLimit;
};

void PrintTo(const Leg& leg, std::ostream* out) { *out << "stages " << leg.first << "-" << leg.last; }

class ShopSoakTest : public ::testing::TestWithParam<Leg> {
protected:
    void SetUp() override {
        // One folder per process: two checkouts may run their suites side by side.
        dir_ = std::filesystem::temp_directory_path() /
               ("paw-shop-soak-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam().first));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        errorSink_ = Log::AddSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error && firstError_.empty()) firstError_ = line;
        });
    }
    void TearDown() override {
        Log::RemoveSink(errorSink_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    int errorSink_ = 0;
    std::string firstError_;
};

/// Gold of the running stage as the ledger says it must be.
struct Ledger {
    int stageId = 0;
    double expected = 0.0;
};

/// Adds to the ledger the gold the boosts pay (an instant offer, the offline earnings).
class BoostEarnings final : public AnalyticsSink {
public:
    explicit BoostEarnings(Ledger& ledger) : ledger_(ledger) {}
    void Write(const AnalyticsEvent& event, int64_t) override;

private:
    Ledger& ledger_;
};

void BoostEarnings::Write(const AnalyticsEvent& event, int64_t) {
    if (event.name != "earn_virtual_currency") return;
    std::string currency, source;
    double value = 0.0;
    for (const AnalyticsParameter& p : event.params) {
        if (p.name == "virtual_currency_name") currency = std::get<std::string>(p.value);
        if (p.name == "source") source = std::get<std::string>(p.value);
        if (p.name == "value") value = std::get<double>(p.value);
    }
    if (currency == "Gold" && (source == "Instant Gold Ads" || source == "Offline Revenue")) ledger_.expected += value;
}

TEST_P(ShopSoakTest, TheBotPlaysAndTheShopStaysConsistent) {
    const Leg leg = GetParam();
    const int kLastStage = leg.last;
    const double kGameHoursLimit = leg.gameHoursLimit;
    Options options;
    if (leg.first > 1) options.stage = leg.first;
    options.mode = RunMode::Headless;
    options.autoplay = true;
    options.seed = 11;
    options.clockStart = 1'700'000'000;
    options.region = "US";
    options.dataDir = dir_.string();
    App app(options);
    Autoplay* bot = app.autoplay();
    ASSERT_NE(bot, nullptr);

    Ledger ledger;
    int sold = 0;
    // The bot keeps its own records; the test listens beside it, to the running stage and to
    // every stage made from now on.
    std::vector<Subscription> listening;
    auto watch = [&](StageController& stage) {
        listening.push_back(stage.events.UnitSold.Subscribe([&](ProductType, double price) {
            ledger.expected += price;
            ++sold;
        }));
        listening.push_back(stage.events.TipCollected.Subscribe([&](double gold) { ledger.expected += gold; }));
        listening.push_back(
            stage.events.Spent.Subscribe([&](const std::string& currency, double amount, const std::string&) {
                if (currency == "Gold") ledger.expected -= amount;
            }));
    };
    if (StageController* stage = StageManager::Current()) watch(*stage);
    // Boosts that pay gold outside the stage's own sales and tips are heard in the analytics, from
    // when the game has started it.
    auto boosts = std::make_shared<BoostEarnings>(ledger);
    bool hearingBoosts = false;
    Subscription watchingNewStages = StageManager::Instance()->StageCreated.Subscribe(watch);
    std::map<std::string, size_t> peakInUse;

    const uint64_t limit = static_cast<uint64_t>(kGameHoursLimit * 3600.0 * 70.0);
    bool done = false;
    for (uint64_t frame = 0; frame < limit && !done; ++frame) {
        app.AdvanceFrames(1);
        if (AnalyticsManager* analytics = AnalyticsManager::Existing(); analytics && !hearingBoosts) {
            analytics->AddSink(boosts);
            hearingBoosts = true;
        }
        GameManager* gm = GameManager::Instance();
        StageController* stage = StageManager::Current();
        ASSERT_NE(gm, nullptr);
        if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
            for (const ObjectPool& pool : pools->pools()) {
                size_t inUse = 0;
                for (const auto& o : pool.poolList)
                    if (o && o->activeSelf()) ++inUse;
                size_t& peak = peakInUse[pool.poolName];
                peak = std::max(peak, inUse);
                // Sampled once a frame: a unit handed over in the frame another is made is not seen
                // in use together with it, so two objects of slack; a leak grows past any slack.
                ASSERT_LE(pool.poolList.size(), peak + 2) << pool.poolName << " grew past its use";
            }
        if (!stage || stage->StageId() == 0 || frame % 7 != 0) continue;

        if (ledger.stageId != stage->StageId()) {
            ledger = {stage->StageId(), gm->gameData().CurrentStage.Gold};
            sold = 0;
        }
        const StageData& record = gm->gameData().CurrentStage;
        ASSERT_NEAR(record.Gold, ledger.expected, 1e-6 * std::max(1.0, ledger.expected))
            << "stage " << stage->StageId() << " at " << Time::time
            << " s: gold moved outside sales, tips and purchases";

        // Units: ordered = handed over + still owed.
        int owed = 0;
        std::set<const Customer*> inShop;
        for (const auto& c : stage->CurrentCustomers()) {
            ASSERT_TRUE(c);
            inShop.insert(c.Get());
            for (const auto& [type, count] : c->ProductOrders()) owed += count;
        }
        // Orders of the first customer of a stage start the count; customers on their way out owe
        // nothing.
        ASSERT_EQ(record.OrderCount, sold + owed) << "stage " << stage->StageId() << " at " << Time::time << " s";

        // Slots.
        for (const auto& slot : stage->CustomerSlots()) {
            if (!slot->customer) continue;
            ASSERT_TRUE(inShop.count(slot->customer.Get())) << "a slot held by a customer who left";
        }

        // Tasks: held by one figure at most, never both held and queued.
        std::set<const TaskInfo*> held;
        for (const auto* list : {&stage->CurrentEmployees(), &stage->CurrentChefs(), &stage->CurrentCashers()})
            for (const auto& e : *list) {
                if (!e || !e->MainTask()) continue;
                ASSERT_TRUE(held.insert(e->MainTask().get()).second) << "a task held twice";
            }
        for (const auto& t : stage->OrderTasks()) ASSERT_FALSE(held.count(t.get())) << "an order task held and queued";
        for (const auto& t : stage->ProductionTasks())
            ASSERT_FALSE(held.count(t.get())) << "a production task held and queued";
        for (const auto& t : stage->DeliveryTasks()) ASSERT_FALSE(held.count(t.get())) << "a delivery held and queued";

        if (auto* depot = dynamic_cast<Stage6Controller*>(stage)) {
            // One order current, the queued ones untouched until their turn.
            const Customer* current = depot->_CurrentOrder ? depot->_CurrentOrder->_MainCargo.Get() : nullptr;
            std::set<const Customer*> queued;
            for (const auto& order : depot->_QueueOrder) {
                const Customer* cargo = order->_MainCargo.Get();
                ASSERT_NE(cargo, current) << "an order both current and queued";
                ASSERT_TRUE(queued.insert(cargo).second) << "a vehicle's order queued twice";
                for (const auto& task : order->_ListOrderData) {
                    ASSERT_FALSE(held.count(task.get())) << "a maker took a unit of a queued order";
                    ASSERT_EQ(task->_OrderData->state, OrderState::None) << "a queued unit is being made";
                }
            }
            if (depot->_CurrentOrder) {
                for (const auto& task : depot->_CurrentOrder->_ListOrderData)
                    ASSERT_FALSE(held.count(task.get())) << "a unit of the current order held and still waiting";
            }
            for (const auto& maker : depot->CurrentChefs()) {
                auto task = maker ? std::dynamic_pointer_cast<TaskObjInfo>(maker->MainTask()) : nullptr;
                if (task) {
                    ASSERT_EQ(task->_MainCustomer.Get(), current) << "a maker works on an order that is not current";
                }
            }
        }
        if (stage->StageId() == 7)
            for (const auto* list : {&stage->CurrentEmployees(), &stage->CurrentChefs()})
                for (const auto& e : *list) {
                    if (!e) continue;
                    auto task = std::dynamic_pointer_cast<TaskObjInfo>(e->MainTask());
                    ASSERT_FALSE(task && task->_ProductType == ProductType::Pizza)
                        << "a chef or the main character took a pizza";
                    ASSERT_FALSE(e->orderMaking && e->orderMaking->type == ProductType::Pizza)
                        << "a chef or the main character made a pizza";
                }

        for (const auto& s : bot->stages())
            if (s.stageId >= kLastStage && s.completed) done = true;
    }
    EXPECT_TRUE(done) << "the bot did not complete stage " << kLastStage << " within " << kGameHoursLimit
                      << " game hours";
    for (int id = leg.first; id <= kLastStage; ++id) {
        bool completed = false;
        for (const auto& s : bot->stages()) completed = completed || (s.stageId == id && s.completed);
        EXPECT_TRUE(completed) << "stage " << id;
    }
    // From the fourth stage the suitcases fill the collection: the bot wears and merges its items.
    for (const auto& s : bot->stages())
        if (s.completed && s.stageId == 5) {
            EXPECT_GT(s.itemsWorn, 0) << "nothing worn on stage 5 with " << s.itemsOwned << " items";
            EXPECT_GT(s.merges, 0) << "no merge by the end of stage 5";
            EXPECT_GT(s.wornIncome, 0.0);
        }
    EXPECT_TRUE(firstError_.empty()) << firstError_;
}

INSTANTIATE_TEST_SUITE_P(Stages, ShopSoakTest, ::testing::Values(Leg{1, 5, 5.0}, Leg{6, 7, 5.0}),
                         [](const ::testing::TestParamInfo<Leg>& info) {
                             return "Stage" + std::to_string(info.param.first) + "To" + std::to_string(info.param.last);
                         });

}  // namespace
}  // namespace paw::app
