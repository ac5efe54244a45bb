// Toggle state and clicks.
#include "engine/ui/UiToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiCanvasGroup.h"

namespace paw {

// Keeps an on/off state and mirrors it onto two optional objects. A click goes through SetIsOn,
// which updates state and objects before telling listeners, and skips both when nothing changes.
// Creation refreshes the objects to match the starting state.
void UiToggle::OnCreate() { ShowState(); }

bool UiToggle::IsInteractable() const { return interactable && UiCanvasGroup::Interactable(object()); }

void UiToggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Emit(isOn_);
}

void UiToggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void UiToggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && isActiveAndEnabled()) SetIsOn(!isOn_);
}

void UiToggle::ShowState() {
    if (SceneObject* on = graphicOn.Get()) on->SetActive(isOn_);
    if (SceneObject* off = graphicOff.Get()) off->SetActive(!isOn_);
}

}  // namespace paw
