// The console's probe canvas.
#include "app/console/ProbeCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace paw::app {

namespace {
// Builds a canvas with a hidden panel and a button whose click shows that panel, and returns the
// paths of both. Box makes each coloured rectangle and Label covers it with centred text. The
// paths are joined from this root name and the names given to Box, so the two must stay in step: a
// later call finds the panel by its path and resets it without building again.
constexpr const char* kRoot = "ConsoleProbe";
constexpr int kOnTop = 1000;

SceneObject* Box(Scene& scene, const char* name, SceneObject* parent, Vec2 anchor, Vec2 size, Color color) {
    SceneObject* o = scene.CreateObject(name, parent);
    auto* rect = o->AddComponent<UiRect>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    o->AddComponent<UiImage>()->color = color;
    return o;
}

void Label(Scene& scene, SceneObject* parent, const char* name, const char* text) {
    SceneObject* o = scene.CreateObject(name, parent);
    o->AddComponent<UiRect>()->Stretch();
    auto* t = o->AddComponent<UiText>();
    t->text = text;
    t->fontSize = 64.0f;
    t->align = TextAlign::Center;
    t->verticalAlign = UiVerticalAlign::Middle;
    t->color = Color::Black();
}
}  // namespace

ProbeCanvas BuildProbeCanvas(Scene& scene) {
    ProbeCanvas paths{std::string(kRoot) + "/Open", std::string(kRoot) + "/Panel"};
    // The panel stands for the whole canvas: if it is found, everything else is taken to exist
    // too.
    if (SceneObject* panel = scene.FindPath(paths.panel)) {
        panel->SetActive(false);
        return paths;
    }
    SceneObject* root = scene.CreateObject(kRoot);
    root->AddComponent<Canvas>()->sortOrder = kOnTop;
    root->AddComponent<UiRect>();

    SceneObject* panel = Box(scene, "Panel", root, {0.5f, 0.7f}, {640, 320}, Color::Hex(0xFFF3D6));
    Label(scene, panel, "Message", "Opened");
    panel->SetActive(false);

    SceneObject* open = Box(scene, "Open", root, {0.5f, 0.25f}, {420, 160}, Color::Hex(0x8FD18B));
    Label(scene, open, "Label", "Open");
    auto* button = open->AddComponent<Button>();
    // The handler keeps a Ref and tests it on each click, so a click after the panel is gone still
    // logs but touches nothing.
    Ref<SceneObject> shown(panel);
    button->onClick.Subscribe(*button, [shown] {
        if (SceneObject* p = shown.Get()) p->SetActive(true);
        Log::Info("Probe panel opened");
    });
    return paths;
}

}  // namespace paw::app
