// The stand-in for a video ad.
#include "game/ui/SponsoredBreakUI.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameUtilities.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Runs a timed break and reports through a callback whether it was sat out. Build prepares the
// whole dialog hidden. Begin stores the callback, resets the countdown and shows the dialog, and
// OnFrame then runs the time down. The countdown and the close button both end in Finish, which
// hides the dialog and answers true or false. The showing_ flag guards both ways out, so one Begin
// gets at most one answer.
constexpr const char* kText =
    "This break stands in for a video ad. This build has no ad network: nothing is played and nothing "
    "about you is sent anywhere.\n\nWait for the countdown to earn your reward.";
}

void SponsoredBreakUI::OnCreate() { Build(); }

void SponsoredBreakUI::Build() {
    canvas = UiFactory::MakeCanvas(object(), "SponsoredBreakCanvas", kSortOrder);
    SceneObject& root = UiFactory::Fill(canvas->object(), "SponsoredBreak");
    UiDialog dialog = UiFactory::Dialog(root, {900, 1000}, {0, 0}, "Sponsored break", {}, {});
    dialog.background->onClick.Clear();  // the shade keeps the shop still; only the button closes
    dialog.close->object().SetActive(false);
    SceneObject& panel = *dialog.panel;
    UiText& text = UiFactory::Label(panel, "Text", kText, 40, {{0.5f, 1.0f}, {0, -120}, {780, 380}, Vec2{0.5f, 1.0f}},
                                    TextAlign::Center, UiColors::Ink, false);
    text.wordWrap = true;
    countdownText = Ref<UiText>(
        &UiFactory::Label(panel, "Countdown", "5", 140, {{0.5f, 0.5f}, {0, -110}, {300, 170}}, TextAlign::Center));
    UIButton& close = UiFactory::MakeUIButton(panel, "CloseBtn", "btn_blue", {{0.5f, 0.0f}, {0, 70}, {520, 120}},
                                              "Close: no reward", 40);
    closeBtn = Ref<UIButton>(&close);
    Ref<SponsoredBreakUI> self(this);
    // The listener holds a Ref instead of a bare this, so it can test that the component still
    // exists before calling it.
    close.AddListener(GameUtilities::Guarded([self] {
        if (self) self->CloseEarly();
    }));
    root.SetActive(false);
}

void SponsoredBreakUI::Begin(std::function<void(bool)> finished) {
    finished_ = std::move(finished);
    left_ = kSeconds;
    showing_ = true;
    // Child 0 is taken to be the root that Build put under the canvas; a child placed ahead of it
    // would be switched in its stead.
    if (Canvas* c = canvas.Get())
        if (c->object().childCount() > 0) c->object().child(0)->SetActive(true);
    ShowCountdown();
}

void SponsoredBreakUI::CloseEarly() {
    if (showing_) Finish(false);
}

void SponsoredBreakUI::ShowCountdown() {
    // Rounding up shows 5 for 4.2 and 1 for 0.3. As OnFrame finishes at zero before it redraws,
    // the player never sees a 0.
    if (UiText* t = countdownText.Get()) t->text = std::to_string(static_cast<int>(std::ceil(left_)));
}

void SponsoredBreakUI::OnFrame() {
    if (!showing_) return;
    // Real seconds: a break lasts as long whatever the shop's speed.
    left_ -= Time::unscaledDelta;
    if (left_ <= 0.0f) return Finish(true);
    ShowCountdown();
}

void SponsoredBreakUI::Finish(bool earned) {
    showing_ = false;
    if (Canvas* c = canvas.Get())
        if (c->object().childCount() > 0) c->object().child(0)->SetActive(false);
    // The callback leaves the member before it runs, so it may call Begin again without its new
    // callback being cleared here.
    std::function<void(bool)> done = std::move(finished_);
    finished_ = nullptr;
    if (done) done(earned);
}

}  // namespace paw::game
