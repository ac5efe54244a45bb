// Paw taps: a squish routine and the tap counter.
#include "app/title/PawPress.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sched/Tween.h"

namespace paw::app {

void PawPress::OnStart() {
    if (counter) counter->text = "Tap the paw";
}

void PawPress::OnPointerClick(const PointerEventData&) {
    ++taps;
    if (counter) counter->text = fmt::format("Meow! x{}", taps);
    Log::Info(fmt::format("Paw tapped ({})", taps));
    // Ends an earlier squish still in its 0.08-second wait, which would otherwise start its return
    // in the middle of this one.
    StopAllRoutines();
    StartRoutine(Squish());
}

Routine PawPress::Squish() {
    // Clears this object's own tweens; the bob runs on the parent holder and goes on.
    Tween::KillAll(object());
    Tween::Scale(object(), Vec2{1.18f, 0.82f}, 0.08f).SetEase(Ease::OutQuad);
    co_await Seconds{0.08f};
    Tween::Scale(object(), Vec2{1.0f, 1.0f}, 0.35f).SetEase(Ease::OutBack);
}

}  // namespace paw::app
