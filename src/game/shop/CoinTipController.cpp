// CoinTipController: tip total and label, collect effect, drawing order.
#include "game/shop/CoinTipController.h"

#include "engine/core/SceneObject.h"
#include "game/core/GameUtilities.h"
#include "game/shop/PropServices.h"

namespace paw::game {

void CoinTipController::SetTipTotal(double total) {
    tipTotal = total;
    if (TextRenderer* text = tipText.Get()) text->text = GameUtilities::ConvertGold(total);
}

void CoinTipController::PlayFx() {
    ParticleEffect* fx = _CoinCollectFx.Get();
    if (!fx) return;
    PropHooks::PlaySound(AudioType::Tip);
    fx->object().SetActive(true);
    fx->Play();
}

void CoinTipController::SetShadowOverLap(const Renderer2D* surface) {
    if (!surface) return;
    if (Renderer2D* shadow = _Shadow.Get()) {
        shadow->SetSortingLayer(surface->sortingLayer());
        shadow->sortingOrder = surface->sortingOrder + 1;
    }
    if (Renderer2D* coin = _MainRender.Get()) {
        coin->SetSortingLayer(surface->sortingLayer());
        coin->sortingOrder = surface->sortingOrder + 2;
    }
}

}  // namespace paw::game
