// CoinTipController: the tip coin left on the counter — the gold it holds, its label, its collect
// effect and its drawing order against the counter.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextRenderer.h"

namespace paw::game {

/// Pooled ("Coin"). Further tips at the same slot add to the coin already lying there, so the
/// label always shows what a tap will pay.
class CoinTipController final : public Behaviour, public PointerHandler {
public:
    double tipTotal = 0.0;
    Ref<TextRenderer> tipText;
    Ref<Renderer2D> _MainRender;
    Ref<Renderer2D> _Shadow;
    /// Belongs to the tip point, not the coin: it stays behind when the coin goes back to its pool.
    Ref<ParticleEffect> _CoinCollectFx;

    double TipTotal() const { return tipTotal; }
    /// Stores the total and shows it as short gold text.
    void SetTipTotal(double total);

    void SetCoinFx(ParticleEffect* fx) { _CoinCollectFx = fx; }
    /// The tip sound and the collect effect; nothing without an effect.
    void PlayFx();
    /// The shadow just above `surface` (order + 1), the coin above its shadow (order + 2).
    void SetShadowOverLap(const Renderer2D* surface);
    /// A press collects the coin: its effect, the gold credited and reported, the coin back in
    /// its pool.
    void OnPointerDown(const PointerEventData& data) override;
};

}  // namespace paw::game
