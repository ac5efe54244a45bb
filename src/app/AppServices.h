// AppServices: the shop's services plus what the application itself shows: the title doubles as
// the loading screen, and a boot that stops says why on it. Analytics events go to a JSON-lines
// file in the data folder and to memory for the console.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shop/ShopServices.h"

namespace paw::app {

class AppServices final : public game::ShopServices {
public:
    /// `stage`: the boot's stage becomes this one, with a fresh stage record (`--stage`).
    /// `stopped`: hears the message of a boot that stops at the loading screen.
    /// `restart`: ends this game and boots one from the given save text.
    AppServices(Ref<SceneObject> title, std::optional<int> stage, std::function<void(const std::string&)> stopped,
                std::function<void(const std::string&)> restart = nullptr)
        : title_(std::move(title)), stage_(stage), stopped_(std::move(stopped)), restart_(std::move(restart)) {}
    void ShowLoading() override {
        if (title_) title_->SetActive(true);
    }
    void ShowLoadingMessage(const std::string& text) override;
    void InitAds() override;
    void InitAnalytics() override;
    void LoadStage() override;
    void LogEarn(const std::string& currency, double amount, const std::string& source) override;
    void LogSpend(const std::string& currency, double amount, const std::string& source) override;
    void RestartWithSave(const std::string& saveText) override {
        if (restart_) restart_(saveText);
    }

private:
    /// Every stage, once open, hides the loading screen.
    void HideLoadingWhenStagesOpen();

    Ref<SceneObject> title_;
    std::optional<int> stage_;
    bool watchingStages_ = false;
    std::function<void(const std::string&)> stopped_;
    std::function<void(const std::string&)> restart_;
};

}  // namespace paw::app
