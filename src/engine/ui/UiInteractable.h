// UiInteractable: a UI element that can be switched off for the pointer (a disabled button, a
// read-only field). Tools that list the interface ask it whether the element takes presses now.
#pragma once

namespace paw {

class UiInteractable {
public:
    virtual ~UiInteractable() = default;
    virtual bool IsInteractable() const = 0;
};

}  // namespace paw
