// The settings screen and its switches: one flip per slide, a clock for each switch, every
// setting written and saved, the notation redrawing the gold on show, and reduced motion.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/ui/UiAnimation.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameUtilities.h"
#include "game/shop/StageController.h"
#include "game/ui/CommonUI.h"
#include "game/ui/PopCurrency.h"
#include "game/ui/ProductCanvas.h"
#include "game/ui/SettingUI.h"
#include "game/ui/StageUpgradeUI.h"
#include "game/ui/ToggleController.h"
#include "game/ui/WiggleEffect.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

// Opens the settings screen on a chosen save and steps frames while its switches slide.
class SettingUITest : public ScreenTestGame {
protected:
    void TearDown() override {
        ScreenTestGame::TearDown();
        GameAudioManager::ResetSingleton();  // a test that made one leaves no quitting mark
    }
    // Uses EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns a reference.
    SettingUI& OpenSettings(const GameData& save) {
        EXPECT_NE(StartWithScreens(save), nullptr);
        ui->ShowSetting();
        SettingUI* settings = ui->settingUI->object().GetComponent<SettingUI>();
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
    static float KnobX(const ToggleController& sw) { return sw.handleTransform->anchoredPosition.x; }
    /// Frames until the switch has stopped sliding; how many it took.
    int UntilStill(const ToggleController& sw) {
        // The limit of 200 frames ends the loop for a switch that never arrives. A switch that is
        // not sliding gives 0.
        int frames = 0;
        while (sw.switching && frames < 200) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

// A press starts a slide, and the state, the setting and the background change when it ends;
// presses made during the slide must neither restart nor reverse it.
TEST_F(SettingUITest, ASwitchFlipsOncePerSlideHoweverOftenItIsPressed) {
    SettingUI& settings = OpenSettings(RunningSave(2));
    ToggleController& sound = *settings.soundToggle;
    ASSERT_TRUE(sound.isOn) << "a new game has the sound on";
    EXPECT_FLOAT_EQ(KnobX(sound), sound.onPosX);
    EXPECT_GT(sound.onPosX, 0.0f);
    // The two rests mirror each other around the middle, so the sign of the knob's position tells
    // which side it is on.
    EXPECT_FLOAT_EQ(sound.offPosX, -sound.onPosX);

    Click(sound.object());  // through the pointer, as a finger presses it
    ASSERT_TRUE(sound.switching);
    Frames(5);
    sound.Switching();  // pressed again halfway: ignored
    Frames(1);
    sound.Switching();
    EXPECT_TRUE(sound.isOn) << "the state flips when the knob arrives";
    // Strictly between both rests, so the slide is under way and has neither jumped nor gone back.
    EXPECT_LT(KnobX(sound), sound.onPosX);
    EXPECT_GT(KnobX(sound), sound.offPosX);
    EXPECT_TRUE(sound.offIcon->activeSelf()) << "the slide already shows where it goes";
    EXPECT_FALSE(sound.onIcon->activeSelf());

    UntilStill(sound);
    // Runs on past the end of the slide, to give a press kept for later time to start another one.
    Frames(30);
    EXPECT_FALSE(sound.isOn) << "three presses during one slide flip it once";
    EXPECT_FALSE(Data().SoundOn);
    EXPECT_FLOAT_EQ(KnobX(sound), sound.offPosX);
    EXPECT_EQ(sound.toggleBgImage->sprite, sound.offSpriteBg);
}

// The second switch starts four frames after the first. If they shared one clock, both would
// arrive together or the later one would jump.
TEST_F(SettingUITest, TwoSwitchesPressedTogetherEachSlideOnTheirOwnClock) {
    SettingUI& settings = OpenSettings(RunningSave(2));
    ToggleController& sound = *settings.soundToggle;
    ToggleController& music = *settings.musicToggle;
    sound.Switching();
    Frames(4);
    music.Switching();
    const int soundFrames = UntilStill(sound);
    EXPECT_FALSE(sound.isOn);
    EXPECT_FLOAT_EQ(KnobX(sound), sound.offPosX);
    ASSERT_TRUE(music.switching) << "the later switch is still on its way";
    EXPECT_TRUE(music.isOn);
    EXPECT_GT(KnobX(music), music.offPosX) << "short of its end, not jumped there";
    const int musicFrames = UntilStill(music);
    // It started four frames late, so about four frames remain once the first is still; one frame
    // either way is allowed.
    EXPECT_NEAR(musicFrames, 4, 1) << "the rest of its own slide, after " << soundFrames << " frames of the first";
    EXPECT_FALSE(music.isOn);
    EXPECT_FLOAT_EQ(KnobX(music), music.offPosX);
}

TEST_F(SettingUITest, EachSwitchWritesItsSettingAppliesItAndSaves) {
    GameAudioManager* audio = nullptr;
    struct Case {
        const char* name;
        // Members are named by pointer, so one loop can read a different switch and a different
        // field of the save for each case.
        Ref<ToggleController> SettingUI::*toggle;
        bool GameData::*field;
        bool initially;
        // Gives the object that should go on and off with the switch; null for reduced motion,
        // which has no such object to check.
        SceneObject* (*output)(GameAudioManager&);
    };
    const Case cases[] = {
        {"sound", &SettingUI::soundToggle, &GameData::SoundOn, true,
         [](GameAudioManager& a) { return a.audioRootObj.Get(); }},
        {"music", &SettingUI::musicToggle, &GameData::MusicOn, true,
         [](GameAudioManager& a) { return a.musicRootObj.Get(); }},
        {"reduced motion", &SettingUI::motionToggle, &GameData::ReducedMotion, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingUI& settings = OpenSettings(RunningSave(2));
        GameAudioManager::ResetSingleton();  // the shop's own, made from its template
        audio = GameAudioManager::Instance();
        ToggleController& sw = *(settings.*c.toggle);
        EXPECT_EQ(sw.isOn, c.initially);
        EXPECT_TRUE(AsksForSave([&] {
            sw.Switching();
            // The slide must finish inside the watched call, since the setting is written when the
            // knob arrives and not when it is pressed.
            UntilStill(sw);
        }));
        EXPECT_EQ(Data().*c.field, !c.initially);
        // Checked in the saved tree as well as in memory, so a setting that changed without
        // reaching the save would fail.
        EXPECT_EQ(SavedTree().*c.field, !c.initially);
        if (c.output) {
            ASSERT_NE(audio, nullptr);
            EXPECT_EQ(c.output(*audio)->activeSelf(), !c.initially) << "the output follows the switch";
        }

        // Hides and reopens the screen in the same game, so the switch has to take its position
        // from the stored setting.
        settings.Hide();
        ui->ShowSetting();
        EXPECT_EQ(sw.isOn, !c.initially) << "the screen opens on the saved setting";
        EXPECT_EQ(settings.txtVersion->text, "Version " + Platform::AppVersion());
    }
}

TEST_F(SettingUITest, ClosingInTheMiddleOfASlideKeepsThePress) {
    SettingUI& settings = OpenSettings(RunningSave(2));
    ToggleController& music = *settings.musicToggle;
    music.Switching();
    // Two frames leave the knob on its way, so it is closing the screen that must finish the flip;
    // otherwise the press would be lost and the music would stay on.
    Frames(2);
    Press(settings.closeBtn.Get());
    EXPECT_FALSE(settings.IsShown());
    EXPECT_FALSE(music.switching);
    EXPECT_FALSE(Data().MusicOn);
    EXPECT_TRUE(music.offIcon->activeSelf());
}

// Presses the three notation buttons in turn and checks the save, the counter, the button colours
// and the prices on locked labels after each.
TEST_F(SettingUITest, TheNotationIsSavedAndTheGoldOnShowIsWrittenInIt) {
    GameData save = RunningSave(2);
    save.CurrentStage.Gold = 1234567;
    SettingUI& settings = OpenSettings(save);
    EXPECT_EQ(ui->commonUI->goldText->text, "1.23b");
    EXPECT_EQ(settings.notationBtns[0]->normalSprite, "ui/btn_green") << "the letters are chosen";
    // A new game begins with letters, so that case comes last and every press is a real change.
    // 1234567 reads the same in the other two because its exponent, 6, is a multiple of 3; the
    // saved value and the coloured button tell them apart.
    const struct {
        GoldNotation notation;
        const char* counter;
    } cases[] = {
        {GoldNotation::Scientific, "1.23e6"}, {GoldNotation::Engineering, "1.23e6"}, {GoldNotation::Letters, "1.23b"}};
    for (const auto& c : cases) {
        // The buttons stand in the order of the enum's values, so the value serves as the index.
        const auto index = static_cast<size_t>(c.notation);
        SCOPED_TRACE(index);
        EXPECT_TRUE(AsksForSave([&] { Press(settings.notationBtns[index].Get()); }));
        EXPECT_EQ(SavedTree().NumberNotation, static_cast<int32_t>(c.notation));
        EXPECT_EQ(GameSettings::Notation(), c.notation);
        EXPECT_EQ(ui->commonUI->goldText->text, c.counter);
        for (size_t i = 0; i < settings.notationBtns.size(); ++i)
            EXPECT_EQ(settings.notationBtns[i]->normalSprite, i == index ? "ui/btn_green" : "ui/btn_blue") << i;
        int locked = 0;  // the labels of locked products show their prices
        for (const ProductLabel& label : StageManager::Current()->ProductLabels()) {
            const ProductCanvas& canvas = *label.productCanvas;
            // Skips labels that show no unlock price, and prices below 1000, which are too small
            // for this check.
            if (canvas.unlocked || !canvas.configData || canvas.configData->unlockCost < 1000) continue;
            ++locked;
            const std::string price = GameUtilities::ConvertGold(canvas.configData->unlockCost, c.notation, "Free");
            EXPECT_TRUE(canvas.nameText->text.ends_with("\n" + price)) << canvas.nameText->text;
        }
        // Keeps the loop from passing without having compared a single price.
        EXPECT_GT(locked, 0) << "a price of 1000 or more to look at";
    }
}

TEST_F(SettingUITest, ReducedMotionStillsTheEffectsAndLandsTheCurrencyAtOnce) {
    // Runs each effect with full motion too, so a still effect in the second pass is due to the
    // setting and not to an effect that never runs.
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        GameData save = SaveWithProducts(2, {}, 1);
        save.ReducedMotion = reduced;
        ASSERT_NE(StartWithScreens(save), nullptr);

        WiggleEffect& wiggle = *ui->upgradeBtn->_Effect;
        wiggle.TriggerWiggle();
        EXPECT_EQ(wiggle.IsWiggling(), !reduced);

        bool landed = false;
        ui->popCurrencyUI->ShowFrom(ui->upgradeBtn->object(), CurrencyType::Gold, [&] { landed = true; });
        // Read before any frame runs: with reduced motion the call back has to come from inside
        // ShowFrom, and with full motion it must still be waiting.
        EXPECT_EQ(landed, reduced) << "with reduced motion the call back comes at once";
        // Long enough for the full flight to land, so both passes end with the call back made.
        Frames(140);
        EXPECT_TRUE(landed);

        ui->upgradeArrow->SetActive(true);
        Frames(20);
        // An exact comparison works because the reduced arrow is never scaled away from 1, while
        // after 20 frames the pulse has moved the other one.
        EXPECT_EQ(ui->upgradeArrow->transform().localScale().x == 1.0f, reduced) << "the arrow's pulse";

        ui->upgradeBtn->OnPointerDown({});
        // The button is still held at this point; with reduced motion it keeps its full size
        // instead of shrinking to the press scale.
        EXPECT_FLOAT_EQ(ui->upgradeBtn->object().transform().localScale().x, reduced ? 1.0f : UIButton::kPressScale);
        ui->upgradeBtn->OnPointerUp({});

        ui->OpenStageUpgrade();
        auto* fade = ui->stageUpgradeUI->object().GetComponent<UiAnimation>();
        ASSERT_NE(fade, nullptr);
        // Checked right after opening, with no frame in between, so a fade that runs has not had
        // time to end.
        EXPECT_EQ(fade->IsPlaying(), !reduced) << "the screen fades in";
    }
}

}  // namespace
}  // namespace paw::game::test
