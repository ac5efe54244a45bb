// The game manager: boot, save, per-frame clock and taps, debug tools.
#include "game/core/GameManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/SaveFile.h"
#include "game/core/data/SaveJson.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/meta/MerchandiseManager.h"

namespace paw::game {

namespace {
std::shared_ptr<GameServices>& DefaultServices() {
    static std::shared_ptr<GameServices> services;
    return services;
}
}  // namespace

GameManager::GameManager() : services_(DefaultServices() ? DefaultServices() : std::make_shared<GameServices>()) {}

GameManager::~GameManager() = default;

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
    saveFile_ = std::make_unique<SaveFile>(Platform::DataFolder());
    SaveFile::LoadResult loaded = saveFile_->Load();
    gameData_ = std::move(loaded.data);
    return Clock::UnixNow() >= gameData_.LastTime;
}

std::string GameManager::SaveText() const { return ToJson(gameData_); }

void GameManager::SaveGameData() {
    // Several saves in one frame (a sale pays, tips, refreshes) cost one serialisation: the tree
    // is written out at the end of the frame, or at once by FlushSave.
    if (saveFile_) saveDirty_ = true;  // without a save read at boot, nothing may be written over it
}

void GameManager::CaptureSave() {
    if (!saveFile_ || !saveDirty_) return;
    saveFile_->Request(ToJson(gameData_));
    saveDirty_ = false;
}

bool GameManager::FlushSave() {
    CaptureSave();
    if (!saveFile_) return false;
    return !saveFile_->HasPending() || saveFile_->Flush();  // nothing waiting is nothing lost
}

// --- lifecycle --------------------------------------------------------------------------------------

void GameManager::OnFrame() {
    if (bootState_ == BootState::Running) {
        UpdateCustomerClock();
    }
}

void GameManager::OnLateFrame() {
    CaptureSave();
    if (saveFile_) saveFile_->FlushIfDue(Time::unscaledTime);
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

void GameManager::OnDestroy() { FlushSave(); }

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
