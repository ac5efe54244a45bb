// ToggleController: a slide switch — a track whose picture says on or off, a knob that slides
// from one end to the other when pressed, and an on and an off icon. The state flips, and the
// switch's action hears the new state, once the knob has arrived; a press while it slides is
// ignored. Each switch keeps its own animation clock, in unscaled time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace paw::game {

struct UiPlace;

class ToggleController final : public Behaviour {
public:
    bool isOn = false;
    std::string onSpriteBg = "ui/bar_fill";
    std::string offSpriteBg = "ui/bar_bg";
    Ref<UiImage> toggleBgImage;
    /// The switch's rectangle.
    Ref<UiRect> toggle;
    Ref<SceneObject> handle;
    Ref<UiRect> handleTransform;
    /// The knob's width.
    float handleSize = 0.0f;
    /// The knob's x at the on (right) and off (left) ends.
    float onPosX = 0.0f;
    float offPosX = 0.0f;
    /// How far the knob stays inside the track's ends.
    float handleOffset = 6.0f;
    Ref<SceneObject> onIcon;
    Ref<SceneObject> offIcon;
    /// Slides per second.
    float speed = 5.0f;
    bool switching = false;
    /// Hears the new state when a slide ends.
    std::function<void(bool)> finishActionCall;
    /// This switch's animation clock: 0 at the start of a slide, past 1 at its end.
    float t = 0.0f;
    /// The button that takes the presses.
    Ref<Button> button;

    /// A switch of `place`'s size under `parent`: track, knob, the "ON" and "OFF" marks.
    static ToggleController& Build(SceneObject& parent, const std::string& name, const UiPlace& place);

    /// Measures the knob and the track: the knob's two positions.
    void Measure();
    /// Shows `on` without a slide; the action is kept and not called.
    void Init(bool on, std::function<void(bool)> action);
    /// A press: starts a slide, with the button sound; ignored while one runs.
    void Switching();
    /// One frame of the slide away from `toggleStatus`, showing the other state's look.
    void Toggle(bool toggleStatus);
    /// Places the knob at the clock's fraction of the way from `startPosX` to `endPosX`.
    void SmoothMove(UiRect& knob, float startPosX, float endPosX);
    /// Ends the slide once the clock is past 1: the state flips and the action hears it.
    void StopSwitching();

protected:
    void OnFrame() override;
    /// A switch hidden in the middle of a slide finishes it at once, so the press is not lost.
    void OnDisable() override;

private:
    void ShowLook(bool on);
};

}  // namespace paw::game
