// The game manager: boot, save, per-frame clock and taps, debug tools.
#include "game/core/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/SaveFile.h"
#include "game/core/data/SaveFileWriter.h"
#include "game/core/data/SaveJson.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/meta/MerchandiseManager.h"
#include "game/ui/SaveNotice.h"

namespace paw::game {

namespace {
std::shared_ptr<GameServices>& DefaultServices() {
    static std::shared_ptr<GameServices> services;
    return services;
}

// Read every frame while a save waits: the coarse clock (a few milliseconds of grain, plenty for
// the save limit) costs a fraction of the precise one.
double SteadySeconds() {
#ifdef CLOCK_MONOTONIC_COARSE
    if (timespec ts{}; clock_gettime(CLOCK_MONOTONIC_COARSE, &ts) == 0)
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::function<double()>& SaveClock() {
    static std::function<double()> clock = SteadySeconds;
    return clock;
}
}  // namespace

GameManager::GameManager() : services_(DefaultServices() ? DefaultServices() : std::make_shared<GameServices>()) {}

GameManager::~GameManager() = default;

void GameManager::SetSaveClock(std::function<double()> clock) {
    SaveClock() = clock ? std::move(clock) : std::function<double()>(SteadySeconds);
}

void GameManager::SetDefaultServices(std::shared_ptr<GameServices> services) {
    DefaultServices() = std::move(services);
}

void GameManager::SetServices(std::shared_ptr<GameServices> services) {
    services_ = services ? std::move(services) : std::make_shared<GameServices>();
}

// --- boot -----------------------------------------------------------------------------------------

void GameManager::OnCreate() {
    KnowInstance();  // what the boot brings up reaches this manager through Existing()
    Boot();
}

void GameManager::Boot() {
    services_->SetTargetFrameRate(70);
    services_->ShowLoading();
    LocalDataManager* data = LocalDataManager::Instance();
    if (!data || !data->LoadGameConfigData()) {
        // Broken tables would fail later in ways far from their cause; stop here, saying so.
        std::string cause = !data ? std::string("no table manager (Managers/LocalDataManager.json)")
                            : data->LastErrors().empty() ? std::string("see the log")
                                                         : data->LastErrors().front();
        if (data && data->LastErrors().size() > 1)
            cause += fmt::format(" (and {} more)", data->LastErrors().size() - 1);
        Log::Error("The game data could not be loaded: " + cause + "; the game stops at the loading screen");
        services_->ShowLoadingMessage("The game data could not be loaded: " + cause);
        return;
    }
    if (!LoadGameData()) {
        std::string line =
            fmt::format("The device clock ({}) is behind the last save ({}); set the clock right and start again",
                        Clock::UnixNow(), gameData_.LastTime);
        Log::Error(line);
        services_->ShowLoadingMessage("The device clock is behind the last save. Please set the clock and restart.");
        return;
    }
    ResetMissedDay();
    SettleConsent();
}

void GameManager::SettleConsent() {
    // Who is asked is GameUtilities::SettleConsent's rule; the boot waits in the consent state
    // until it goes on, or until the consent screen's answer (AnswerConsent).
    bootState_ = BootState::Consent;
    consentPending_ = true;
    Ref<GameManager> self(this);
    GameUtilities::SettleConsent(
        gameData_.SetConsent,
        [self] {
            GameManager* gm = self.Get();
            if (!gm || !gm->consentPending_) return;
            gm->services_->ShowConsent([self](int answer) {
                if (GameManager* m = self.Get()) m->AnswerConsent(answer == 1);
            });
        },
        [self] {
            GameManager* gm = self.Get();
            if (!gm || !gm->consentPending_) return;
            gm->consentPending_ = false;
            gm->StartServices();
        });
}

void GameManager::AnswerConsent(bool agreed) {
    gameData_.SetConsent = agreed ? 1 : 0;
    SaveGameData();
    if (consentPending_) {
        consentPending_ = false;
        StartServices();
    }
}

void GameManager::StartServices() {
    services_->InitAds();
    services_->InitAnalytics();
    if (MerchandiseManager* merchandise = MerchandiseManager::Instance()) merchandise->LoadMerchandiseAttributes();
    if (CosmeticManager* cosmetics = CosmeticManager::Instance()) cosmetics->LoadCosmeticAttributes();
    services_->LoadStage();
    services_->RefreshCosmeticNotification();
    AsyncDispatcher::CreateInstance(object());
    services_->InitPublisherSdk();
    services_->InitGameAnalytics();
    bootState_ = BootState::Running;
    ShowOfflineEarning();
}

// --- the save ---------------------------------------------------------------------------------------

bool GameManager::LoadGameData() {
    saveWriter_.reset();  // a second load (tests) finishes the writes of the first
    saveFile_ = std::make_unique<SaveFile>(Platform::DataFolder());
    SaveFile::LoadResult loaded = saveFile_->Load();
    gameData_ = std::move(loaded.data);
    if (loaded.newerKeptAside) {
        loadNotice_ = loaded.source == SaveFile::Source::Fresh
                          ? "A save from a newer version of the game is kept aside; this one starts a new game."
                          : "A save from a newer version of the game is kept aside; this one plays an older save.";
        ShowSaveNotice(loadNotice_);
    }
    if (Clock::UnixNow() < gameData_.LastTime) return false;
    saveWriter_ = std::make_unique<SaveFileWriter>(*saveFile_);
    // A folder that cannot be written is tried at once: the failed write puts its cause on screen.
    if (!saveFile_->FolderLooksWritable()) saveDirty_ = true;
    return true;
}

std::string GameManager::SaveText() const { return ToJson(gameData_); }

void GameManager::SaveGameData() {
    // Several saves in one frame (a sale pays, tips, refreshes) cost one copy of the tree: it is
    // handed to the worker at the end of a frame, or at once by FlushSave.
    if (saveWriter_) saveDirty_ = true;  // without a save read at boot, nothing may be written over it
}

void GameManager::StartSave() {
    // A copy of the tree costs well under a microsecond; serialising it (tens) is the worker's.
    saveWriter_->Submit(gameData_, Clock::UnixNow());
    saveDirty_ = false;
    lastSaveAt_ = SaveClock()();
}

bool GameManager::FlushSave() {
    if (!saveWriter_) return false;
    if (saveDirty_) StartSave();
    bool ok = saveWriter_->Wait();
    TakeFinishedSaves();
    return ok;
}

void GameManager::WaitForSaveWrites() {
    if (!saveWriter_) return;
    saveWriter_->Wait();
    TakeFinishedSaves();
}

void GameManager::TakeFinishedSaves() {
    SaveFileWriter::Finished finished = saveWriter_->TakeFinished();
    for (auto& [level, line] : finished.log) Log::Write(level, line);
    if (!finished.any) return;
    // A failed write is tried again after the interval, with the tree as it is by then.
    if (!finished.ok) saveDirty_ = true;
    ShowSaveNotice(finished.ok ? loadNotice_ : SaveFile::TroubleText(finished.trouble));
}

void GameManager::KeepSaveNotice(std::string text) {
    loadNotice_ = std::move(text);
    ShowSaveNotice(loadNotice_);
}

void GameManager::ShowSaveNotice(const std::string& text) {
    if (Scene* scene = Scene::Current()) SaveNotice::Show(*scene, text);
}

// --- lifecycle --------------------------------------------------------------------------------------

void GameManager::OnFrame() {
    if (bootState_ == BootState::Running) {
        UpdateCustomerClock();
    }
}

void GameManager::OnLateFrame() {
    if (!saveWriter_) return;
    TakeFinishedSaves();
    if (!saveDirty_) return;
    // Counted by the wall clock: a game running faster than real time saves no more often.
    // A clock that went back makes the save due.
    double now = SaveClock()();
    if (lastSaveAt_ && now >= *lastSaveAt_ && now - *lastSaveAt_ < kSaveInterval) return;
    StartSave();
}

void GameManager::OnAppPause(bool paused) {
    if (paused) {
        FlushSave();                            // what was asked to be saved, before the app sleeps
        gameData_.LastTime = Clock::UnixNow();  // in memory only: the file keeps the saved tree
    } else if (bootState_ == BootState::Running) {
        ResetMissedDay();
        ShowOfflineEarning();
    }
}

void GameManager::ResetMissedDay() {
    // The timer resets the day at midnight only while the game runs; a game closed or asleep
    // over midnight catches up here.
    if (GameTimerManager::EndOfLocalDay(gameData_.LastTime) >= Clock::UnixNow()) return;
    GameTimerManager::ResetDay(gameData_);
    SaveGameData();
    if (GameTimerManager* timers = GameTimerManager::Existing()) timers->DayWasReset();
}

void GameManager::OnAppQuit() { FlushSave(); }

void GameManager::OnDestroy() {
    FlushSave();
    saveWriter_.reset();
}

void GameManager::UpdateCustomerClock() {
    if (!services_->StageCanSpawn()) return;
    TimeToSpawnNextCustomer += Time::delta;
    // The engine's slack for summed frame times: 70 frames of 1/70 s make the full second.
    if (TimeToSpawnNextCustomer + Time::kEpsilon >= Constants::TIME_SPAWN_CUSTOMER &&
        services_->StageLimitCustomer() > 0) {
        services_->SpawnCustomer();
        TimeToSpawnNextCustomer = 0.0f;
    }
}

void GameManager::ShowOfflineEarning() {
    if (gameData_.StageId < 2) return;
    if (Clock::UnixNow() - gameData_.LastTime > Constants::MIN_CHECK_OFFLINE - 1) services_->ShowOfflineUI();
}

// --- debug tools ------------------------------------------------------------------------------------

void GameManager::TriggerGetGold(float amount) {
    gameData_.CurrentStage.Gold = std::min(static_cast<double>(amount), 1000.0);
    services_->RefreshCurrency();
    services_->RefreshStageUpdate();
}

void GameManager::TriggerX1000Gold() {
    gameData_.CurrentStage.Gold *= 1000.0;
    services_->RefreshCurrency();
    services_->RefreshStageUpdate();
}

bool GameManager::ChangeStage(int stage) {
    if (stage < 1 || stage > 7) return false;
    gameData_.StageId = stage;
    gameData_.CurrentStage = StageData{};
    SaveGameData();
    services_->LoadStage();
    return true;
}

}  // namespace paw::game
