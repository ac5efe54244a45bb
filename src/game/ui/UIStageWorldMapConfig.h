// UIStageWorldMapConfig: one node position of the world map — how far the path is drawn when the
// node is the last one reached, and where the current-position marker then stands.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace paw::game {

struct UIStageWorldMapConfig {
    int _Index = 0;
    /// The path picture's vertical fill, from the bottom, when this node is reached.
    float _FillSize = 0.0f;
    /// Where the marker stands when this node is reached.
    Ref<SceneObject> _Point;
};

}  // namespace paw::game
