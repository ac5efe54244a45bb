// Button presses, clicks and looks.
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiCanvasGroup.h"

namespace paw {

// Turns pointer events into a pressed flag and a click event, and derives the look from that flag
// and interactability. Disabled wins over pressed. ApplyLook runs after changes to the flag and
// again each late frame, overwriting any tint set directly on the target image.
Button::State Button::state() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

bool Button::IsInteractable() const { return interactable && UiCanvasGroup::Interactable(object()); }

void Button::OnCreate() {
    if (!targetImage) targetImage = Ref<UiImage>(object().GetComponent<UiImage>());
    ApplyLook();
}

void Button::OnDisable() {
    // A press held at this moment must not survive until the button is enabled again.
    pressed_ = false;
    ApplyLook();
}

void Button::OnLateFrame() { ApplyLook(); }

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Cleared without an interactable check, so a button disabled during a press does not stay
    // pressed.
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) {
    // The dispatcher calls this only for a release over the button; the press must have been ours.
    if (IsInteractable() && isActiveAndEnabled()) onClick.Emit();
}

void Button::ApplyLook() {
    UiImage* image = targetImage.Get();
    if (!image) return;
    switch (state()) {
        case State::Normal:
            image->tint = normalColor;
            image->overrideSprite.clear();
            break;
        case State::Pressed:
            image->tint = pressedColor;
            image->overrideSprite = pressedSprite;
            break;
        case State::Disabled:
            image->tint = disabledColor;
            image->overrideSprite = disabledSprite;
            break;
    }
}

}  // namespace paw
