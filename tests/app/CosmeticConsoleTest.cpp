// The console's cosmetic operations on a running shop: wearing, levelling and merging by item id,
// what `state` then says is worn and earned, and the reward screen opened for an item.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/support/ConsoleAppTest.h"

namespace paw::app {
namespace {

using nlohmann::json;

// Sends JSON command lines to a console started on stage 2 and checks the parsed answers. The
// single test is one chain: three Rare items are granted, the first is worn and levelled, and then
// it absorbs the other two. Each step relies on the state the one before it left, so the order of
// the calls matters.
class CosmeticConsoleTest : public ConsoleAppTest {
protected:
    void SetUp() override { StartConsole(1, 2); }
    json Ask(const std::string& line) { return json::parse(Handle(line)); }
    json Add(const char* rarity) {
        return Ask(std::string(R"({"cmd":"call","op":"AddPlayerCosmetic","cosmeticId":1,"rarity":")") + rarity +
                   R"("})")["cosmetic"];
    }
};

TEST_F(CosmeticConsoleTest, ItemsAreWornLevelledAndMergedByTheirIds) {
    Ask(R"({"cmd":"advance","seconds":2})");
    // Ids count up from 1 in the order of granting; the commands below name items 1, 2 and 3
    // literally, so a wrong id stops the test here.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Add("Rare")["id"], i + 1);
    Ask(R"({"cmd":"call","op":"AddPlayerCurrency","type":"Diamond","amount":100})");
    ASSERT_EQ(Ask(R"({"cmd":"call","op":"CosmeticHandle","item":1})")["ok"], true);
    EXPECT_EQ(Ask(R"({"cmd":"call","op":"LevelUpCosmetic","item":1})")["done"], true);
    json state = Ask(R"({"cmd":"state"})");
    // A slot holding 0 has nothing worn in it.
    EXPECT_EQ(state["equipped"], json::parse(R"({"hat":1,"clothes":0,"utensil":0})"));
    EXPECT_GT(state["cosmeticIncome"].get<double>(), 0.0);
    // Read after the level was paid for and before the merge, so that the refund shows as a rise.
    const int diamonds = state["diamond"];

    ASSERT_EQ(Ask(R"({"cmd":"call","op":"MergeCosmetic","main":1,"food1":2,"food2":3})")["ok"], true);
    state = Ask(R"({"cmd":"state"})");
    ASSERT_EQ(state["cosmetics"].size(), 1u);
    EXPECT_EQ(state["cosmetics"][0]["rarity"], "Epic");
    EXPECT_EQ(state["cosmetics"][0]["level"], 1);
    EXPECT_GT(state["diamond"].get<int>(), diamonds) << "the level's diamonds come back";
    EXPECT_EQ(state["equipped"]["hat"], 1);

    // Only ids 1 to 3 were ever given out.
    json refused = Ask(R"({"cmd":"call","op":"LevelUpCosmetic","item":9})");
    EXPECT_EQ(refused["ok"], false) << "no item 9";

    ASSERT_EQ(Ask(R"({"cmd":"call","op":"OpenCosmeticReward","item":1,"fromType":3})")["ok"], true);
    json screen = Ask(R"({"cmd":"find","name":"CosmeticRewardUI"})");
    EXPECT_EQ(screen["active"], true);
}

}  // namespace
}  // namespace paw::app
