// Keyboard: typed text and editing keys queued by the platform (or a test) and handed once per
// frame, after the pointer events, to the one component that has the keyboard focus (a focused
// input field). The platform hears through a hook when text input should be on (it shows an
// on-screen keyboard or starts the input method) and when it may stop.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace paw {

enum class Key { Backspace, Enter, Escape };

/// Implemented by components that take the keyboard while they have the focus.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    /// Text as typed, UTF-8; one or more characters.
    virtual void OnTextInput(const std::string& /*utf8*/) {}
    virtual void OnKey(Key /*key*/) {}
    /// The focus moved elsewhere (another handler took it, or it was cleared).
    virtual void OnFocusLost() {}
};

class Keyboard {
public:
    /// The platform's switch for text input: true when a handler gains the focus with none
    /// before, false when the focus is cleared.
    using TextInputHook = std::function<void(bool on)>;

    static void QueueText(std::string utf8);
    static void QueueKey(Key key);
    /// Hands the queued input to the focused handler; dropped when there is none.
    static void Dispatch();

    /// Gives the focus to `handler`, a component that implements KeyboardHandler (null clears it).
    /// The one that had it hears OnFocusLost.
    static void SetFocus(Component* handler);
    static Component* Focus() { return focus_.Get(); }
    static void SetTextInputHook(TextInputHook hook) { hook_ = std::move(hook); }

    /// Forgets queued input and the focus (without telling anyone).
    static void Reset();

private:
    static inline std::vector<std::variant<std::string, Key>> queue_;
    static inline Ref<Component> focus_;
    static inline bool textInputOn_ = false;
    static inline TextInputHook hook_;
};

}  // namespace paw
