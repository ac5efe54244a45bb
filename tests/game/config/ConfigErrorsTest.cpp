// The faults a table can have, one case each: loading fails with exactly one line that names the
// file and the field.
#include <gmock/gmock.h>

#include "game/config/ConfigTestFolder.h"

namespace paw::game::test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// One way to spoil the tables and the message it must lead to. A case may change more than one
// value, but just one error may come of it.
struct ErrorCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and may hold
    // only letters, digits and underscores.
    const char* name;
    // Works on the files of the test folder before they are loaded, not on data already in memory.
    std::function<void(const ConfigTestFolder&)> edit;
    // Only has to occur somewhere in the error line, so a case can leave out the end of a long
    // message. MissingStage, for example, names just the file and the word missing.
    const char* expected;
};
// GoogleTest finds this by the type of its argument and uses it to print a parameter. Without it,
// a failing case would be shown as the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// Passes the change on to the folder's own Edit. The cases take the folder as auto&, which becomes
// a const reference here, so both this function and the member have to accept a const folder.
void Edit(const ConfigTestFolder& f, const char* path, const std::function<void(json&)>& edit) { f.Edit(path, edit); }

// Paths are relative to the test folder. The expected messages spell them out again, because a
// constant cannot be joined to a string literal, so a renamed table has to be changed in both
// places.
constexpr const char* kStore = "Configs/store_config.json";
constexpr const char* kCosmetic = "Configs/cosmetic_config.json";
constexpr const char* kTutorial = "Configs/tutorial_config.json";
constexpr const char* kTips = "Configs/tipmultiplier_config.json";

// Each entry starts from tables that load and breaks one rule. Positions in the messages are JSON
// paths that count from 0, so /dataList/1 is the second row. Where two rows clash, the later one
// is reported and the earlier one named as the first. Limits are tested close by where possible:
// completeLevel 7 fails because the product levels add up to 6 at most, and a piggy bank holding
// 300 can never reach 400 diamonds.
const ErrorCase kCases[] = {
    // --- the file and its JSON ---
    {"MissingTable", [](auto& f) { f.Remove(kStore); }, "Configs/store_config.json: missing"},
    {"MissingStage", [](auto& f) { f.Remove("Configs/Stages/5.json"); }, "Configs/Stages/5.json: missing"},
    {"DoesNotParse",
     [](auto& f) { f.WriteText(kTips, "{\n  \"dataList\": [\n    {\"time\": 1.0,, \"multiplier\": 1}\n  ]\n}\n"); },
     "Configs/tipmultiplier_config.json: does not parse: parse error at line 3, column 18"},
    {"RootIsNotAnObject", [](auto& f) { f.WriteText(kTips, "[]"); },
     "Configs/tipmultiplier_config.json: expected an object, found array"},
    {"TextForAnInteger",
     [](auto& f) { Edit(f, "Configs/merchandise_config.json", [](json& j) { j["dataList"][1]["costValue"] = "50"; }); },
     "Configs/merchandise_config.json: /dataList/1/costValue: expected an integer, found string \"50\""},
    {"FractionForAnInteger",
     [](auto& f) { Edit(f, "Configs/Stages/3.json", [](json& j) { j["maxProductLevel"] = 3.5; }); },
     "Configs/Stages/3.json: /maxProductLevel: expected an integer, found number 3.5"},
    {"NumberForText", [](auto& f) { Edit(f, kStore, [](json& j) { j["booster"][0]["cost_value"] = 20; }); },
     "Configs/store_config.json: /booster/0/cost_value: expected a string, found number 20"},
    {"ScalarForARecord",
     [](auto& f) { Edit(f, "Configs/Stages/4.json", [](json& j) { j["expandReward"] = json::array(); }); },
     "Configs/Stages/4.json: /expandReward: expected an object, found array"},
    {"UnknownKey", [](auto& f) { Edit(f, kCosmetic, [](json& j) { j["dataList"][0]["nmae"] = "Hat"; }); },
     "Configs/cosmetic_config.json: /dataList/0/nmae: unknown key"},
    {"MissingEssentialKey",
     [](auto& f) { Edit(f, "Configs/Stages/4.json", [](json& j) { j["products"][0].erase("product"); }); },
     "Configs/Stages/4.json: /products/0/product: missing"},
    {"EnumNameInTheWrongCase",
     [](auto& f) { Edit(f, "Configs/Stages/5.json", [](json& j) { j["products"][0]["product"] = "cupcake"; }); },
     "Configs/Stages/5.json: /products/0/product: \"cupcake\" is not a member of ProductType"},
    {"EnumValueOutOfRange", [](auto& f) { Edit(f, kStore, [](json& j) { j["gems"][0]["type"] = 9; }); },
     "Configs/store_config.json: /gems/0/type: 9 is not a value of StoreItemType"},

    // --- stages ---
    {"StageIdOfAnotherStage", [](auto& f) { Edit(f, "Configs/Stages/2.json", [](json& j) { j["id"] = 3; }); },
     "Configs/Stages/2.json: /id: 3 in the table of stage 2"},
    {"PriceRowMissing",
     [](auto& f) { Edit(f, "Configs/Stages/1.json", [](json& j) { j["products"][1]["upgrades"].erase(1); }); },
     "Configs/Stages/1.json: /products/1/upgrades: no price row for level 2 (maxProductLevel is 3)"},
    {"PriceRowsMissing",
     [](auto& f) {
         // Raises the top level to 6 and gives the two products different new rows, so that the
         // message must name single levels and not simply a range.
         Edit(f, "Configs/Stages/2.json", [](json& j) {
             j["maxProductLevel"] = 6;
             // The first product gets all of levels 4 to 6. Otherwise it would be reported as well
             // and the load would give two lines instead of one.
             for (int level = 4; level <= 6; ++level)
                 j["products"][0]["upgrades"].push_back({{"level", level}, {"costUpgrade", 1}, {"revenue", 1}});
             // The second product gets level 5 only. Levels 4 and 6 remain open on either side of
             // it, and both have to appear in the same line.
             j["products"][1]["upgrades"].push_back({{"level", 5}, {"costUpgrade", 1}, {"revenue", 1}});
         });
     },
     "Configs/Stages/2.json: /products/1/upgrades: no price rows for levels 4, 6 (maxProductLevel is 6)"},
    {"StarCountsNotFromOne",
     [](auto& f) { Edit(f, "Configs/Stages/3.json", [](json& j) { j["products"][0]["starUnlockSlot"] = {2}; }); },
     "Configs/Stages/3.json: /products/0/starUnlockSlot/0: expected star count 1, found 2"},
    {"CompleteLevelUnreachable",
     [](auto& f) { Edit(f, "Configs/Stages/4.json", [](json& j) { j["completeLevel"] = 7; }); },
     "Configs/Stages/4.json: /completeLevel: 7 can never be reached: product levels add up to 1..6"},
    {"ThresholdsNotAscending",
     [](auto& f) { Edit(f, "Configs/Stages/4.json", [](json& j) {
                       // Each threshold is compared with the one before it, so the error points at
                       // index 1, where 60 follows 90, and not at the list as a whole.
                       j["orderCountRate"] = {90, 60};
                   }); },
     "Configs/Stages/4.json: /orderCountRate/1: 60 after 90: thresholds must be ascending"},
    {"ThresholdAbove100",
     [](auto& f) { Edit(f, "Configs/Stages/5.json", [](json& j) { j["orderTypeCountRate2"] = {101}; }); },
     "Configs/Stages/5.json: /orderTypeCountRate2/0: 101 is not a percent from 0 to 100"},
    {"MoreKindsThanProducts",
     [](auto& f) { Edit(f, "Configs/Stages/3.json", [](json& j) {
                       // Each threshold adds one more kind to what an order can ask for: two of
                       // them allow up to three kinds, but this stage sells two products. The
                       // values themselves are ascending and within 0 to 100, so only their number
                       // is wrong.
                       j["orderTypeCountRate4"] = {50, 80};
                   }); },
     "Configs/Stages/3.json: /orderTypeCountRate4: 2 threshold(s) for a stage of 2 product(s)"},
    {"MoreKindsThanUnlockedProducts",
     [](auto& f) {
         // With the added product the stage sells three, so a single threshold is no problem for
         // the stage as a whole. It fails on the narrower rule, by which list 1 serves one
         // unlocked product and an order from it can have only one kind.
         Edit(f, "Configs/Stages/3.json", [](json& j) {
             j["products"].push_back({{"product", "Blade"}, {"startProductionTime", 2}, {"starUnlockSlot", {1}}});
             j["orderTypeCountRate1"] = {50};
         });
     },
     "Configs/Stages/3.json: /orderTypeCountRate1: 1 threshold(s), but the list serves 1 unlocked product(s): an order "
     "cannot ask for more kinds than are unlocked (at most 0)"},
    {"DuplicateProduct",
     [](auto& f) {
         // Two changes for one error. The second product becomes a second Burger, which is what
         // the case is about.
         Edit(f, "Configs/Stages/7.json", [](json& j) {
             j["products"][1]["product"] = "Burger";
             // An upgrade aimed at a product the stage does not sell is an error of its own. The
             // row at index 2 is taken out so that the replaced product does not leave a second
             // line behind.
             j["upgrades"].erase(2);
         });
     },
     "Configs/Stages/7.json: /products/1/product: Burger is already sold at /products/0"},
    {"DuplicateUpgradeId",
     [](auto& f) { Edit(f, "Configs/Stages/6.json", [](json& j) { j["upgrades"][3]["id"] = 2; }); },
     "Configs/Stages/6.json: /upgrades/3/id: duplicate id 2 (first at /upgrades/1)"},
    {"UpgradeForAProductNotSold",
     [](auto& f) { Edit(f, "Configs/Stages/7.json", [](json& j) { j["upgrades"][2]["productTarget"] = "HPPotion"; }); },
     "Configs/Stages/7.json: /upgrades/2/productTarget: HPPotion is not a product of this stage"},
    {"ReduceProductTimeLengthens",
     [](auto& f) { Edit(f, "Configs/Stages/5.json", [](json& j) { j["upgrades"][1]["upgradeValue"] = 1.5; }); },
     "Configs/Stages/5.json: /upgrades/1/upgradeValue: 1.5: a time factor must be above 0 and at most 1"},
    {"CostFactorBelowOne",
     [](auto& f) { Edit(f, "Configs/Stages/5.json", [](json& j) { j["upgrades"][2]["upgradeValue"] = 0.5; }); },
     "Configs/Stages/5.json: /upgrades/2/upgradeValue: 0.5: the cost factor is truncated"},
    {"ExpandRewardDataDoesNotParse",
     [](auto& f) {
         // The reward is replaced as a whole, so its type, value and data fit together whatever
         // the table held before.
         Edit(f, "Configs/Stages/3.json", [](json& j) {
             // The data has the form id|rarity|quality. The first two parts can be read, but x is
             // not a number, so the whole text names no item.
             j["expandReward"] = {{"type", "Cosmetic"}, {"value", 1}, {"data", "1|Rare|x"}};
         });
     },
     "Configs/Stages/3.json: /expandReward/data: \"1|Rare|x\" does not name an item"},

    // --- tips ---
    {"TipRowsNotAscending",
     [](auto& f) { Edit(f, kTips, [](json& j) { std::swap(j["dataList"][0], j["dataList"][1]); }); },
     "Configs/tipmultiplier_config.json: /dataList/1/time: 1 after 2: rows must be in ascending time"},
    {"TipRowsDoNotCoverTheLongestTime",
     [](auto& f) { Edit(f, "Configs/Stages/7.json", [](json& j) { j["products"][1]["startProductionTime"] = 6; }); },
     "Configs/tipmultiplier_config.json: /dataList/2/time: the last row (5) does not cover the longest production "
     "time, 6 (Configs/Stages/7.json /products/1)"},
    {"NoTipRows",
     [](auto& f) {
         // The double braces make an object with the one key dataList. The table therefore parses
         // and has the right shape, and the check for at least one row is the one that fails.
         f.Write(kTips, {{"dataList", json::array()}});
     },
     "Configs/tipmultiplier_config.json: /dataList: no rows"},

    // --- cosmetics ---
    {"IncomeRowOfARarityMissing", [](auto& f) { Edit(f, kCosmetic, [](json& j) { j["incomes"].erase(5); }); },
     "Configs/cosmetic_config.json: /incomes: no row for rarity Mystic"},
    {"EpicQualityMissing", [](auto& f) { Edit(f, kCosmetic, [](json& j) { j["incomes"][3]["qualities"].erase(2); }); },
     "Configs/cosmetic_config.json: /incomes/3/qualities: Epic items reach quality levels 0 to 2, but there are 2 "
     "rows"},
    {"DuplicateCosmeticId", [](auto& f) { Edit(f, kCosmetic, [](json& j) { j["dataList"][1]["id"] = 1; }); },
     "Configs/cosmetic_config.json: /dataList/1/id: duplicate id 1 (first at /dataList/0)"},

    // --- store ---
    {"SuitcaseMissing",
     [](auto& f) { Edit(f, kStore, [](json& j) { j["suitcase"][1]["product_id"] = "iron_suitcase"; }); },
     "Configs/store_config.json: /suitcase: no entry with product_id \"vintage_suitcase\""},
    {"FewerThanThreeRates", [](auto& f) { Edit(f, kStore, [](json& j) { j["rates"].erase(2); }); },
     "Configs/store_config.json: /rates: 2 row(s): the wooden, iron and diamond suitcases need one each"},
    {"RatesNotCumulative", [](auto& f) { Edit(f, kStore, [](json& j) { j["rates"][1]["rare"] = 70; }); },
     "Configs/store_config.json: /rates/1/rare: 70: cumulative bounds must rise"},
    {"CosmeticRewardDataDoesNotParse",
     [](auto& f) { Edit(f, kStore, [](json& j) { j["special"][0]["rewards"][1]["data"] = "1|Rare"; }); },
     "Configs/store_config.json: /special/0/rewards/1/data: \"1|Rare\" does not name an item as \"id|rarity|quality\""},
    {"CosmeticRewardOfNoKind",
     [](auto& f) { Edit(f, kStore, [](json& j) { j["special"][0]["rewards"][1]["data"] = "9|Rare|0"; }); },
     "Configs/store_config.json: /special/0/rewards/1/data: \"9|Rare|0\": no cosmetic kind with id 9"},
    {"CosmeticRewardWithoutIncomeRow",
     [](auto& f) { Edit(f, kStore, [](json& j) { j["special"][0]["rewards"][1]["data"] = "1|Rare|1"; }); },
     "Configs/store_config.json: /special/0/rewards/1/data: \"1|Rare|1\": the item reaches Rare quality 1, which has "
     "no "
     "income row"},
    {"DiamondPriceNotANumber",
     [](auto& f) { Edit(f, kStore, [](json& j) { j["booster"][0]["cost_value"] = "twenty"; }); },
     "Configs/store_config.json: /booster/0/cost_value: \"twenty\" is not a whole number of diamonds"},
    {"DuplicateStoreId", [](auto& f) { Edit(f, kStore, [](json& j) { j["gems"][0]["product_id"] = "boost_x2"; }); },
     "Configs/store_config.json: /gems/0/product_id: duplicate id \"boost_x2\" (first at /booster/0)"},
    {"PiggyBankWithoutCapacity",
     [](auto& f) { Edit(f, kStore, [](json& j) { j["pig_bank"]["rewards"] = json::array(); }); },
     "Configs/store_config.json: /pig_bank/rewards: no rewards"},
    {"PiggyBankNeverOpens",
     [](auto& f) { Edit(f, kStore, [](json& j) { j["pig_bank"]["rewards"][0]["value"] = 300; }); },
     "Configs/store_config.json: /pig_bank/rewards/0/value: a capacity of 300 never reaches the 400 diamonds"},

    // --- merchandise, world map, tutorial ---
    {"DuplicateMerchandiseType",
     [](auto& f) {
         // The type is written as its enum name, in the same spelling that the message repeats.
         // The row at index 1 already has it, so the error lies with the row at index 2.
         Edit(f, "Configs/merchandise_config.json", [](json& j) { j["dataList"][2]["type"] = "IncreaseTip"; });
     },
     "Configs/merchandise_config.json: /dataList/2/type: a second row for IncreaseTip (first at /dataList/1)"},
    {"StageOnNoMap",
     [](auto& f) { Edit(f, "Configs/worldmap_config.json", [](json& j) { j["dataList"][1]["stages"].erase(4); }); },
     "Configs/worldmap_config.json: /dataList: stage 7 is on no map"},
    {"DuplicateTutorialId", [](auto& f) { Edit(f, kTutorial, [](json& j) { j["dataList"][1]["id"] = 1001; }); },
     "Configs/tutorial_config.json: /dataList/1/id: duplicate id 1001 (first at /dataList/0)"},
    {"TutorialStepLeadsBack", [](auto& f) { Edit(f, kTutorial, [](json& j) { j["dataList"][4]["nextId"] = 1001; }); },
     "Configs/tutorial_config.json: /dataList/4/nextId: 1001 does not come after step 1005"},
    {"TutorialStepTheGameTriggersMissing",
     [](auto& f) { Edit(f, kTutorial, [](json& j) { j["dataList"].erase(20); }); },
     "Configs/tutorial_config.json: /dataList: no row for step 1021, which the game triggers"},
    {"TutorialHighlightWithoutSize",
     [](auto& f) { Edit(f, kTutorial, [](json& j) { j["dataList"][3]["param"] = "Stage|AddBox|1,5|1.2"; }); },
     "Configs/tutorial_config.json: /dataList/3/param: \"Stage|AddBox|1,5|1.2\": width and height must be numbers "
     "above 0"},
};

// Joins the folder and loader of ConfigTest with one ErrorCase for each test. GoogleTest makes a
// new fixture object for every case, so each of them runs with its own folder_ and ldm_.
class ConfigErrors : public ConfigTest, public testing::WithParamInterface<ErrorCase> {};

// The edit has to come before the load, since the files are read there. A false result alone would
// not do: the case must also fail for its own reason, and for no other.
TEST_P(ConfigErrors, LoadingFailsWithOneLineNamingTheField) {
    GetParam().edit(folder_);
    EXPECT_FALSE(ldm_->LoadGameConfigData());
    // This assertion ends the test on any other count, so the first entry below is not read from
    // an empty list. The printed errors show which further rule an edit has broken.
    ASSERT_EQ(ldm_->LastErrors().size(), 1u) << testing::PrintToString(ldm_->LastErrors());
    // Compares a part of the line and not the whole of it, so text before or after the expected
    // words does not matter.
    EXPECT_THAT(ldm_->LastErrors()[0], HasSubstr(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(ConfigTables, ConfigErrors, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace paw::game::test
