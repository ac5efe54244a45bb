// A stage node of the world map.
#include "game/ui/WorldMapItemUI.h"

#include "engine/core/SceneObject.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Builds a stage node's objects and later turns them into a working item. The node is made with
// blank texts and no stage; Wrap finds its parts by component and child name, so "NameText" and
// "Bubble" must match in both places, and SetData then fills in the stage. A node can be wrapped
// and filled again for another stage.
SceneObject& WorldMapItemUI::BuildNode(SceneObject& parent, const std::string& name) {
    SceneObject& node = UiFactory::Node(parent, name, {{0.5f, 0.5f}, {0, 0}, {kSize, kSize}, Vec2{0.5f, 0.5f}});
    UiFactory::Image(node, "").preserveAspect = true;
    auto* press = node.AddComponent<UIButton>();
    press->isSpriteSwap = false;
    SceneObject& ribbon = UiFactory::Node(node, "Ribbon", {{0.5f, 0.0f}, {0, -34}, {340, 64}, Vec2{0.5f, 0.5f}});
    UiFactory::Image(ribbon, "ui/ribbon").raycastTarget = false;
    UiFactory::Label(node, "NameText", "", 34, {{0.5f, 0.0f}, {0, -32}, {320, 52}, Vec2{0.5f, 0.5f}}, TextAlign::Center,
                     UiColors::Light);
    UiFactory::Picture(node, "Bubble", "ui/map_bubble", {{1.0f, 1.0f}, {-10, -10}, {84, 76}, Vec2{0.5f, 0.5f}});
    return node;
}

WorldMapItemUI& WorldMapItemUI::Wrap(SceneObject& node, std::function<void(int)> onPressed) {
    WorldMapItemUI* item = node.GetComponent<WorldMapItemUI>();
    // The listener is added on the first wrap only. Wrapping the node again just replaces the
    // action, so one press never runs several of them.
    if (!item) {
        item = node.AddComponent<WorldMapItemUI>();
        item->image = Ref<UiImage>(node.GetComponent<UiImage>());
        if (SceneObject* text = node.FindChild("NameText")) item->nameText = Ref<UiText>(text->GetComponent<UiText>());
        item->bubble = Ref<SceneObject>(node.FindChild("Bubble"));
        item->button = Ref<UIButton>(node.GetComponent<UIButton>());
        Ref<WorldMapItemUI> self(item);
        if (UIButton* press = item->button.Get())
            press->AddListener(GameUtilities::Guarded([self] {
                if (!self) return;
                if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
                // The stage is read at the moment of the press, so a reused node reports the stage
                // it shows now.
                if (self->action) self->action(self->stageId);
            }));
    }
    item->action = std::move(onPressed);
    return *item;
}

void WorldMapItemUI::SetData(int stage, bool isReached, const std::string& stageName) {
    stageId = stage;
    reached = isReached;
    if (SceneObject* b = bubble.Get()) b->SetActive(isReached);
    const LocalDataManager* tables = LocalDataManager::Existing();
    const SpriteDataAssets* pictures = tables ? tables->SpriteDataAssets() : nullptr;
    // The second argument is the inverse of `isReached`: a reached stage passes false. Without the
    // tables the picture name is empty.
    const std::string badge = pictures ? pictures->GetStageIconById(stage, !isReached) : std::string();
    if (UiImage* i = image.Get()) i->sprite = badge;
    if (UIButton* press = button.Get()) press->normalSprite = badge;  // a release redraws this picture
    if (UiText* t = nameText.Get()) t->text = stageName;
}

}  // namespace paw::game
