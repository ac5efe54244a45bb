// ToolMagicCircle: a glowing line that fades in while making and out afterwards.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sched/Routine.h"
#include "game/stations/CookToolController.h"

namespace paw::game {

class ToolMagicCircle : public CookToolController {
public:
    /// Seconds of one fade.
    static constexpr float kFadeTime = 0.6f;

    Ref<SpriteRenderer> _Line;
    /// Set by Activated, cleared by Deactivated; only they look at it.
    bool _onRun = false;

    /// Line transparent, not running.
    void Initialize() override;
    /// Fades in unless already running.
    void Activated() override;
    /// Fades out only while running.
    void Deactivated() override;
    /// Fade in or out without looking at or changing the running flag (for animation events).
    void TurnOn();
    void TurnOff();

private:
    /// Replaces a fade under way, which would otherwise keep writing its own alpha.
    void Fade(float start, float end);
    Routine FadeLine(float start, float end);
    RoutineHandle fade_;
};

}  // namespace paw::game
