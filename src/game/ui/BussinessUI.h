// BussinessUI: a stage's popup from the world map — its badge and name and the products it sells,
// four to a row.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"

namespace paw {
class Button;
}

namespace paw::game {

class BussinessUI final : public BaseUI {
public:
    static constexpr int kPerRow = 4;
    static constexpr float kEntryWidth = 190.0f;
    static constexpr float kEntryHeight = 240.0f;

    Ref<UiImage> stageImg;
    Ref<UiText> stageNameText;
    Ref<SceneObject> container;
    Ref<UIButton> closeBtn;
    Ref<Button> bgClose;
    int stageId = 0;

    /// Builds the screen, hidden, under `parent`.
    static BussinessUI& Build(SceneObject& parent);
    /// Shows the stage's popup; nothing happens for a stage without a table.
    void Show(int stage);

private:
    /// The container's entry at `index`, made from the entry template when missing.
    SceneObject& Entry(size_t index);
    void Close();
};

}  // namespace paw::game
