// Cost of building scene content from templates: parsing a template, and instantiating a
// character-sized tree (about twenty objects with renderers, colliders and references).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/time/FrameLoop.h"

namespace {

using namespace paw;

// A figure: body, head, four limbs, a carried item, a label and a few effect points.
std::string FigureJson() {
    std::string parts;
    const char* names[] = {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR", "Tail", "Hat"};
    for (int i = 0; i < 8; ++i) {
        // The comma goes before every part but the first, so the list has no trailing comma, which
        // JSON does not allow. The Label piece below brings its own leading comma.
        if (i) parts += ",";
        parts +=
            std::string(R"({"name":")") + names[i] + R"(","position":[0.1,)" + std::to_string(i * 0.1) +
            R"(],"components":[{"type":"SpriteRenderer","sprite":"cat","sortingOrder":)" + std::to_string(i) +
            R"(}],"children":[{"name":"Shade","components":[{"type":"ShapeRenderer","shape":"Ellipse","size":[0.2,0.1]}]}]})";
    }
    return R"({"name":"Figure","tag":"Customer","components":[{"type":"CircleCollider2D","radius":0.4}],"children":[)" +
           parts +
           R"(,{"name":"Label","components":[{"type":"TextRenderer","text":"12","fontSize":0.3}]},)"
           R"({"name":"Carry","position":[0,0.5],"components":[{"type":"BoxCollider2D","size":[0.3,0.3]}]}]})";
}

void BM_TemplateParse(benchmark::State& state) {
    RegisterEngineComponents();
    const std::string json = FigureJson();
    for (auto _ : state) {
        auto result = Templates::FromJson(json, "bench/Figure.json");
        benchmark::DoNotOptimize(result.ptr);
    }
}
BENCHMARK(BM_TemplateParse);

void BM_TemplateInstantiate(benchmark::State& state) {
    RegisterEngineComponents();
    // Parsed once, outside the timed loop, so only instantiation and teardown are measured.
    auto tmpl = Templates::FromJson(FigureJson(), "bench/Figure.json");
    if (!tmpl) {
        state.SkipWithError(tmpl.error.c_str());
        return;
    }
    Scene scene;
    FrameLoop loop(scene);
    for (auto _ : state) {
        SceneObject* made = Instantiate(*tmpl, nullptr, &scene);
        // Teardown is timed along with the build. No frame runs in this loop, so the flush is
        // called by hand to keep destroyed trees from gathering over the iterations.
        scene.Destroy(made);
        scene.FlushDestroys();
    }
    // Items are objects, not trees. The figure has 1 root, 8 parts, 8 shades, a Label and a Carry,
    // 19 in all, so 1000 iterations make 19000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tmpl->ObjectCount()));
}
BENCHMARK(BM_TemplateInstantiate);

}  // namespace
