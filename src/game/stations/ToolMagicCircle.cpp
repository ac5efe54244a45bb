// ToolMagicCircle: the line's fades, stepped on fixed steps.
#include "game/stations/ToolMagicCircle.h"

#include "engine/time/Time.h"

namespace paw::game {

void ToolMagicCircle::Initialize() {
    if (_Line) _Line->color.a = 0.0f;
    _onRun = false;
}

void ToolMagicCircle::Activated() {
    if (_onRun) return;
    _onRun = true;
    Fade(0.0f, 1.0f);
}

void ToolMagicCircle::Deactivated() {
    if (!_onRun) return;
    _onRun = false;
    Fade(1.0f, 0.0f);
}

void ToolMagicCircle::TurnOn() { Fade(0.0f, 1.0f); }

void ToolMagicCircle::TurnOff() { Fade(1.0f, 0.0f); }

void ToolMagicCircle::Fade(float start, float end) {
    if (!_Line) return;
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeLine(start, end));
}

// The first step is taken at once, so the line starts changing in the frame it is told to.
Routine ToolMagicCircle::FadeLine(float start, float end) {
    float t = 0.0f;
    while (_Line) {
        t += Time::fixedDelta;
        if (t + static_cast<float>(Time::kEpsilon) >= kFadeTime) {
            _Line->color.a = end;
            co_return;
        }
        _Line->color.a = start + (t / kFadeTime) * (end - start);
        co_await FixedStep{};
    }
}

}  // namespace paw::game
