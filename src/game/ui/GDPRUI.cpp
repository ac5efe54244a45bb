// The consent screen.
#include "game/ui/GDPRUI.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/DeploySettings.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Asks the player for consent and tells the caller when the question is settled. SetData stores
// the caller's callback and shows the screen; Continue and Skip save 1 or 0 through Answer.
// OnFrame watches the saved value too, so an answer given elsewhere also ends the screen. Both
// paths meet in Finish, which runs the callback and hides the screen.
constexpr const char* kText =
    "We would like to show you ads picked for you and to measure how the game is played, so we can "
    "make it better. Continue to agree, or skip to play with ads that are not personalised.\n\n"
    "You are asked this once: your choice is kept and cannot be changed later.";
}  // namespace

GDPRUI& GDPRUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "GDPRUI");
    auto* ui = root.AddComponent<GDPRUI>();
    ui->UIName = "GDPRUI";
    Ref<GDPRUI> self(ui);

    // The shade keeps the presses off what lies behind; only continue or skip leave the screen.
    UiDialog dialog = UiFactory::Dialog(root, {920, 1180}, {0, 0}, kTitle, {}, {});
    // The dialog's own ways out are taken away: the shade loses its listeners and the close button
    // is hidden.
    dialog.background->onClick.Clear();
    dialog.close->object().SetActive(false);
    SceneObject& panel = *dialog.panel;
    UiText& text = UiFactory::Label(panel, "Text", kText, 42, {{0.5f, 1.0f}, {0, -110}, {800, 520}, Vec2{0.5f, 1.0f}},
                                    TextAlign::Center, UiColors::Ink, false);
    text.wordWrap = true;

    // Capturing by reference is fine for this helper, as it is used just inside Build. The actions
    // passed to it live on in the buttons, so they capture `self` by value.
    auto button = [&](const std::string& name, const std::string& family, const UiPlace& place,
                      const std::string& caption, float fontSize, std::function<void()> action) {
        UIButton& b = UiFactory::MakeUIButton(panel, name, family, place, caption, fontSize);
        b.AddListener(GameUtilities::Guarded(std::move(action)));
        return Ref<UIButton>(&b);
    };
    ui->privacyPolicyBtn =
        button("PrivacyPolicyBtn", "btn_orange", {{0.5f, 0.0f}, {-200, 420}, {360, 110}}, "Privacy policy", 38, [self] {
            if (self) OpenPage(self->policyUrl);
        });
    ui->websiteBtn = button("WebsiteBtn", "btn_orange", {{0.5f, 0.0f}, {200, 420}, {360, 110}}, "Web site", 38, [self] {
        if (self) OpenPage(self->websiteUrl);
    });
    ui->continueBtn = button("ContinueBtn", "btn_green", {{0.5f, 0.0f}, {0, 240}, {560, 140}}, "Continue", 52, [self] {
        if (self) self->Continue();
    });
    ui->skipBtn = button("SkipBtn", "btn_blue", {{0.5f, 0.0f}, {0, 90}, {400, 110}}, "Skip", 44, [self] {
        if (self) self->Skip();
    });

    // The addresses can be set after the buttons are wired, because the handlers read them from
    // the screen when pressed.
    const DeploySettings settings = DeploySettings::Current();
    ui->policyUrl = settings.privacyPolicyUrl;
    ui->websiteUrl = settings.websiteUrl;
    root.SetActive(false);
    return *ui;
}

// The links are updated before the screen appears, so a button without an address is not seen. A
// second call replaces a callback that has not run yet.
void GDPRUI::SetData(std::function<void()> onDone) {
    onDone_ = std::move(onDone);
    ShowLinks();
    ShowScreen();
}

void GDPRUI::ShowLinks() {
    if (UIButton* b = privacyPolicyBtn.Get()) b->object().SetActive(!policyUrl.empty());
    if (UIButton* b = websiteBtn.Get()) b->object().SetActive(!websiteUrl.empty());
}

// The continue button's press already played the open sound (every guarded press does).
void GDPRUI::Continue() { Answer(1); }

// Skipping is an answer as well: the 0 is saved and counts as settled in OnFrame.
void GDPRUI::Skip() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    Answer(0);
}

// The check stops a press that arrives after the screen has closed from overwriting the saved
// answer. Without a GameManager nothing is saved, but the screen still finishes and the player is
// not held up.
void GDPRUI::Answer(int consent) {
    if (!IsShown()) return;
    if (GameManager* gm = GameManager::Existing()) {
        gm->gameData().SetConsent = consent;
        gm->SaveGameData();
    }
    Finish();
}

void GDPRUI::Finish() {
    // The callback is taken out of the member before it runs, so if it leads back into Finish it
    // is not run twice. The member is cleared explicitly because a moved-from std::function has no
    // guaranteed state.
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done();
    Hide();
}

void GDPRUI::OnFrame() {
    // Answered another way (the console's AnswerConsent): the screen has nothing left to ask.
    const GameManager* gm = GameManager::Existing();
    // A negative value means no answer yet; 0 and 1 both end the screen.
    if (gm && gm->GameDataTree().SetConsent >= 0) Finish();
}

// Returns true once the address is handed to the platform, which does not tell whether a page
// opened. Anything but a web address is logged and goes no further.
bool GDPRUI::OpenPage(const std::string& url) {
    if (!DeploySettings::IsWebAddress(url)) {
        Log::Warning("Not opened, not an http or https address: \"" + url + "\"");
        return false;
    }
    Platform::OpenUrl(url);
    return true;
}

}  // namespace paw::game
