// Coin turning.
#include "app/title/CoinSpin.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace paw::app {

void CoinSpin::OnFrame() {
    angle_ += Time::delta * turnsPerSecond * 2.0f * kPi;
    float width = std::fabs(std::cos(angle_ + phase));
    Vec2 s = transform().localScale();
    // The floor of 0.08 leaves a thin edge in view where the cosine nears zero; the height is
    // untouched.
    transform().SetLocalScale({std::max(0.08f, width), s.y});
}

}  // namespace paw::app
