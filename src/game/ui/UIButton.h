// UIButton: a pressable picture with press feedback (a larger scale, a pressed picture) and, when
// spamable, hold-to-repeat: held down, it fires again after clickDelay and then every
// clickSpaceTime, with the hold sound looping, until it is released or stops being interactable.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInteractable.h"

namespace paw::game {

class WiggleEffect;

class UIButton final : public Behaviour, public PointerHandler, public UiInteractable {
public:
    static constexpr float kPressScale = 1.1f;

    bool isScaleEffect = true;
    bool isSpriteSwap = true;
    bool isSpamable = false;
    float clickDelay = 0.2f;
    float clickSpaceTime = 0.05f;
    float scale = 1.1f;  // kept for the content; the press scale is kPressScale
    std::string normalSprite;
    std::string pressedSprite;
    std::string disableSprite;
    Ref<WiggleEffect> _Effect;
    Ref<SceneObject> _HoldLoopSfx;
    bool isPointerDown = false;
    double timeDown = 0.0;
    Vec2 localScaleOld{1.0f, 1.0f};
    Ref<SceneObject> parent;
    Event<> ClickEvent;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const override { return interactable_; }

    /// Replaces every listener with `action`.
    void AddListener(std::function<void()> action);
    void ReturnParent();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Redraw();
    void StopHoldSound();
    static Routine Repeat(Ref<UIButton> self, float delay);

    bool interactable_ = true;
    Ref<UiImage> image_;
    RoutineHandle repeat_;
};

}  // namespace paw::game
