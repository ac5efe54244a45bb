// The rising sale amount.
#include "game/shop/SalePop.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameUtilities.h"
#include "game/core/pools/ObjectPoolManager.h"

namespace paw::game {

// Plays one pop per call: Show resets text, place, clock and opacity, which the last fade left at
// zero, and OnFrame then moves and fades the object until it returns to its pool.
void SalePop::Show(double gold, Vec2 position) {
    if (TextRenderer* text = amountText.Get()) text->text = "+" + GameUtilities::ConvertGold(gold);
    start_ = position;
    elapsed_ = 0.0f;
    running_ = true;
    transform().SetPosition(position);
    SetAlpha(1.0f);
}

void SalePop::SetAlpha(float alpha) {
    if (TextRenderer* text = amountText.Get()) text->color.a = alpha;
    if (SpriteRenderer* icon = coin.Get()) icon->color.a = alpha;
}

void SalePop::OnFrame() {
    if (!running_) return;
    elapsed_ += Time::delta;
    const float t = std::min(1.0f, elapsed_ / kSeconds);
    // The rise slows towards its top: at t = 0.5 it has covered 0.75 of kRise, about 0.41 units.
    transform().SetPosition(start_ + Vec2{0.0f, kRise * (1.0f - (1.0f - t) * (1.0f - t))});
    // Fully there for the first half, then fading out.
    SetAlpha(t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f);
    if (t < 1.0f) return;
    // Cleared before the return, so a pooled pop stays idle until Show.
    running_ = false;
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(&object(), kPoolName);
}

}  // namespace paw::game
