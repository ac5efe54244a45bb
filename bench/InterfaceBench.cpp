// The interface over a busy shop: a whole frame drawn offscreen with the main screen and a
// product popup shown, and what the canvases cost on their own each frame — laying their trees
// out and testing a press against them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BusyShop.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycast.h"
#include "game/ui/ProductUIManager.h"
#include "platform/sdl/Offscreen.h"

namespace {

using paw::bench::BusyShop;

// The busy shop with its level-up popup open beside the first product.
void OpenPopup(BusyShop& shop) {
    auto* ui = paw::game::UIManager::Existing();
    const auto& products = paw::game::GameManager::Instance()->gameData().CurrentStage.CurrentProducts;
    if (ui && ui->productUI && !products.empty()) ui->productUI->ShowUpgradeProductUI({-1.0f, 0.5f}, products.front());
    shop.loop->RunFrame(paw::FrameLoop::kHeadlessFrame);
}

void BM_RenderBusyStageWithScreens(benchmark::State& state) {
    std::string error;
    auto renderer = paw::MakeOffscreenRenderer(540, 960, error);
    if (!renderer) return state.SkipWithError(error.c_str());
    paw::Screen::width = 540;
    paw::Screen::height = 960;
    BusyShop shop(7, 40, true);
    if (!shop.stage) return state.SkipWithError("the stage did not start");
    OpenPopup(shop);
    for (int i = 0; i < 10; ++i) paw::RenderSystem::Render(shop.scene, *renderer);
    std::vector<double> ms;
    for (auto _ : state) {
        shop.loop->RunFrame(paw::FrameLoop::kHeadlessFrame);
        auto start = std::chrono::steady_clock::now();
        paw::RenderSystem::Render(shop.scene, *renderer);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}
BENCHMARK(BM_RenderBusyStageWithScreens)->Iterations(300)->Unit(benchmark::kMillisecond);

// One frame's interface work without drawing pixels: every canvas laid out and its graphics
// emitted into a renderer that keeps nothing, then a press tested at ten points of the screen.
void BM_InterfaceLayoutAndHitTest(benchmark::State& state) {
    paw::Screen::width = 540;
    paw::Screen::height = 960;
    BusyShop shop(7, 40, true);
    if (!shop.stage) return state.SkipWithError("the stage did not start");
    OpenPopup(shop);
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
