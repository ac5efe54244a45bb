// Button: a UI element that clicks. A click is a release over the button after a press on it,
// while the button is interactable (and no canvas group above it says otherwise). Its look (normal, pressed while held,
// disabled) is a tint and optionally a picture on its target image.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInteractable.h"

namespace paw {

class Button final : public Behaviour, public PointerHandler, public UiInteractable {
public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    /// The image that shows the look; the image on the button's own object when not set.
    Ref<UiImage> targetImage;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Pictures for the pressed and disabled looks; empty keeps the image's own.
    std::string pressedSprite;
    std::string disabledSprite;

    Event<> onClick;

    State state() const;
    /// Interactable, and no canvas group above turns interaction off.
    bool IsInteractable() const override;
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    /// The look follows the state every frame, so a change of `interactable` shows in time.
    void OnLateFrame() override;

private:
    void ApplyLook();

    bool pressed_ = false;
};

}  // namespace paw
