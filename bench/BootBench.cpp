// Cost of booting the game core: the tables are loaded and checked, the save is read, and the
// boot runs until the game manager reports it is running (one frame for the country lookup).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/meta/MerchandiseManager.h"

namespace {

using namespace paw;
using namespace paw::game;

void BM_BootToRunning(benchmark::State& state) {
    Log::SetEcho(false);
    auto folder = std::filesystem::temp_directory_path() / "paw-bench-boot";
    std::filesystem::create_directories(folder);
    Platform::SetDataFolder(folder.string());
    Platform::SetRegion("US");
    RegisterGameComponents();
    for (auto _ : state) {
        std::filesystem::remove(folder / "data.json");
        GameManager::ResetSingleton();
        LocalDataManager::ResetSingleton();
        MerchandiseManager::ResetSingleton();
        CosmeticManager::ResetSingleton();
        TimeHelper::Reset();
        Templates::ClearCache();  // a cold start reads the templates too
        Scene scene;
        FrameLoop loop(scene);
        GameManager* gm = GameManager::Instance();
        while (gm && gm->bootState() != BootState::Running) loop.RunFrame(FrameLoop::kHeadlessFrame);
        benchmark::DoNotOptimize(gm);
    }
    GameManager::ResetSingleton();
    LocalDataManager::ResetSingleton();
    MerchandiseManager::ResetSingleton();
    CosmeticManager::ResetSingleton();
}
BENCHMARK(BM_BootToRunning)->Unit(benchmark::kMillisecond);

}  // namespace
