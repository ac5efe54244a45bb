// The console's game commands: state, save, eval and call, on a fresh game.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/console/Console.h"
#include "app/support/ConsoleAppTest.h"

namespace paw::app {
namespace {

using nlohmann::json;

// Drives a fresh game through JSON commands and reads the effects back from the answers. No frame
// has run when a test begins, so the boot still waits at consent; tests that need the running game
// call Run first, while the save and formula tests do without it. Grants and stage changes made
// with `call` are then checked through `state`.
class GameConsoleTest : public ConsoleAppTest {
protected:
    void SetUp() override { StartConsole(7); }
    // The boot's country lookup answers in the first frame.
    void Run() { Ask(R"({"cmd":"frames","count":1})"); }
    // Leaves the `ok` flag unchecked, because several tests expect a refusal; an answer that is
    // not JSON throws and fails the test.
    json Ask(const std::string& line) { return json::parse(Handle(line)); }
};

TEST_F(GameConsoleTest, AFreshGameSavesTheDocumentedText) {
    // Compared as text, not as parsed JSON, so the order of the keys and the spelling of numbers
    // (2.0, not 2) count too. A field added to the save, renamed or moved has to be changed here
    // as well.
    const std::string expected =
        R"({"Diamond":0,"IronKey":0,"DiamondKey":0,"Merchandises":[],"StageId":1,"CurrentStage":{"Gold":2.0,)"
        R"("CustomerCount":0,"OrderCount":0,"CurrentProducts":[],"CurrentUpgradeIds":[]},"CosmeticData":{)"
        R"("Cosmetics":[],"HatEquiped":0,"ClothEquiped":0,"UtensilEquiped":0,"BestHat":0,"BestCloth":0,)"
        R"("BestUtensil":0},"CosmeticIndex":1,"IsRemoveAds":false,"IsX2Revenue":false,"ProductBoughtIds":[],)"
        R"("DiamondCosmeticBoxOpen":0,"BuffRevenue":[],"LastTime":1700000000,"BankPigDiamond":0,)"
        R"("NextTimeOpenWoodenChest":1700000000,"WoodenChestOpenCount":0,"VibrationOn":true,"SoundOn":true,)"
        R"("MusicOn":true,"InstantGoldShowCount":0,"InstantGoldShowTime":0,"PromoteTime":0,)"
        R"("PromoteTimeCooldown":0,"PromoteProduct":0,"TutorialStep":1001,"PlayLevelTime":0,"SetConsent":-1,)"
        R"("NumberNotation":0,"ReducedMotion":false})";
    EXPECT_EQ(Ask(R"({"cmd":"save"})")["text"], expected);
    // The `save` command above only returned the text; it did not create the file.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data.json")) << "a fresh game writes nothing until it saves";
}

TEST_F(GameConsoleTest, StateReportsTheRunningGame) {
    // Has to be asked before Run, since a single frame is enough to take the boot from "consent"
    // to "running".
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["boot"], "consent") << "until the country lookup answers";
    Run();
    json s = Ask(R"({"cmd":"state"})");
    ASSERT_EQ(s["ok"], true) << s;
    EXPECT_EQ(s["boot"], "running");
    EXPECT_EQ(s["stageId"], 1);
    EXPECT_EQ(s["gold"], 2.0);
    EXPECT_EQ(s["tutorialStep"], 1001);
    for (const char* key : {"diamond", "ironKey", "diamondKey", "products", "upgradeIds", "buffs", "cosmetics"})
        EXPECT_TRUE(s.contains(key)) << key;
}

TEST_F(GameConsoleTest, EvalRunsTheFormulasWithOutParameters) {
    json progress = Ask(R"({"cmd":"eval","fn":"GetProductProgressInfo","args":[30]})");
    // The formula's return value comes back as `result`, and its out parameter as a key of its own
    // beside it.
    EXPECT_EQ(progress["result"], 5);
    EXPECT_EQ(progress["needLevelOfStar"], 25);
    // 2000000 is 2 × 1000², which is written with the letter b.
    EXPECT_EQ(Ask(R"({"cmd":"eval","fn":"ConvertGold","args":[2000000]})")["result"], "2b");
    // 3725 = 1 × 3600 + 2 × 60 + 5, with each part padded to two digits.
    EXPECT_EQ(Ask(R"({"cmd":"eval","fn":"LeftTimeToString","args":[3725]})")["result"], "01h02m05s");
    json cost = Ask(R"({"cmd":"eval","fn":"CalcProductCost","args":[{"ProductType":"HPPotion","ProductLevel":1}]})");
    EXPECT_EQ(cost["ok"], true) << cost;
    // An unknown function and an argument of the wrong type both come back as an answer with `ok`
    // false, so the console goes on working.
    EXPECT_EQ(Ask(R"({"cmd":"eval","fn":"Fly","args":[]})")["ok"], false);
    EXPECT_EQ(Ask(R"({"cmd":"eval","fn":"GetProductStar","args":["ten"]})")["ok"], false);
}

TEST_F(GameConsoleTest, CallGrantsAndSaves) {
    Run();
    json granted = Ask(R"({"cmd":"call","op":"AddPlayerReward","multi":2,"rewards":[{"type":"Diamond","value":5},)"
                       R"({"type":"IronKey","value":3},{"type":"x2Revenue","value":60}]})");
    ASSERT_EQ(granted["ok"], true) << granted;
    // A type number the enumeration does not name, and a negative multiplier, are refused whole.
    for (const char* bad :
         {R"({"cmd":"call","op":"AddPlayerReward","rewards":[{"type":99,"value":1}]})",
          R"({"cmd":"call","op":"AddPlayerReward","multi":-1,"rewards":[{"type":"Diamond","value":5}]})",
          R"({"cmd":"call","op":"AddPlayerCurrency","type":42,"amount":5})"})
        EXPECT_EQ(Ask(bad)["ok"], false) << bad;
    // Read after the refused calls, so the exact 2 × 5 = 10 diamonds also shows that none of them
    // added anything.
    json s = Ask(R"({"cmd":"state"})");
    EXPECT_EQ(s["diamond"], 10) << "multi doubles diamonds";
    EXPECT_EQ(s["ironKey"], 3) << "but not keys";
    ASSERT_EQ(s["buffs"].size(), 1u);
    EXPECT_EQ(s["buffs"][0]["type"], "x2Revenue");
    // The start clock 1700000000 plus the 60 seconds granted; a doubled duration would end at
    // 1700000120.
    EXPECT_EQ(s["buffs"][0]["endTime"], 1'700'000'060);

    EXPECT_EQ(Ask(R"({"cmd":"call","op":"TriggerGetGold","amount":5000})")["ok"], true);
    // The call succeeds, yet the 2 gold held plus 5000 does not give 5002: the balance stops at a
    // cap of 1000 on this stage.
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["gold"], 1000.0);
    EXPECT_EQ(Ask(R"({"cmd":"call","op":"ChangeStage","stage":8})")["ok"], false);
    EXPECT_EQ(Ask(R"({"cmd":"call","op":"ChangeStage","stage":3})")["ok"], true);
    // The 1000 gold from stage 1 is not carried over to stage 3.
    EXPECT_EQ(Ask(R"({"cmd":"state"})")["gold"], 2.0) << "a stage starts with fresh gold";
    EXPECT_EQ(Ask(R"({"cmd":"call","op":"SaveGameData"})")["ok"], true);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data.json"));
    EXPECT_EQ(Ask(R"({"cmd":"call","op":"Teleport"})")["ok"], false);
}

}  // namespace
}  // namespace paw::app
