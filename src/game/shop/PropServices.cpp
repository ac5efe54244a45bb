// PropServices: coin collection and box opening for the game manager's taps.
#include "game/shop/PropServices.h"

#include "engine/core/SceneObject.h"
#include "game/shop/AddBoxController.h"
#include "game/shop/CoinTipController.h"

namespace paw::game {

double CollectCoinAt(SceneObject& coin) {
    CoinTipController* tip = coin.GetComponent<CoinTipController>();
    if (!tip) return 0.0;
    tip->PlayFx();
    return tip->TipTotal();
}

void OpenAddBoxAt(SceneObject& box) {
    if (AddBoxController* controller = box.GetComponent<AddBoxController>()) controller->OnExcute();
}

}  // namespace paw::game
