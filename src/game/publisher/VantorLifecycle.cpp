// The SDK in the scene.
#include "game/publisher/VantorLifecycle.h"

#include "engine/core/SceneObject.h"
#include "game/publisher/VantorGameLog.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/UIManager.h"

namespace paw::game {

// Owns the one VantorMain and passes the app's events to it. Start creates and initialises it,
// then subscribes to whichever managers exist at that moment; pause and resume map to Stop and
// Continue, and quitting and destruction share a single Quit.
void VantorLifecycle::Start(VantorMain::Options options) {
    if (main_) return;
    main_ = std::make_unique<VantorMain>(std::move(options));
    main_->Init();
    if (UIManager* ui = UIManager::Existing())
        ui->ScreenSessionEnded.Subscribe(object(), [](const ScreenSession& session) {
            VantorGameLog::ScreenSession(session.StageId, session.seconds, session.mode);
        });
    if (StageManager* stages = StageManager::Existing())
        stages->StageCompleted.Subscribe(
            object(), [](int stageId, int playSeconds) { VantorGameLog::StagePassed(stageId, playSeconds); });
}

void VantorLifecycle::OnAppPause(bool paused) {
    if (!main_) return;
    if (paused)
        main_->Stop();
    else
        main_->Continue();
}

void VantorLifecycle::OnAppQuit() {
    if (!main_ || quit_) return;
    quit_ = true;
    main_->Quit();
}

void VantorLifecycle::OnDestroy() {
    // Quit must come before the reset, since VantorMain's destructor saves nothing; quit_ makes
    // this a no-op after an app quit.
    OnAppQuit();
    main_.reset();
}

}  // namespace paw::game
