// UiToggle: a UI element that is on or off; a click flips it. Its state shows by switching an
// optional "on" and "off" object. A base for richer switches: it draws nothing of its own.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UiInteractable.h"

namespace paw {

class SceneObject;

class UiToggle : public Behaviour, public PointerHandler, public UiInteractable {
public:
    bool interactable = true;
    /// Active while on, and while off; either may be left unset.
    Ref<SceneObject> graphicOn;
    Ref<SceneObject> graphicOff;

    /// The new state, after every change but those made without notice.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Changes the state and tells the listeners when it changed.
    void SetIsOn(bool on);
    /// Changes the state quietly (the game showing a saved setting).
    void SetIsOnWithoutNotify(bool on);

    /// Interactable, and no canvas group above turns interaction off.
    bool IsInteractable() const override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnCreate() override;

private:
    void ShowState();

    bool isOn_ = false;
};

}  // namespace paw
