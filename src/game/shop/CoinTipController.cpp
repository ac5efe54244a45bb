// CoinTipController: tip total and label, collect effect, drawing order.
#include "game/shop/CoinTipController.h"

#include "engine/core/SceneObject.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

// Keeps a tip coin's amount and label in step, and pays that amount out on a press. SetTipTotal
// replaces the total, so a caller adding a tip passes the new sum. OnPointerDown plays the effect,
// credits and logs the gold, tells the stage and returns the coin to its pool.
void CoinTipController::SetTipTotal(double total) {
    tipTotal = total;
    if (TextRenderer* text = tipText.Get()) text->text = GameUtilities::ConvertGold(total);
}

// Credits nothing, which lets CollectCoinAt share it and leave the payment to its caller.
void CoinTipController::PlayFx() {
    ParticleEffect* fx = _CoinCollectFx.Get();
    if (!fx) return;
    GameAudioManager::Play(AudioType::Tip);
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

void CoinTipController::OnPointerDown(const PointerEventData& /*data*/) {
    GameManager* gm = GameManager::Existing();
    // Without a manager nobody could be credited, so the coin stays where it is with its gold.
    if (!gm) return;
    PlayFx();
    const double amount = tipTotal;
    gm->AddPlayerCurrency(CurrencyType::Gold, amount);
    gm->services().LogEarn("Gold", amount, "Tip Gold");
    // An empty coin is still logged and returned to the pool, but the stage hears nothing of it.
    if (amount > 0.0)
        if (StageController* stage = StageManager::Current()) stage->events.TipCollected.Emit(amount);
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
        pools->ReturnObject(&object(), Constants::COIN_POOL_NAME);
}

}  // namespace paw::game
