// CoinAction: the pop's rise and the object's removal.
#include "game/shop/CoinAction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace paw::game {

void CoinAction::Action() {
    _OriginPosition = transform().position();
    _Dir = {0.0f, 1.0f};
    _TimeCount = 0.0f;
    _OnRun = true;
    if (object().childCount() > 1) object().child(1)->SetActive(false);
}

void CoinAction::OnFrame() {
    if (!_OnRun) return;
    _TimeCount += Time::delta;
    bool done = _TimeCount + static_cast<float>(Time::kEpsilon) >= _TimeMax;
    // The last frame usually overshoots _TimeMax; past the quarter turn the sine would bring the
    // coin back down, so the rise is held at its top instead.
    float phase = _TimeMax > 0.0f ? std::min(_TimeCount / _TimeMax, 1.0f) : 1.0f;
    if (done) phase = 1.0f;
    _Dir.y = _MaxY * std::sin(static_cast<float>(std::numbers::pi) * 0.5f * phase);
    transform().SetPosition(_OriginPosition + _Dir);
    if (done) {
        _OnRun = false;
        Invoke("Destroy", kDestroyDelay, [this] {
            if (Scene* s = scene()) s->Destroy(&object());
        });
    }
}

}  // namespace paw::game
