// The interface over a busy shop: what the canvases cost on their own each frame — laying their
// trees out and emitting their graphics, and testing presses against them (the whole frame drawn
// with the interface is in RenderBench).
#include <benchmark/benchmark.h>

#include "BusyShop.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycast.h"

namespace {

using paw::bench::BusyShop;

// One frame's interface work without drawing pixels: every canvas laid out and its graphics
// emitted into a renderer that keeps nothing, then a press tested at ten points of the screen.
void BM_InterfaceLayoutAndHitTest(benchmark::State& state) {
    paw::Screen::width = 540;
    paw::Screen::height = 960;
    BusyShop shop(7, 40, true);
    if (!shop.stage) return state.SkipWithError("the stage did not start");
    shop.OpenLevelUpPopup();
    paw::NullRenderer null;
    size_t hits = 0;
    for (auto _ : state) {
        for (paw::Canvas* canvas : paw::Canvas::InDrawingOrder(shop.scene)) canvas->Draw(null);
        for (int i = 0; i < 10; ++i)
            if (paw::UiRaycast::Hit(shop.scene,
                                    {54.0f * static_cast<float>(i) + 27.0f, 96.0f * static_cast<float>(i) + 48.0f}))
                ++hits;
    }
    state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_InterfaceLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
