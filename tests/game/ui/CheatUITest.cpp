// The developer panel: Confirm's choice between the gold and the stage fields, the gold buttons
// and the hidden trigger.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/ui/CheatUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

using CheatUITest = ScreenTestGame;

// Confirm looks at the gold field first. A valid amount is set and the stage field is then
// ignored, as the last row shows; only when the gold is not valid does the stage field decide, and
// when neither is valid the message appears and nothing changes.
TEST_F(CheatUITest, ConfirmSetsTheGoldWhenItIsValidElseMovesToAValidStage) {
    struct Case {
        const char* stage;
        const char* gold;
        const char* message;  // after Confirm
        double goldAfter;
        int stageAfter;
    };
    // Zero, negative and non-numeric gold are refused, and so are stages 0, 8 and 3.5. Exponents
    // are read, so "2.5e3" gives 2500. A move to stage 3 leaves 2 gold there, not the 50 of the
    // old stage.
    const Case cases[] = {
        {"0", "", CheatUI::kInvalidText, 50, 1},
        {"8", "lots", CheatUI::kInvalidText, 50, 1},
        {"3.5", "0", CheatUI::kInvalidText, 50, 1},
        {"", "-20", CheatUI::kInvalidText, 50, 1},
        {"0", "5000", "", 5000, 1},
        {"8", "2.5e3", "", 2500, 1},
        {"3", "", "", 2, 3},
        {"3", "abc", "", 2, 3},
        {"3", "5000", "", 5000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stage '") + c.stage + "', gold '" + c.gold + "'");
        // Each case starts its own game at stage 1 with 50 gold, because an accepted Confirm
        // changes the very values the next case compares.
        GameData save = RunningSave(1);
        save.CurrentStage.Gold = 50;
        ASSERT_NE(StartWithScreens(save), nullptr);
        CheatUI& cheat = *ui->cheatUI;
        ui->ShowCheat();
        EXPECT_EQ(cheat.input, "1") << "the field starts at the running stage";
        cheat.SetInput(c.stage);
        cheat.SetInputGold(c.gold);
        const bool valid = c.message[0] == '\0';
        EXPECT_EQ(AsksForSave([&] { cheat.Confirm(); }), valid) << "a valid confirm saves";
        EXPECT_EQ(cheat.message->text, c.message);
        EXPECT_EQ(Gold(), c.goldAfter);
        EXPECT_EQ(Data().StageId, c.stageAfter);
        // The saves start at stage 1, so any other stage afterwards means a switch. After a
        // refusal or a gold change the panel stays open.
        EXPECT_EQ(cheat.IsShown(), c.stageAfter == 1) << "a stage switch closes the panel";
        // The saved stage id changes within Confirm, but the running stage is looked at only after
        // two frames.
        if (c.stageAfter != 1) {
            Frames(2);
            ASSERT_NE(StageManager::Current(), nullptr);
            EXPECT_EQ(StageManager::Current()->StageId(), c.stageAfter);
        }
    }
}

TEST_F(CheatUITest, TheGoldButtons) {
    ASSERT_NE(StartWithScreens(RunningSave(1)), nullptr);
    CheatUI& cheat = *ui->cheatUI;
    // The row's flag picks the handler. Adding replaces the gold instead of summing: 7 with "250"
    // typed gives 250, not 257. Multiplying works on the gold held, so its field is left empty.
    const struct {
        const char* name;
        const char* field;
        bool multiply;
        double before;
        double after;
    } cases[] = {
        {"add gold sets it, at most 1000", "5000", false, 7, 1000},
        {"add gold of no number gives 10", "many", false, 7, 10},
        {"add gold of a small number", "250", false, 7, 250},
        {"x1000", "", true, 7, 7000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Data().CurrentStage.Gold = c.before;
        cheat.SetInputGold(c.field);
        if (c.multiply)
            cheat.X1000Gold();
        else
            cheat.AddGold();
        EXPECT_EQ(Gold(), c.after);
    }
}

TEST_F(CheatUITest, TheStepperStaysOnShopsAndTheTriggerOpensOnEverySecondPress) {
    ASSERT_NE(StartWithScreens(RunningSave(6)), nullptr);
    CheatUI& cheat = *ui->cheatUI;
    ui->ShowCheat();
    SceneObject* up = cheat._CheatWindow->FindChild("StageUp");
    // Three presses from stage 6 end at 7 and not 9: the stepper stops at the last stage that
    // Confirm would accept.
    for (int i = 0; i < 3; ++i) Press(up->GetComponent<UIButton>());
    EXPECT_EQ(cheat.input, "7");
    EXPECT_EQ(cheat.inputText->text, "7");
    Press(cheat._CheatWindow->FindChild("Gold1M")->GetComponent<UIButton>());
    EXPECT_EQ(cheat.inputGold, "1000000");

    cheat.Close();
    // The first press after closing is only counted and the second opens the panel. Opening also
    // puts the field back to the running stage, 6, although the stepper had left it at 7.
    cheat.TriggerPress();
    EXPECT_FALSE(cheat.IsShown());
    cheat.TriggerPress();
    EXPECT_TRUE(cheat.IsShown());
    EXPECT_EQ(cheat.input, "6");
    cheat.TriggerPress();
    // The count is already 0 after the opening press and the third press leaves it so; otherwise
    // the next opening would come one press early.
    EXPECT_EQ(cheat.touchrequestcount, 0) << "presses while shown do not count";
}

}  // namespace
}  // namespace paw::game::test

namespace paw::game::test {
namespace {

TEST_F(CheatUITest, TheFieldsTakeWhatIsTypedAndOnlyNumbers) {
    ASSERT_NE(StartWithScreens(RunningSave(1)), nullptr);
    CheatUI& cheat = *ui->cheatUI;
    ui->ShowCheat();
    Frames(1);
    // The text's parent is the box that takes the click, and typed characters reach the field only
    // once it has focus.
    SceneObject* goldBox = cheat.inputGoldText->object().parent();
    Click(*goldBox);  // focuses the field
    // The letter is dropped and typing goes on after it, so the result is "12.5" and not a number
    // cut off at "12".
    Input::QueueText("12a.5");
    Frames(1);
    EXPECT_EQ(cheat.inputGold, "12.5") << "a gold field takes a decimal number";
    // Keys are queued like text, so a frame has to run before Enter takes effect and Confirm is
    // called.
    Input::QueueKey(Key::Enter);
    Frames(1);
    cheat.Confirm();
    EXPECT_EQ(GameManager::Instance()->gameData().CurrentStage.Gold, 12.5);
}

}  // namespace
}  // namespace paw::game::test
