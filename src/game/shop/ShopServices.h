// ShopServices: the game manager's services as far as the shop is built: taps on tip coins and
// add-boxes reach the props. Calls of subsystems still to come keep their defaults.
#pragma once

#include "game/core/GameServices.h"

namespace paw::game {

class ShopServices : public GameServices {
public:
    double CollectCoin(SceneObject& coin) override;
    void OpenAddBox(SceneObject& box) override;
};

}  // namespace paw::game
