// CheatUI: the developer panel — jump to a stage, set or multiply the stage's gold, hide the main
// screen for a clean look at the shop. Shown by the main screen's cheat button (developer mode),
// or by every second press of its hidden trigger while the window is hidden.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/ui/BaseUI.h"

namespace paw::game {

class CheatUI final : public BaseUI {
public:
    static constexpr const char* kInvalidText = "Input not valid";
    static constexpr int kFirstStage = 1;
    static constexpr int kLastStage = 7;
    /// The gold "Add gold" asks for when the gold field holds no number.
    static constexpr float kDefaultGold = 10.0f;

    /// What Confirm does with the two fields: the gold wins over the stage.
    struct ConfirmAction {
        enum class Kind { Invalid, SetGold, ChangeStage } kind = Kind::Invalid;
        double gold = 0.0;
        int stage = 0;
    };

    /// The fields' texts (the stage number and the gold) and what shows them.
    std::string input;
    std::string inputGold;
    Ref<UiText> inputText, inputGoldText, message;
    Ref<SceneObject> _CheatWindow;
    Ref<SceneObject> _MainUI;
    int touchrequestcount = 0;

    /// Builds the screen, hidden, under `parent`.
    static CheatUI& Build(SceneObject& parent);
    /// Shows the window with the message cleared and the running stage in the stage field.
    void Show();
    /// The hidden trigger: every second press while the window is hidden shows it.
    void TriggerPress();

    /// Confirm's reading of the fields: a stage from 1 to 7, a gold above 0.
    static ConfirmAction ReadConfirm(const std::string& stageText, const std::string& goldText);
    void Confirm();
    /// Moves to the stage field's stage (ignored unless 1 to 7) and hides the window.
    void ChangeStage();
    /// The stage's gold set to the gold field's number (10 when it holds none).
    void AddGold();
    void X1000Gold();
    void ToggleMainUI();
    void Close();

    void SetInput(std::string text);
    void SetInputGold(std::string text);

private:
    void StepStage(int by);
};

}  // namespace paw::game
