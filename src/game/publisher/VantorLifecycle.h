// VantorLifecycle: the SDK's place in the scene. It starts VantorMain with the deployment's
// settings, hands it the app's pause, resume and quit, and hears the game's records (screens
// closing, stages completed).
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/publisher/VantorMain.h"

namespace paw::game {

class VantorLifecycle final : public Behaviour {
public:
    /// Starts the SDK (once) and listens to the screen and stage managers.
    void Start(VantorMain::Options options);
    VantorMain* Main() { return main_.get(); }

protected:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

private:
    std::unique_ptr<VantorMain> main_;
    bool quit_ = false;
};

}  // namespace paw::game
