// SettingUI: the settings screen — sound effects and music on or off, how gold amounts are
// written (the game's letters, scientific or engineering), reduced motion, and the game's
// version. Every change is saved at once. The save itself can be copied to the clipboard as text
// and pasted back (here or on another device), which replaces the progress after a confirmation.
#pragma once

#include <array>
#include <string>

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
    Ref<UIButton> copySaveBtn, pasteSaveBtn;
    /// What the last copy or paste did ("Save copied", why a paste was refused).
    Ref<UiText> txtSaveStatus;
    /// The question before a pasted save replaces the progress, and its answers.
    Ref<SceneObject> pasteConfirm;
    Ref<UIButton> pasteReplaceBtn, pasteCancelBtn;

    static SettingUI& Build(SceneObject& parent);

    /// Shows the screen with the saved settings.
    void Show();
    /// Writes gold in `notation` from now on: saved, and every gold text on show redrawn.
    void SetNotation(GoldNotation notation);
    /// Puts the running game's save on the clipboard as an export text.
    void CopySave();
    /// Reads the clipboard; a save the game can load is offered for replacing the progress.
    void PasteSave();
    /// Replaces the progress with the pasted save and restarts the game on it.
    void ConfirmPaste();
    void CancelPaste();

protected:
    /// Each opening shows the settings as saved.
    void OnEnable() override;

private:
    void Refresh();
    void ShowNotation(GoldNotation notation);
    void Close();
    void BuildSaveRow(SceneObject& panel, float y);
    void BuildPasteConfirm(SceneObject& root);
    void ShowSaveStatus(const std::string& text);
    static void RedrawGold();

    /// The clipboard's text while its question is open.
    std::string pastedText_;
};

}  // namespace paw::game
