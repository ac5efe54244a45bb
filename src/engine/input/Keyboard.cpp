// Keyboard input to the focused handler.
#include "engine/input/Keyboard.h"

#include "engine/core/Component.h"

namespace paw {

namespace {
KeyboardHandler* HandlerOf(Component* component) { return dynamic_cast<KeyboardHandler*>(component); }
}  // namespace

void Keyboard::QueueText(std::string utf8) { queue_.emplace_back(std::move(utf8)); }

void Keyboard::QueueKey(Key key) { queue_.emplace_back(key); }

void Keyboard::Dispatch() {
    auto input = std::move(queue_);
    queue_.clear();
    if (textInputOn_ && !focus_) {
        // The focused handler is gone without giving the focus up.
        textInputOn_ = false;
        if (hook_) hook_(false);
    }
    for (const auto& item : input) {
        // Looked up for each item: a key (Enter) may end the focus before the next one.
        KeyboardHandler* handler = HandlerOf(focus_.Get());
        if (!handler) continue;
        if (const auto* text = std::get_if<std::string>(&item))
            handler->OnTextInput(*text);
        else
            handler->OnKey(std::get<Key>(item));
    }
}

void Keyboard::SetFocus(Component* handler) {
    if (handler && !HandlerOf(handler)) handler = nullptr;
    Component* before = focus_.Get();
    if (before == handler) return;
    focus_ = Ref<Component>(handler);
    if (KeyboardHandler* lost = HandlerOf(before)) lost->OnFocusLost();
    // The one that lost it may have taken it again meanwhile; the platform hears the outcome.
    bool on = focus_.Get() != nullptr;
    if (on != textInputOn_) {
        textInputOn_ = on;
        if (hook_) hook_(on);
    }
}

void Keyboard::Reset() {
    queue_.clear();
    focus_.Reset();
    if (textInputOn_ && hook_) hook_(false);
    textInputOn_ = false;
}

}  // namespace paw
