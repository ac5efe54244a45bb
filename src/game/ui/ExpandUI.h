// ExpandUI: the expand screen — the running shop and the next one, what completing the shop asks
// for, its reward, and the button that moves on once every product is at its top level. The last
// shop has no next one: expanding it starts it afresh, and the screen says so.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/config/StageConfigData.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"

namespace paw {
class Button;
}

namespace paw::game {

class ExpandUI final : public BaseUI {
public:
    static constexpr const char* kLastStageText = "Last shop: expanding starts it fresh";

    Ref<UiImage> currentStageImg, nextStageImg, rewardImg;
    Ref<UiText> currentStageText, nextStageText, rewardText, requireText;
    Ref<UIButton> expandBtn, closeBtn, worldMapBtn;
    Ref<Button> bgClose;

    /// Builds the screen, hidden, under `parent`.
    static ExpandUI& Build(SceneObject& parent);
    /// Fills the screen for the running stage and shows it.
    void Show();
    /// Redraws what the stage's progress changes (the expand button).
    void Refresh();

    /// Fills the screen for `current`, followed by `next` (none: `current` is the last shop), with
    /// the products' levels adding up to `totalProductLevel`.
    void SetData(const StageConfigData& current, const std::optional<StageConfigData>& next, int totalProductLevel);
    /// "Reach Level N on all worktops": the level every product needs for the stage to complete.
    static std::string RequirementText(const StageConfigData& stage);

private:
    void Expand();
    void Close();
    void SetExpandable(int totalProductLevel);

    int completeLevel_ = 0;
    bool shownOnce_ = false;
};

}  // namespace paw::game
