// SettingUI: the settings screen — sound effects and music on or off, how gold amounts are
// written (the game's letters, scientific or engineering), reduced motion, and the game's
// version. Every change is saved at once.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/core/GameSettings.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"

namespace paw {
class Button;
}

namespace paw::game {

class ToggleController;

class SettingUI final : public BaseUI {
public:
    /// The amount the notation buttons show in their own notation.
    static constexpr double kNotationSample = 12345678.0;

    Ref<ToggleController> soundToggle, musicToggle, motionToggle;
    /// Letters, scientific, engineering: the order of GoldNotation.
    std::array<Ref<UIButton>, 3> notationBtns;
    Ref<UIButton> closeBtn;
    Ref<Button> bgClose;
    Ref<UiText> txtVersion;

    static SettingUI& Build(SceneObject& parent);

    /// Shows the screen with the saved settings.
    void Show();
    /// Writes gold in `notation` from now on: saved, and every gold text on show redrawn.
    void SetNotation(GoldNotation notation);

protected:
    /// Each opening shows the settings as saved.
    void OnEnable() override;

private:
    void Refresh();
    void ShowNotation(GoldNotation notation);
    void Close();
    static void RedrawGold();
};

}  // namespace paw::game
