// LocalAppOpenAds: the app-open ad service of a build without an ad network. It starts, and every
// load answers that no ad came, so returning to the game shows nothing.
#pragma once

#include "game/services/AdProviders.h"

namespace paw::game {

class LocalAppOpenAds final : public AppOpenAdProvider {
public:
    std::string Name() const override { return "Local"; }
    void Start(std::function<void()> started) override {
        if (started) started();
    }
    void Load(const std::string& /*adUnitId*/, AppOpenAdEvents /*events*/,
              std::function<void(bool, const std::string&)> loaded) override {
        if (loaded) loaded(false, "no ad network in this build");
    }
    bool CanShow() const override { return false; }
    void Show() override {}
    void Destroy() override {}
};

}  // namespace paw::game
