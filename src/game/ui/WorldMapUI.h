// WorldMapUI: the world map — the stages of the running stage's map as nodes along a path, the
// path drawn up to the last stage reached and a marker standing there. A node's press opens the
// stage's popup.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "game/core/config/WorldMapConfig.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIStageWorldMapConfig.h"

namespace paw::game {

class WorldMapUI final : public BaseUI {
public:
    /// The map's size in reference units; node positions are taken from its centre.
    static constexpr float kMapWidth = 1080.0f;
    static constexpr float kMapHeight = 1920.0f;
    /// The map's node positions, bottom first: where the world map table puts its nodes and the
    /// map's path picture passes.
    static constexpr std::array<Vec2, 7> kNodeSpots = {
        {{0, -780}, {-240, -520}, {240, -260}, {-230, 0}, {230, 260}, {-210, 520}, {20, 770}}};

    Ref<UiImage> fillImg;
    Ref<SceneObject> marker;
    Ref<SceneObject> container;
    Ref<UIButton> backBtn;
    std::vector<UIStageWorldMapConfig> stageConfigs;

    /// Builds the screen, hidden, under `parent`.
    static WorldMapUI& Build(SceneObject& parent);
    /// Shows the map of the running stage.
    void Show();
    /// Lays out `map`'s nodes with the stages up to `currentStage` reached.
    void SetData(const WorldMapConfig& map, int currentStage);
    /// The path's fill that reaches a node at height `y`.
    static float FillAt(float y) { return (y + kMapHeight / 2.0f) / kMapHeight; }

private:
    /// The container's node at `index`, made from the node template when missing.
    SceneObject& Node(size_t index);
};

}  // namespace paw::game
