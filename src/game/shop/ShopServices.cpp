// The shop's services.
#include "game/shop/ShopServices.h"

#include "game/shop/PropServices.h"

namespace paw::game {

double ShopServices::CollectCoin(SceneObject& coin) { return CollectCoinAt(coin); }

void ShopServices::OpenAddBox(SceneObject& box) { OpenAddBoxAt(box); }

}  // namespace paw::game
