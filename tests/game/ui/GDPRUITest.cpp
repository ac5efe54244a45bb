// The consent screen and its flow at boot: asked in the consent countries before the stage loads,
// over the loading screen, answered once and never again; the publisher's page buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/ui/GDPRUI.h"
#include "game/ui/UiFactory.h"
#include "game/ui/support/UiTestGame.h"

namespace paw::game::test {
namespace {

class GDPRUITest : public UiTestGame {
protected:
    // The opener set by a test can hold a reference to a list local to that test, which is gone by
    // the time this runs. It is therefore cleared first, before the base class takes the game
    // down.
    void TearDown() override {
        Platform::SetUrlOpener(nullptr);
        UiTestGame::TearDown();
    }

    /// A new game in `region` booting on `save` (the save already on disk when none), the
    /// interface made first and the loading screen up as the app shows it: the camera's cover,
    /// with a full-screen canvas of its own that would take any press the consent screen misses.
    GameManager* BootIn(const std::string& region, std::optional<GameData> save) {
        // A test may boot several times, so the game, the interface singleton and the pending
        // input all start anew here. Otherwise a later boot could meet the screens or presses of
        // the one before.
        NewStageGame();
        UIManager::ResetSingleton();
        Input::Reset();
        // The region has to be in place before Boot below, because the boot decides from it
        // whether to ask.
        Platform::SetRegion(region);
        SceneObject* cameraObject = scene->CreateObject("Main Camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        cameraObject->AddComponent<CameraManager>();
        loading = scene->CreateObject("Loading", cameraObject);
        SceneObject* loadingCanvas = scene->CreateObject("Canvas", loading);
        loadingCanvas->AddComponent<UiRect>();
        loadingCanvas->AddComponent<Canvas>();
        UiFactory::Solid(UiFactory::Fill(*loadingCanvas, "Backdrop"), Color::Black());
        camera->cover = loading;
        scene->CreateObject("UIManager")->AddComponent<UIManager>();
        if (save) WriteSave(*save);
        GameManager* gm = Boot();
        Frames(1);  // the country is known a frame later
        return gm;
    }
    // SetConsent holds -1 until the player has answered, then 1 for yes or 0 for no.
    static GameData Unanswered() {
        GameData save = RunningSave(1);
        save.SetConsent = -1;
        return save;
    }
    // Looked up at each call, since BootIn makes a new UIManager. A reference kept across two
    // boots would point at the earlier interface.
    static GDPRUI& Consent() { return *Ui().gdprUI; }

    SceneObject* loading = nullptr;
};

TEST_F(GDPRUITest, AConsentCountryIsAskedOverTheLoadingScreenBeforeTheStageLoadsAndNeverAgain) {
    struct Case {
        const char* answer;
        int saved;
    };
    // Two answers come from buttons and the third from a direct call to AnswerConsent, which has
    // to close the screen and resume the boot in the same way.
    const Case cases[] = {{"continue", 1}, {"skip", 0}, {"console", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        GameManager* gm = BootIn("FR", Unanswered());
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(Consent().IsShown());
        EXPECT_EQ(gm->bootState(), BootState::Consent);
        EXPECT_EQ(StageManager::Current(), nullptr) << "the stage waits for the answer";
        // The list runs from the first canvas drawn to the last, so its back is the one on top.
        // With exactly two entries, the consent screen must lie over the loading screen's canvas.
        const std::vector<Canvas*> drawn = Canvas::InDrawingOrder(*scene);
        EXPECT_EQ(drawn.size(), 2u) << "the loading screen and the consent screen, nothing of the shop";
        EXPECT_EQ(drawn.back(), Ui().consentCanvas.Get());
        EXPECT_FALSE(Consent().privacyPolicyBtn->object().activeSelf()) << "no address in the fixtures";
        EXPECT_FALSE(Consent().websiteBtn->object().activeSelf());

        // A press on the shade must neither close the screen nor count as an answer, so the saved
        // value stays at -1.
        Click(*Consent().object().FindChild("Background"));  // the shade does not leave
        EXPECT_TRUE(Consent().IsShown());
        EXPECT_EQ(gm->gameData().SetConsent, -1);

        const std::string answer = c.answer;
        if (answer == "continue") Click(Consent().continueBtn->object());
        if (answer == "skip") Click(Consent().skipBtn->object());
        if (answer == "console") {
            // This path uses no pointer input, so a frame is run explicitly before the screen and
            // the boot state are checked.
            gm->AnswerConsent(true);
            Frames(1);
        }
        EXPECT_FALSE(Consent().IsShown());
        EXPECT_EQ(gm->gameData().SetConsent, c.saved);
        EXPECT_EQ(gm->bootState(), BootState::Running);
        EXPECT_NE(StageManager::Current(), nullptr) << "the boot went on";
        // The save is written out now, both for the check of the file below and because the second
        // boot reads its answer from it.
        gm->FlushSave();
        EXPECT_EQ(SavedTree().SetConsent, c.saved);

        gm = BootIn("FR", std::nullopt);  // the next boot, on the save just written
        ASSERT_NE(gm, nullptr);
        EXPECT_FALSE(Consent().IsShown()) << "asked once only";
        EXPECT_EQ(gm->bootState(), BootState::Running);
        EXPECT_EQ(gm->gameData().SetConsent, c.saved);
    }
}

TEST_F(GDPRUITest, OutsideTheConsentCountriesTheBootGoesStraightOn) {
    // The same unanswered save as in the consent case, so the region alone makes the difference.
    // No answer is filled in for the player: the value must still be -1 after the boot.
    GameManager* gm = BootIn("US", Unanswered());
    ASSERT_NE(gm, nullptr);
    EXPECT_FALSE(Consent().IsShown());
    EXPECT_EQ(gm->bootState(), BootState::Running);
    EXPECT_NE(StageManager::Current(), nullptr);
    EXPECT_EQ(gm->gameData().SetConsent, -1) << "asked again at the next boot, should the country change";
}

TEST_F(GDPRUITest, TheFlowRunsOnDoneAtOnceOnceAnsweredOrAfterTheScreenInAConsentCountry) {
    struct Case {
        const char* region;
        int consent;
        bool asks;
        int framesToDone;  // -1: only after the answer
    };
    // framesToDone tells when the callback is due: 0 means inside the call to ShowGDPR, 1 means a
    // frame later, once the country is known, and -1 means after a press. An answer of 0 counts as
    // answered just as 1 does, so neither asks again.
    const Case cases[] = {{"FR", 1, false, 0}, {"FR", 0, false, 0}, {"US", -1, false, 1}, {"DE", -1, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + ", SetConsent " + std::to_string(c.consent));
        GameData save = RunningSave(1);
        // Booting in the US keeps the boot's own consent step from opening the screen. The region
        // and the answer of the case are then put into the running game, and ShowGDPR is tried by
        // itself.
        ASSERT_NE(BootIn("US", save), nullptr);
        Platform::SetRegion(c.region);
        GameManager::Instance()->gameData().SetConsent = c.consent;
        int done = 0;
        Ui().ShowGDPR([&done] { ++done; });
        // Checked before any frame runs, so only the cases already answered may have called back:
        // the US case is still at 0 here and reaches 1 after the next frame.
        EXPECT_EQ(done, c.framesToDone == 0 ? 1 : 0);
        Frames(1);
        EXPECT_EQ(Consent().IsShown(), c.asks);
        EXPECT_EQ(done, c.asks ? 0 : 1);
        if (c.asks) {
            Click(Consent().skipBtn->object());
            EXPECT_EQ(done, 1);
            EXPECT_EQ(GameManager::Instance()->gameData().SetConsent, 0);
        }
        // Two further frames give a repeated callback the chance to show up, whether the first
        // came at once, after a frame or from the button.
        Frames(2);
        EXPECT_EQ(done, 1) << "once";
    }
}

TEST_F(GDPRUITest, ThePageButtonsShowForTheirAddressesAndOpenOnlyWebPages) {
    std::vector<std::string> opened;
    // The recorder takes the place of the platform's opener, so no browser starts and the
    // addresses can be compared.
    Platform::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    ASSERT_NE(BootIn("FR", Unanswered()), nullptr);
    GDPRUI& consent = Consent();
    // The boot has already opened the screen with the fixtures' addresses. It is hidden, given new
    // ones and shown again through SetData, which sets the buttons from the addresses as they are
    // then.
    consent.Hide();
    consent.policyUrl = "https://example.org/privacy";
    consent.websiteUrl = "";
    consent.SetData({});
    EXPECT_TRUE(consent.privacyPolicyBtn->object().activeSelf());
    EXPECT_FALSE(consent.websiteBtn->object().activeSelf());
    Click(consent.privacyPolicyBtn->object());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_TRUE(consent.IsShown()) << "a page does not answer";

    consent.websiteUrl = "file:///etc/passwd";  // only ever set so by hand: the reader refuses it
    consent.Hide();
    consent.SetData({});
    // The button's visibility depends on there being an address, not on its kind. The kind is
    // checked at the press, which is why the button shows here and yet opens nothing.
    ASSERT_TRUE(consent.websiteBtn->object().activeSelf());
    Click(consent.websiteBtn->object());
    EXPECT_EQ(opened.size(), 1u) << "not a web page: not opened";
    // OpenPage returns whether the address was passed on. Plain http is accepted like https, while
    // ftp is refused, so the list gains just one entry from these two calls.
    EXPECT_TRUE(GDPRUI::OpenPage("http://example.org"));
    EXPECT_FALSE(GDPRUI::OpenPage("ftp://example.org"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "http://example.org"}));
}

}  // namespace
}  // namespace paw::game::test
