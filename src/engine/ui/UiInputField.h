// UiInputField: a one-line text box. A click on it focuses it (one field has the keyboard at a
// time); typed text joins its text, filtered by the content type and cut at the character limit;
// Backspace takes the last character off. Enter, a press anywhere else or another field taking
// the focus ends the editing, Escape too after putting back the text editing began with. While
// focused the text shows a caret, "|", blinking every half second of unscaled time; while empty
// and not focused the placeholder shows instead.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UiInteractable.h"
#include "engine/ui/UiText.h"

namespace paw {

/// What typing may enter: anything but control characters; whole numbers (digits, a leading minus);
/// decimal numbers (also one decimal point).
enum class UiContentType { Standard, IntegerNumber, DecimalNumber };

class UiInputField final : public Behaviour, public PointerHandler, public KeyboardHandler, public UiInteractable {
public:
    /// Seconds the caret is shown, then hidden, in turn.
    static constexpr float kCaretBlink = 0.5f;
    static constexpr const char* kCaret = "|";

    /// Shows the text (rich text is switched off on it: what was typed shows as typed).
    Ref<UiText> textComponent;
    /// Shown while the text is empty and the field is not focused.
    Ref<UiText> placeholder;
    /// The value. Set from code it shows from the next frame and tells no listener.
    std::string text;
    UiContentType contentType = UiContentType::Standard;
    /// Most characters (not bytes) typing may reach; 0: no limit.
    int characterLimit = 0;
    bool interactable = true;

    /// The text after each change typing made.
    Event<const std::string&> onValueChanged;
    /// The text when editing ends.
    Event<const std::string&> onEndEdit;

    bool isFocused() const { return focused_; }
    /// Focuses the field as a click would; ends editing.
    void Focus();
    void EndEdit();
    /// The text as shown now, with the caret when it is showing.
    std::string DisplayedText() const;

    /// Interactable, and no canvas group above turns interaction off.
    bool IsInteractable() const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    /// A press that is not on the field, or the field turning non-interactable, ends editing.
    void OnFrame() override;
    /// The text and placeholder follow the value, the focus and the caret's blink.
    void OnLateFrame() override;

private:
    /// The part of `typed` that may join the text.
    std::string Accepted(const std::string& typed) const;
    void Show();

    bool focused_ = false;
    double focusedAt_ = 0.0;
    uint64_t pressFrame_ = 0;
    std::string textAtFocus_;
};

}  // namespace paw
