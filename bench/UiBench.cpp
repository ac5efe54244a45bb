// A screen's worth of UI per frame: a canvas of 60 widgets (20 texts, 30 images, 10 buttons on
// images of their own) walked and drawn into the null renderer, then hit-tested at 10 points.
// Texts are kept as they are (their layouts are reused) or all changed every frame, by a
// character (each is laid out again).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace paw::bench {
namespace {

struct UiScreen {
    Scene scene;
    Canvas* canvas = nullptr;
    std::vector<UiText*> texts;

    UiScreen() {
        SceneObject* root = scene.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<UiRect>();
        // Ten rows down the screen: each a panel image with an icon and a badge, a title and a
        // detail text, and a button.
        for (int row = 0; row < 10; ++row) {
            const float y = 800.0f - static_cast<float>(row) * 170.0f;
            SceneObject* panel = Place(root, fmt::format("Row{}", row), {0, y}, {1000, 150});
            panel->AddComponent<UiImage>()->sprite = "panel";
            Place(panel, "Icon", {-420, 0}, {120, 120})->AddComponent<UiImage>()->sprite = "icon";
            Place(panel, "Badge", {-360, 40}, {40, 40})->AddComponent<UiImage>();
            texts.push_back(Text(Place(panel, "Title", {-50, 30}, {500, 60}), "Row title"));
            texts.push_back(Text(Place(panel, "Detail", {-50, -30}, {500, 60}), "Some <color=red>rich</color> detail"));
            SceneObject* button = Place(panel, "Buy", {380, 0}, {200, 100});
            button->AddComponent<UiImage>()->sprite = "button";
            button->AddComponent<Button>();
        }
    }

    static SceneObject* Place(SceneObject* parent, const std::string& name, Vec2 at, Vec2 size) {
        SceneObject* o = parent->scene()->CreateObject(name, parent);
        auto* r = o->AddComponent<UiRect>();
        r->anchoredPosition = at;
        r->sizeDelta = size;
        return o;
    }
    static UiText* Text(SceneObject* o, const std::string& text) {
        auto* t = o->AddComponent<UiText>();
        t->text = text;
        t->fontSize = 36;
        return t;
    }
};

void BM_UiFrame(benchmark::State& state) {
    const bool changingTexts = state.range(0) != 0;
    Screen::width = 1080;
    Screen::height = 1920;
    UiScreen ui;
    NullRenderer renderer({1080, 1920});
    // A diagonal across the screen, over rows, icons, buttons and gaps.
    std::vector<Vec2> points(10);
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = {108.0f * static_cast<float>(i) + 54.0f, 190.0f * static_cast<float>(i) + 95.0f};
    std::vector<std::string> originals;
    for (UiText* t : ui.texts) originals.push_back(t->text);
    int frame = 0;
    size_t hits = 0;
    for (auto _ : state) {
        if (changingTexts)
            for (size_t i = 0; i < ui.texts.size(); ++i) ui.texts[i]->text = originals[i] + (frame % 2 ? "!" : "?");
        renderer.Begin({});
        ui.canvas->Draw(renderer);
        for (Vec2 p : points) hits += UiRaycast::Hit(ui.scene, p) != nullptr;
        benchmark::DoNotOptimize(hits);
        ++frame;
    }
    state.counters["draws"] = static_cast<double>(renderer.draws());
    state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiFrame)->ArgName("changing_texts")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paw::bench
