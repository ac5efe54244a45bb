// SponsoredBreakUI: the full-screen break this build shows where a rewarded video would play. It
// says plainly that it stands in for a video, counts down, and reports whether the countdown ran
// out (the reward is earned) or the player closed it first (no reward).
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class SponsoredBreakUI final : public Behaviour {
public:
    static constexpr float kSeconds = 5.0f;
    /// Over the screens, the tutorial and the flying currency; under the consent screen.
    static constexpr int kSortOrder = 25;

    Ref<Canvas> canvas;
    Ref<UiText> countdownText;
    Ref<UIButton> closeBtn;

    /// Shows the break; `finished(true)` when its countdown ran out, `finished(false)` when it was
    /// closed before.
    void Begin(std::function<void(bool earned)> finished);
    /// Ends it early, as the close button does.
    void CloseEarly();
    bool IsShowing() const { return showing_; }
    float SecondsLeft() const { return showing_ ? left_ : 0.0f; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Build();
    void Finish(bool earned);
    void ShowCountdown();

    bool showing_ = false;
    float left_ = 0.0f;
    std::function<void(bool)> finished_;
};

}  // namespace paw::game
