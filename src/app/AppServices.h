// AppServices: the shop's services plus what the application itself shows: the title doubles as
// the loading screen.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shop/ShopServices.h"

namespace paw::app {

class AppServices final : public game::ShopServices {
public:
    /// `stage`: the boot's stage becomes this one, with a fresh stage record (`--stage`).
    AppServices(Ref<SceneObject> title, std::optional<int> stage) : title_(std::move(title)), stage_(stage) {}
    void ShowLoading() override {
        if (title_) title_->SetActive(true);
    }
    void LoadStage() override;

private:
    /// Every stage, once open, hides the loading screen.
    void HideLoadingWhenStagesOpen();

    Ref<SceneObject> title_;
    std::optional<int> stage_;
    bool watchingStages_ = false;
};

}  // namespace paw::app
