// The click guard and the text helpers of the screens.
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameUtilities.h"

namespace paw::game {

std::function<void()> GameUtilities::Guarded(std::function<void()> callback) {
    return [callback = std::move(callback)] {
        if (buttonHandled && buttonHandledFrame == Time::frameCount) return;
        buttonHandled = true;
        buttonHandledFrame = Time::frameCount;
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayButtonSound();
        if (callback) callback();
    };
}

void GameUtilities::AddListener(Button& button, std::function<void()> callback, const std::string&) {
    button.onClick.Clear();
    button.onClick.Subscribe(button, Guarded(std::move(callback)));
}

// The widgets fit what they show when they are laid out (a text that does not fit shrinks), so
// setting the text is all there is to do here.
void GameUtilities::SetText(UiText& widget, const std::string& text) { widget.text = text; }

void GameUtilities::SetTMPText(UiText& widget, const std::string& text) {
    widget.richText = true;
    widget.text = text;
}

}  // namespace paw::game
