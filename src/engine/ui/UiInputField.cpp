// Focus, typing and the caret of input fields.
#include "engine/ui/UiInputField.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiCanvasGroup.h"

namespace paw {

namespace {
// UTF-8 bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The UTF-8 characters of `text`, each as its bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (char byte : text) {
        // A continuation byte with no character before it starts an entry of its own, since back()
        // needs a non-empty list.
        if (IsContinuation(byte) && !out.empty())
            out.back() += byte;
        else
            out.emplace_back(1, byte);
    }
    return out;
}

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char byte : text)
        if (!IsContinuation(byte)) ++count;
    return count;
}

bool IsDigit(const std::string& ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }
}  // namespace

void UiInputField::OnCreate() { Show(); }

void UiInputField::OnDisable() {
    if (focused_) EndEdit();
    Show();
}

bool UiInputField::IsInteractable() const { return interactable && UiCanvasGroup::Interactable(object()); }

// OnFrame compares this frame number to tell a press on the field from one elsewhere, so the press
// must arrive before OnFrame runs in that frame.
void UiInputField::OnPointerDown(const PointerEventData&) { pressFrame_ = Time::frameCount; }

void UiInputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && isActiveAndEnabled()) Focus();
}

void UiInputField::Focus() {
    if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
    // Done before focused_ is set, so a focus loss reaching this field during the call is ignored
    // by OnFocusLost.
    Keyboard::SetFocus(this);
    focused_ = true;
    focusedAt_ = Time::unscaledTime;
    // Escape puts this text back.
    textAtFocus_ = text;
    Show();
}

void UiInputField::EndEdit() {
    // Only gives the keyboard up; clearing focused_, redrawing and telling the listeners happen in
    // OnFocusLost.
    if (focused_) Keyboard::SetFocus(nullptr);
}

void UiInputField::OnFocusLost() {
    if (!focused_) return;
    // Cleared first, so Show draws no caret and an onEndEdit listener sees the field as unfocused
    // and may focus it again.
    focused_ = false;
    Show();
    onEndEdit.Emit(text);
}

void UiInputField::OnFrame() {
    if (!focused_) return;
    bool pressedElsewhere = Input::GetPointerDown() && pressFrame_ != Time::frameCount;
    if (pressedElsewhere || !IsInteractable()) EndEdit();
}

// Picks up each frame what no event announces: a text set from code and the caret's blink.
void UiInputField::OnLateFrame() { Show(); }

std::string UiInputField::Accepted(const std::string& typed) const {
    std::string out;
    size_t count = CharacterCount(text);
    bool hasPoint = text.find('.') != std::string::npos;
    for (const std::string& ch : Characters(typed)) {
        // Rejected characters do not use up the limit: typing "12a3" into an empty integer field
        // limited to 3 gives "123".
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        // True only while both the existing text and the part accepted so far are empty, which is
        // where a minus may stand.
        bool first = text.empty() && out.empty();
        bool ok = false;
        switch (contentType) {
            case UiContentType::Standard:
                ok = !(ch.size() == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7F));
                break;
            case UiContentType::DecimalNumber:
                // A second point falls through to the integer rule and is refused there, so
                // "1.2.3" becomes "1.23".
                if (ch == "." && !hasPoint) {
                    hasPoint = true;
                    ok = true;
                    break;
                }
                [[fallthrough]];
            case UiContentType::IntegerNumber:
                ok = IsDigit(ch) || (ch == "-" && first);
                break;
        }
        if (!ok) continue;
        out += ch;
        ++count;
    }
    return out;
}

void UiInputField::OnTextInput(const std::string& utf8) {
    if (!focused_) return;
    std::string accepted = Accepted(utf8);
    if (accepted.empty()) return;
    text += accepted;
    Show();
    onValueChanged.Emit(text);
}

void UiInputField::OnKey(Key key) {
    if (!focused_) return;
    switch (key) {
        case Key::Backspace: {
            if (text.empty()) return;
            // Steps back over continuation bytes to the character's first byte, so a multi-byte
            // character goes whole and the text stays valid UTF-8.
            size_t cut = text.size() - 1;
            while (cut > 0 && IsContinuation(text[cut])) --cut;
            text.erase(cut);
            Show();
            onValueChanged.Emit(text);
            break;
        }
        case Key::Enter:
            EndEdit();
            break;
        case Key::Escape:
            // The old text is back before editing ends, so onEndEdit reports it; onValueChanged
            // fires only if something had changed.
            if (text != textAtFocus_) {
                text = textAtFocus_;
                onValueChanged.Emit(text);
            }
            EndEdit();
            break;
    }
}

std::string UiInputField::DisplayedText() const {
    if (!focused_) return text;
    double since = Time::unscaledTime - focusedAt_;
    // Even half-second intervals since focusing show the caret: at 0.3 s the count is 0 (shown),
    // at 0.7 s it is 1 (hidden). The small term keeps rounding from delaying a switch.
    bool caretShown = static_cast<int64_t>(std::floor(since / kCaretBlink + 1e-6)) % 2 == 0;
    return caretShown ? text + kCaret : text;
}

void UiInputField::Show() {
    if (UiText* shown = textComponent.Get()) {
        shown->richText = false;
        shown->text = DisplayedText();
    }
    // Needs focused_ and text already updated, so callers change those before calling Show.
    if (UiText* hint = placeholder.Get()) hint->enabled = text.empty() && !focused_;
}

}  // namespace paw
