// UiTestGame: a booted fixture stage with the interface over it, and ways to press its widgets
// as a player would (through the pointer, at the widget's place on the screen).
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/shop/support/StageTestGame.h"
#include "game/ui/CameraManager.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UIManager.h"

namespace paw::game::test {

class UiTestGame : public StageTestGame {
protected:
    void SetUp() override {
        StageTestGame::SetUp();
        UIManager::ResetSingleton();
        Input::Reset();
        TutorialGate::SetTutorialRuns(true);  // the screens' side of the tutorial's steps
    }
    void TearDown() override {
        TutorialGate::SetTutorialRuns(false);
        Input::Reset();
        StageTestGame::TearDown();
        UIManager::ResetSingleton();
    }

    /// A new game whose interface is made before the boot, as the app does.
    StageController* StartWithInterface(const GameData& save) {
        NewStageGame();
        UIManager::ResetSingleton();
        Input::Reset();
        SceneObject* camera = scene->CreateObject("Main Camera");
        camera->AddComponent<Camera>();
        camera->AddComponent<CameraManager>();
        scene->CreateObject("UIManager")->AddComponent<UIManager>();
        return StartQuietStage(save);
    }

    static UIManager& Ui() { return *UIManager::Existing(); }

    /// The centre of a widget on the screen.
    static Vec2 CentreOf(const SceneObject& widget) {
        Rect r = widget.GetComponent<UiRect>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    /// A press and release on the widget, dispatched in the next frame.
    void Click(const SceneObject& widget) {
        Input::QueueTap(CentreOf(widget));
        Frames(1);
    }
};

}  // namespace paw::game::test
