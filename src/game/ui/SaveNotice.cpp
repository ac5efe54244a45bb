// SaveNotice: the on-screen line about save trouble.
#include "game/ui/SaveNotice.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/ui/AdjustCanvas.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
constexpr int kOverEverything = 950;
// Build names the label with this, and Show and Shown find it again by the same name, so no
// pointer to it is kept between calls.
constexpr const char* kTextName = "Text";
// Dark and nearly opaque: the words stay readable over any shop behind them.
constexpr Color kStripColor = Color::Hex(0x5A1E1E, 0.92f);
}  // namespace

SceneObject& SaveNotice::Build(Scene& scene) {
    SceneObject* root = scene.CreateObject(kRootName);
    root->AddComponent<UiRect>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortOrder = kOverEverything;
    canvas->overCover = true;  // the loading screen too: a save can fail before the stage shows
    root->AddComponent<AdjustCanvas>();
    SceneObject& strip = UiFactory::Node(*root, "Strip", {{0.5f, 1.0f}, {0.0f, -250.0f}, {1000.0f, 96.0f}});
    // Neither the strip nor its text is a raycast target, so presses reach whatever lies
    // underneath.
    UiFactory::Solid(strip, kStripColor).raycastTarget = false;
    // The label is 40 units narrower and 12 lower than the strip, which leaves margins of 20 at
    // the sides and 6 above and below.
    UiText& text = UiFactory::Label(strip, kTextName, "", 34.0f, {{0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 84.0f}},
                                    TextAlign::Center, UiColors::Light);
    text.raycastTarget = false;
    return *root;
}

void SaveNotice::Show(Scene& scene, const std::string& text) {
    // The notice is looked up in the given scene on every call, so each scene gets its own on
    // first need.
    SceneObject* root = scene.FindPath(kRootName);
    if (!root) {
        // Hiding a notice that was never made must not create one.
        if (text.empty()) return;
        root = &Build(scene);
    }
    if (SceneObject* label = root->FindInChildren(kTextName, true))
        if (auto* shown = label->GetComponent<UiText>()) shown->text = text;
    // An empty text has also been written to the label by now, so no old message stays behind.
    root->SetActive(!text.empty());
}

std::string SaveNotice::Shown(Scene& scene) {
    SceneObject* root = scene.FindPath(kRootName);
    // A notice not yet made and a hidden one give the same empty answer.
    if (!root || !root->activeSelf()) return {};
    SceneObject* label = root->FindInChildren(kTextName, true);
    auto* shown = label ? label->GetComponent<UiText>() : nullptr;
    return shown ? shown->text : std::string();
}

}  // namespace paw::game
