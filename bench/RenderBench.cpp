// Drawing a busy stage in the offscreen renderer (the one screenshots use): the median and the
// 99th percentile of one frame's render, at the window's size and at 1080x1920, and at the
// window's size with the interface over it (the main screen and a product popup open).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BusyShop.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/sdl/Offscreen.h"

namespace {

using paw::bench::BusyShop;

void BM_RenderBusyStage(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool withInterface = state.range(2) != 0;
    std::string error;
    auto renderer = paw::MakeOffscreenRenderer(width, height, error);
    if (!renderer) return state.SkipWithError(error.c_str());
    paw::Screen::width = width;
    paw::Screen::height = height;
    BusyShop shop(7, 40, withInterface);
    if (!shop.stage) return state.SkipWithError("the stage did not start");
    if (withInterface) shop.OpenLevelUpPopup();
    // The first frames load every picture and text; they are not what a running game pays.
    for (int i = 0; i < 10; ++i) paw::RenderSystem::Render(shop.scene, *renderer);

    std::vector<double> ms;
    for (auto _ : state) {
        shop.loop->RunFrame(paw::FrameLoop::kHeadlessFrame);
        auto start = std::chrono::steady_clock::now();
        paw::RenderSystem::Render(shop.scene, *renderer);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["behaviours"] = static_cast<double>(shop.scene.BehaviourCount());
}
BENCHMARK(BM_RenderBusyStage)
    ->ArgNames({"w", "h", "interface"})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 1})
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

}  // namespace
