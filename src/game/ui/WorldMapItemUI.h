// WorldMapItemUI: one stage node of the world map — the stage's badge (lit once reached), its name
// and the bubble of a reached stage. A press asks for the stage's popup, reached or not.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class WorldMapItemUI final : public Behaviour {
public:
    /// Nodes are drawn at a fixed size; the badge keeps its proportions inside it.
    static constexpr float kSize = 190.0f;

    Ref<UiImage> image;
    Ref<UiText> nameText;
    Ref<SceneObject> bubble;
    Ref<UIButton> button;
    int stageId = 0;
    bool reached = false;
    std::function<void(int)> action;

    /// A node object as the template builds it: the badge, "Bubble" and "NameText".
    static SceneObject& BuildNode(SceneObject& parent, const std::string& name);
    /// The node's item, made from its children the first time.
    static WorldMapItemUI& Wrap(SceneObject& node, std::function<void(int)> onPressed);

    void SetData(int stage, bool isReached, const std::string& stageName);
};

}  // namespace paw::game
