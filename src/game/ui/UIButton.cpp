// Press feedback and hold-to-repeat.
#include "game/ui/UIButton.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameSettings.h"
#include "game/ui/WiggleEffect.h"

namespace paw::game {

// Turns pointer events into press feedback, clicks and repeated clicks. OnPointerDown sets
// isPointerDown and may start the Repeat routine, which runs on that flag; release, disabling or
// loss of interactability clears it. Redraw picks the picture from the current flags, so it has to
// run after they change. The scale and picture found at creation are what the button returns to.
void UIButton::OnCreate() {
    parent = Ref<SceneObject>(object().parent());
    localScaleOld = object().transform().localScale();
    image_ = Ref<UiImage>(object().GetComponent<UiImage>());
    if (image_ && normalSprite.empty()) normalSprite = image_->sprite;
    Redraw();
}

// Clearing the flag also ends a pending Repeat, whose loop tests it.
void UIButton::OnDisable() {
    isPointerDown = false;
    StopHoldSound();
    object().transform().SetLocalScale(localScaleOld);
}

void UIButton::SetInteractable(bool value) {
    interactable_ = value;
    Redraw();
}

// Clearing first keeps repeated calls from stacking actions, but it also removes handlers
// subscribed directly to ClickEvent.
void UIButton::AddListener(std::function<void()> action) {
    ClickEvent.Clear();
    ClickEvent.Subscribe(*this, std::move(action));
}

void UIButton::ReturnParent() {
    if (SceneObject* p = parent.Get()) object().SetParent(p);
}

void UIButton::OnPointerDown(const PointerEventData&) {
    if (!interactable_) return;
    isPointerDown = true;
    if (isScaleEffect && !GameSettings::ReducedMotion())
        object().transform().SetLocalScale(localScaleOld * kPressScale);
    if (isSpriteSwap) Redraw();
    timeDown = Time::unscaledTime;
    if (isSpamable) {
        if (GameAudioManager* audio = GameAudioManager::Existing()) {
            // A loop left from an earlier press is stopped before its Ref is overwritten, or
            // nothing here could stop it any more.
            StopHoldSound();
            _HoldLoopSfx = Ref<SceneObject>(audio->PlayButtonSoundLoop());
        }
        if (CanRunRoutines()) repeat_ = StartRoutine(Repeat(Ref<UIButton>(this), clickDelay));
    }
}

void UIButton::OnPointerUp(const PointerEventData&) {
    object().transform().SetLocalScale(localScaleOld);
    isPointerDown = false;
    Redraw();
    StopHoldSound();
    StopRoutine(repeat_);
}

void UIButton::OnPointerClick(const PointerEventData&) {
    if (interactable_ && isActiveAndEnabled()) ClickEvent.Emit();
}

// Repeats keep to their beat (due times add up from the press, so frames do not stretch them),
// and every repeat asks again whether the button may fire: one that stopped being interactable
// while held (its gold ran out) stops repeating, with or without a disabled picture.
Routine UIButton::Repeat(Ref<UIButton> self, float delay) {
    // With the default times a press at 10.0 is due at 10.2, then 10.25 and 10.3. At most one
    // click fires per frame, so after a long frame the missed ones follow on the next frames.
    double due = Time::unscaledTime + delay;
    while (self && self->isPointerDown) {
        if (!self->interactable_) {
            self->StopHoldSound();
            self->isPointerDown = false;
            co_return;
        }
        co_await NextFrame{};
        // Everything is tested again because it may have changed during the wait; continue leads
        // back to the loop's head, which does the stopping. The small tolerance lets a frame that
        // lands on the due time count despite rounding.
        if (!self || !self->isPointerDown || !self->interactable_ || Time::unscaledTime + 1e-6 < due) continue;
        self->ClickEvent.Emit();
        // A listener may have destroyed the button, so self is tested before it is used again.
        if (!self) co_return;
        self->timeDown = Time::unscaledTime;
        if (WiggleEffect* wiggle = self->_Effect.Get()) wiggle->TriggerWiggle();
        due += self->clickSpaceTime;
    }
}

void UIButton::Redraw() {
    UiImage* image = image_.Get();
    // With a disabled picture, switching the button off also ends the press: the scale returns and
    // isPointerDown falls, which stops Repeat.
    if (!interactable_ && !disableSprite.empty()) {
        if (image) image->sprite = disableSprite;
        object().transform().SetLocalScale(localScaleOld);
        isPointerDown = false;
        return;
    }
    if (image) {
        image->sprite = normalSprite;
        if (isPointerDown && !pressedSprite.empty()) image->sprite = pressedSprite;
        // Without a disabled picture the look still says the button is off.
        image->tint = interactable_ ? Color::White() : Color{0.7f, 0.7f, 0.7f, 1.0f};
    }
}

void UIButton::StopHoldSound() {
    if (SceneObject* sound = _HoldLoopSfx.Get())
        if (Scene* s = sound->scene()) s->Destroy(sound);
    _HoldLoopSfx.Reset();
}

}  // namespace paw::game
