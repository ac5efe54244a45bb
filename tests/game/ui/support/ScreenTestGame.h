// ScreenTestGame: a booted game on the fixture stages with the screen manager and every screen
// built, and presses on the screens' buttons as a finger would make them (one a frame: the click
// guard lets a single press through per frame).
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/support/UiTestGame.h"

namespace paw::game::test {

class ScreenTestGame : public UiTestGame {
protected:
    /// A new game started on `save`, with the interface made before the stage starts, as the app
    /// makes it.
    StageController* StartWithScreens(const GameData& save) {
        StageController* stage = StartWithInterface(save);
        ui = UIManager::Existing();
        return stage;
    }

    /// A save on `stage` past the tutorial, with `products` bought at `level`.
    static GameData SaveWithProducts(int stage, const std::vector<ProductType>& products, int level) {
        GameData save = RunningSave(stage);
        save.TutorialStep = 1020;
        for (const ProductType type : products) save.CurrentStage.CurrentProducts.push_back(Product(type, 1, 1, level));
        return save;
    }

    void Press(UIButton* button) {
        ASSERT_NE(button, nullptr);
        Frames(1);
        button->OnPointerClick({});
    }
    void Press(Button* button) {
        ASSERT_NE(button, nullptr);
        Frames(1);
        button->onClick.Emit();
    }

    UIManager* ui = nullptr;
};

}  // namespace paw::game::test
