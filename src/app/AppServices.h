// AppServices: the shop's services plus what the application itself shows: the title doubles as
// the loading screen.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shop/ShopServices.h"

namespace paw::app {

class AppServices final : public game::ShopServices {
public:
    explicit AppServices(Ref<SceneObject> title) : title_(std::move(title)) {}
    void ShowLoading() override {
        if (title_) title_->SetActive(true);
    }

private:
    Ref<SceneObject> title_;
};

}  // namespace paw::app
