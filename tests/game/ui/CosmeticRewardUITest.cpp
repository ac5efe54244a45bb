// The suitcase reward screen: what it says of the item, the suitcase's opening and the button that
// comes after it, the same at once with reduced motion, and the close; the item tile and the
// ability line it is built from.
#include <gtest/gtest.h>

#include "game/core/LocalDataManager.h"
#include "game/ui/CosmeticRewardUI.h"
#include "game/ui/TierAbilityItemUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

using R = CosmeticRarity;

// Starts a game on stage 2, with or without reduced motion, and reaches the reward screen through
// the UI that owns it. Given makes an item from the first kind of the cosmetic table and KindName
// reads the name expected for it, so both need a game started first. ButtonShown is the sign the
// tests wait for: the close button appears only when the suitcase is open.
class CosmeticRewardUITest : public ScreenTestGame {
protected:
    StageController* Start(bool reducedMotion = false) {
        GameData save = SaveWithProducts(2, {}, 1);
        save.ReducedMotion = reducedMotion;
        StageController* stage = StartWithScreens(save);
        const LocalDataManager* tables = LocalDataManager::Existing();
        // A non-fatal check, since a fatal one cannot be used in a function that returns a value.
        // The tests assert on the returned stage.
        EXPECT_TRUE(tables && tables->CosmeticConfig());
        return stage;
    }
    // The UI holds the screen under a more general type. The cast gives null if another kind of
    // screen is there, so callers assert on it before use.
    CosmeticRewardUI* Screen() const { return dynamic_cast<CosmeticRewardUI*>(ui->cosmeticRewardUI.Get()); }
    /// The first kind of the game's table, as an item the player was given.
    static CosmeticData Given(R rarity, int32_t quality = 0) {
        const CosmeticConfigData& kind = LocalDataManager::Existing()->CosmeticConfig()->dataList.front();
        CosmeticData item(kind.id, rarity, quality);
        item.Id = 5;
        return item;
    }
    static const std::string& KindName() {
        return LocalDataManager::Existing()->CosmeticConfig()->dataList.front().name;
    }
    // Asks for visibility through all parents, so a button that is switched on inside a hidden
    // screen does not count.
    bool ButtonShown() const {
        const CosmeticRewardUI* screen = Screen();
        return screen && screen->button->object().activeInHierarchy();
    }
};

TEST_F(CosmeticRewardUITest, TheSuitcaseOpensThenTheItemCanBeTakenAndTheScreenCloses) {
    ASSERT_NE(Start(), nullptr);
    // The second argument chooses the suitcase and is independent of the item's rarity: here an
    // Epic item comes out of the "Rare" suitcase. 1 gives "Common" and 3 gives "Legend".
    ui->OpenCosmeticReward(Given(R::Epic, 2), 2);
    ASSERT_NE(Screen(), nullptr);
    CosmeticRewardUI& screen = *Screen();
    ASSERT_TRUE(screen.IsShown());
    EXPECT_EQ(screen.object().name(), "CosmeticRewardUI");
    EXPECT_EQ(screen.rarityText->text, "Epic");
    EXPECT_EQ(screen.nameText->text, KindName());
    EXPECT_EQ(screen.cosmeticUI->levelText->text, "Lv.1");
    EXPECT_FALSE(screen.cosmeticUI->btn->interactable()) << "the tile is only shown";
    EXPECT_EQ(screen.skeleton->skin, "Rare");
    EXPECT_EQ(screen.skeleton->Playing(), "Unbox");
    EXPECT_EQ(screen.anim->playingClip(), "cosmetic_reward");
    EXPECT_FALSE(ButtonShown()) << "not before the suitcase is open";

    // Waits for the button with a time limit instead of a fixed number of frames, so the length of
    // the opening may change within it.
    ASSERT_TRUE(RunUntil([&] { return ButtonShown(); }, 3.0));
    EXPECT_TRUE(screen.skeleton->IsOpen());
    EXPECT_EQ(screen.skeleton->Playing(), "Unbox_Idle");
    EXPECT_EQ(screen.button->object().name(), "CloseBtn");
    // Runs well past the opening to show that the idle animation loops and does not end.
    Frames(140);
    EXPECT_EQ(screen.skeleton->Playing(), "Unbox_Idle") << "it goes on bobbing";

    Click(screen.button->object());
    EXPECT_FALSE(screen.IsShown());

    // Opened again, it starts closed.
    ui->OpenCosmeticReward(Given(R::Common), 1);
    EXPECT_FALSE(screen.skeleton->IsOpen());
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(screen.skeleton->skin, "Common");
    EXPECT_EQ(screen.rarityText->text, "Common");
}

TEST_F(CosmeticRewardUITest, WithReducedMotionTheSuitcaseShowsOpenAndTheButtonAtOnce) {
    ASSERT_NE(Start(true), nullptr);
    ui->OpenCosmeticReward(Given(R::Rare), 3);
    ASSERT_NE(Screen(), nullptr);
    CosmeticRewardUI& screen = *Screen();
    // No frame has run since the screen was opened: the button must be there at once, not after a
    // very short animation.
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(screen.skeleton->IsOpen());
    EXPECT_EQ(screen.skeleton->skin, "Legend");
    // An empty name means that no animation plays, neither the opening nor the idle bobbing.
    EXPECT_EQ(screen.skeleton->Playing(), "");
    EXPECT_FALSE(screen.anim->IsPlaying());
}

TEST_F(CosmeticRewardUITest, ATileShowsTheItemsLevelQualityAndMarks) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_NE(Screen(), nullptr);
    // Borrows the reward screen's own tile, so the test needs no collection screen.
    CosmeticItemUI& tile = *Screen()->cosmeticUI;
    int pressed = 0;
    struct Case {
        const char* what;
        R rarity;
        int32_t quality;
        bool equipped, showLevel;
        const char* level;
        int dots;
        bool qualityPicture;
    } cases[] = {
        {"Epic+2, worn", R::Epic, 2, true, true, "Lv.4", 2, true},
        {"quality 0, no level", R::Common, 0, false, false, "", 0, false},
    };
    // Both cases fill the same tile, so the second must clear the level text, the worn mark, the
    // dots and the quality picture left by the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CosmeticData item = Given(c.rarity, c.quality);
        item.Level = 4;
        tile.SetData(
            item, c.equipped, [&](const CosmeticData& d) { pressed += d.Level; }, true, c.showLevel);
        EXPECT_EQ(tile.levelText->text, c.level);
        EXPECT_EQ(tile.equippedObj->activeSelf(), c.equipped);
        EXPECT_FALSE(tile.pickedObj->activeSelf());
        int dots = 0;
        for (const auto& dot : tile.qualityDots) dots += dot->activeSelf() ? 1 : 0;
        EXPECT_EQ(dots, c.dots);
        EXPECT_EQ(tile.qualityImg->object().activeSelf(), c.qualityPicture);
    }
    // The reward was never opened in this test, so its screen is switched on by hand before the
    // tile is pressed.
    ui->cosmeticRewardUI->object().SetActive(true);
    Press(tile.btn.Get());
    // Adds the item's level, so one press gives 4. A result of 8 would mean the first case's
    // action had been kept beside the second's.
    EXPECT_EQ(pressed, 4) << "the action gets the item";
}

TEST_F(CosmeticRewardUITest, AnAbilityLineWritesItsValueAsAPercentageAndLocksItsTier) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_NE(Screen(), nullptr);
    SceneObject& line = TierAbilityItemUI::BuildLine(Screen()->object(), "Line", 600);
    TierAbilityItemUI& item = TierAbilityItemUI::Wrap(line);
    // Wrapping the same line twice must give the same component, or one object would carry two of
    // them with separate state.
    EXPECT_EQ(&TierAbilityItemUI::Wrap(line), &item);
    CosmeticAbilityConfigData ability;
    ability.description = "Staff walk {0}% faster";
    // The fraction is shown as a percentage with only the decimals it needs: 0.07 becomes "7" and
    // 0.125 becomes "12.5".
    ability.value = 0.07f;
    // The second argument tells whether the tier is open. The lock is shown when it is false,
    // while text and colour are written either way.
    item.SetData(ability, false, Color::Hex(0xCC79A7));
    EXPECT_EQ(item.abilityText->text, "Staff walk 7% faster");
    EXPECT_EQ(item.abilityText->color, Color::Hex(0xCC79A7));
    EXPECT_TRUE(item.lockObj->activeSelf());
    ability.value = 0.125f;
    item.SetData(ability, true, Color::White());
    EXPECT_EQ(item.abilityText->text, "Staff walk 12.5% faster");
    EXPECT_FALSE(item.lockObj->activeSelf());
}

TEST_F(CosmeticRewardUITest, TheCosmeticBadgeShowsWhileABetterItemIsMarked) {
    ASSERT_NE(Start(), nullptr);
    GameManager& gm = *GameManager::Existing();
    SceneObject& badge = *ui->cosmeticNoti;
    // The three items are of one kind and so of one type. The order matters, as the badge compares
    // the newest item with those before it: Epic has no rival, Common is beaten by Epic, and
    // Legendary beats both and clears the mark.
    gm.AddPlayerCosmetic(Given(R::Epic));
    EXPECT_FALSE(badge.activeSelf()) << "the best of its type";
    gm.AddPlayerCosmetic(Given(R::Common));
    EXPECT_TRUE(badge.activeSelf()) << "the Epic item beats the new one";
    gm.AddPlayerCosmetic(Given(R::Legendary));
    EXPECT_FALSE(badge.activeSelf());
}

}  // namespace
}  // namespace paw::game::test
