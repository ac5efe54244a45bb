// The slide switch.
#include "game/ui/ToggleController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/audio/GameAudioManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Assembles the switch and runs its slide. A press calls Switching, which only raises a flag;
// OnFrame then moves the knob each frame through Toggle and lets StopSwitching end the slide.
// Until that end isOn holds the old state, although the icons and track already show the new one.
// The clock t and the switching flag are shared by all these steps, and Init resets both.
ToggleController& ToggleController::Build(SceneObject& parent, const std::string& name, const UiPlace& place) {
    SceneObject& root = UiFactory::Node(parent, name, place);
    UiImage& track = UiFactory::Image(root, "ui/bar_bg");
    auto* press = root.AddComponent<Button>();
    press->pressedColor = press->normalColor;  // the knob's slide is the feedback
    const float height = place.size.y;
    const float mark = height * 0.42f;
    UiText& on =
        UiFactory::Label(root, "OnIcon", "ON", mark, {{0.0f, 0.5f}, {height * 0.3f, 0}, {height, height * 0.7f}},
                         TextAlign::Left, UiColors::Light);
    UiText& off =
        UiFactory::Label(root, "OffIcon", "OFF", mark, {{1.0f, 0.5f}, {-height * 0.25f, 0}, {height, height * 0.7f}},
                         TextAlign::Right, UiColors::Muted);
    const float knob = height - 8.0f;
    UiImage& knobImage = UiFactory::Picture(root, "Handle", "ui/round", {{0.5f, 0.5f}, {0, 0}, {knob, knob}});
    auto* sw = root.AddComponent<ToggleController>();
    sw->toggle = Ref<UiRect>(root.GetComponent<UiRect>());
    sw->toggleBgImage = Ref<UiImage>(&track);
    sw->handle = Ref<SceneObject>(&knobImage.object());
    sw->handleTransform = Ref<UiRect>(knobImage.object().GetComponent<UiRect>());
    sw->onIcon = Ref<SceneObject>(&on.object());
    sw->offIcon = Ref<SceneObject>(&off.object());
    sw->button = Ref<Button>(press);
    Ref<ToggleController> self(sw);
    press->onClick.Subscribe(*sw, [self] {
        if (self) self->Switching();
    });
    // Measure comes first because Init places the knob at the positions it works out.
    sw->Measure();
    sw->Init(false, nullptr);
    return *sw;
}

// The two ends mirror each other around the track's centre. For a 160 by 72 switch the knob is 64
// wide, so on is 80 - 32 - 6 + 1 = 43 and off is -43. Call it again after a change of size or
// handleOffset.
void ToggleController::Measure() {
    UiRect* knob = handleTransform.Get();
    UiRect* track = toggle.Get();
    if (!knob || !track) return;
    handleSize = knob->sizeDelta.x;
    onPosX = track->sizeDelta.x / 2.0f - handleSize / 2.0f - handleOffset + 1.0f;
    offPosX = -onPosX;
}

// Also cancels a running slide: its flip is dropped and the action is not told.
void ToggleController::Init(bool on, std::function<void(bool)> action) {
    isOn = on;
    finishActionCall = std::move(action);
    switching = false;
    t = 0.0f;
    if (UiRect* knob = handleTransform.Get()) knob->anchoredPosition.x = on ? onPosX : offPosX;
    ShowLook(on);
}

void ToggleController::Switching() {
    if (switching) return;  // one flip per slide
    switching = true;
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayButtonSound();
}

void ToggleController::Toggle(bool toggleStatus) {
    ShowLook(!toggleStatus);
    // At speed 5 a slide takes about 0.2 seconds, and a scaled or stopped game time does not
    // affect it.
    t += speed * Time::unscaledDelta;
    if (UiRect* knob = handleTransform.Get())
        SmoothMove(*knob, toggleStatus ? onPosX : offPosX, toggleStatus ? offPosX : onPosX);
}

void ToggleController::SmoothMove(UiRect& knob, float startPosX, float endPosX) {
    // The last frame usually carries t past 1; the clamp keeps the knob from overshooting its end.
    const float fraction = std::clamp(t, 0.0f, 1.0f);
    knob.anchoredPosition.x = startPosX + (endPosX - startPosX) * fraction;
}

void ToggleController::StopSwitching() {
    // The test is strict, so a clock at exactly 1 waits one more frame.
    if (t <= 1.0f) return;
    switching = false;
    t = 0.0f;
    isOn = !isOn;
    // Called after the flag, clock and state are settled, so the action finds isOn already equal
    // to its argument.
    if (finishActionCall) finishActionCall(isOn);
}

void ToggleController::OnFrame() {
    if (!switching) return;
    Toggle(isOn);
    StopSwitching();
}

void ToggleController::OnDisable() {
    if (!switching) return;
    t = 1.0f;
    // Needs isOn as it was before the flip, so the knob is placed before StopSwitching runs.
    if (UiRect* knob = handleTransform.Get()) SmoothMove(*knob, isOn ? onPosX : offPosX, isOn ? offPosX : onPosX);
    // Any value above 1 would do; 1 itself would not pass the strict test in StopSwitching.
    t = 2.0f;
    StopSwitching();
    ShowLook(isOn);
}

void ToggleController::ShowLook(bool on) {
    if (SceneObject* icon = onIcon.Get()) icon->SetActive(on);
    if (SceneObject* icon = offIcon.Get()) icon->SetActive(!on);
    if (UiImage* track = toggleBgImage.Get()) {
        track->sprite = on ? onSpriteBg : offSpriteBg;
        // The border belongs to the picture, so it is looked up again whenever the sprite changes.
        track->border = UiFactory::BorderOf(track->sprite);
    }
}

}  // namespace paw::game
