// ManagerTestGame: a headless booted game with a recorder in place of the world around the manager.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/CountryLookup.h"
#include "game/core/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/config/StoreConfigData.h"
#include "game/core/data/CosmeticData.h"
#include "game/core/data/SaveFile.h"
#include "game/core/data/SaveJson.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/meta/MerchandiseManager.h"

namespace paw::game::test {

/// The Unix time on the simulated clock when a manager test starts.
inline constexpr int64_t kBootTime = 1'700'000'000;

/// Records what the game manager asks of the world around it, in order, and plays the running
/// stage (whether it may spawn, its customer limit) and the tip coins as a test sets them.
class RecordingServices : public GameServices {
public:
    struct Resource {
        int stage;
        ResourceFlow flow;
        std::string itemType, itemId, currency;
        double amount;
    };
    struct Earn {
        std::string currency;
        double amount;
        std::string source;
    };
    struct Reward {
        CosmeticData item;
        int chestKind;
    };

    /// Call names in order; "(dispatcher)" is slipped in before the first call made once the
    /// main-thread dispatcher sits on the game manager's object.
    std::vector<std::string> calls;
    std::vector<Resource> resources;
    std::vector<Earn> earns;
    std::vector<Earn> spends;
    std::string adPlacement, purchasedId;
    std::function<void()> adRewarded;
    std::function<void(bool)> purchaseDone;
    std::vector<Reward> rewards;
    std::vector<std::string> loadingMessages;
    /// The consent screen's answer callback, while a consent screen is up.
    std::function<void(int)> consentAnswer;
    /// Runs after each recorded call with its name.
    std::function<void(const std::string&)> onCall;

    bool canSpawn = false;
    int limitCustomer = 0;

    int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
    void Clear() {
        calls.clear();
        resources.clear();
        earns.clear();
        spends.clear();
        rewards.clear();
    }

    void SetTargetFrameRate(int fps) override { Note("SetTargetFrameRate " + std::to_string(fps)); }
    void ShowLoading() override { Note("ShowLoading"); }
    void ShowLoadingMessage(const std::string& text) override {
        loadingMessages.push_back(text);
        Note("ShowLoadingMessage");
    }
    void ShowConsent(std::function<void(int)> answered) override {
        consentAnswer = std::move(answered);
        Note("ShowConsent");
    }
    void InitAds() override { Note("InitAds"); }
    void InitAnalytics() override { Note("InitAnalytics"); }
    void LoadStage() override { Note("LoadStage"); }
    void RefreshCosmeticNotification() override { Note("RefreshCosmeticNotification"); }
    void InitPublisherSdk() override { Note("InitPublisherSdk"); }
    void InitGameAnalytics() override { Note("InitGameAnalytics"); }
    void ShowOfflineUI() override { Note("ShowOfflineUI"); }

    bool StageCanSpawn() override { return canSpawn; }
    int StageLimitCustomer() override { return limitCustomer; }
    void SpawnCustomer() override { Note("SpawnCustomer"); }
    void RefreshStageUpdate() override { Note("RefreshStageUpdate"); }

    void RefreshCurrency() override { Note("RefreshCurrency"); }
    void OpenCosmeticReward(const CosmeticData& item, int chestKind) override {
        rewards.push_back({item, chestKind});
        Note("OpenCosmeticReward");
    }
    void RefreshChestSate() override { Note("RefreshChestSate"); }
    void RefreshPiggyBank() override { Note("RefreshPiggyBank"); }
    void RefreshMoneyState() override { Note("RefreshMoneyState"); }
    void RefreshBtnPacks() override { Note("RefreshBtnPacks"); }
    void CloseAllIAPBanners() override { Note("CloseAllIAPBanners"); }
    void ShowBuffTimeText() override { Note("ShowBuffTimeText"); }
    /// The break asked for: its placement and what watching it to the end pays.
    void ShowRewardedAd(const std::string& placement, std::function<void()> rewarded) override {
        adPlacement = placement;
        adRewarded = std::move(rewarded);
        Note("ShowRewardedAd");
    }
    /// The purchase asked for: its item and the answer to give it.
    void RequestPurchase(const StoreConfigData& item, std::function<void(bool)> done) override {
        purchasedId = item.product_id;
        purchaseDone = std::move(done);
        Note("RequestPurchase");
    }

    void LogEarn(const std::string& currency, double amount, const std::string& source) override {
        earns.push_back({currency, amount, source});
        Note("LogEarn");
    }
    void LogSpend(const std::string& currency, double amount, const std::string& source) override {
        spends.push_back({currency, amount, source});
        Note("LogSpend");
    }
    void ResourceLog(int stage, ResourceFlow flow, const std::string& itemType, const std::string& itemId,
                     const std::string& currency, double amount) override {
        resources.push_back({stage, flow, itemType, itemId, currency, amount});
        Note("ResourceLog");
    }

private:
    void Note(std::string name) {
        if (!dispatcherSeen_ && DispatcherOnGameManager()) {
            dispatcherSeen_ = true;
            calls.emplace_back("(dispatcher)");
        }
        calls.push_back(std::move(name));
        if (onCall) onCall(calls.back());
    }
    static bool DispatcherOnGameManager() {
        Scene* scene = Scene::Current();
        GameManager* gm = scene ? scene->FindObjectOfType<GameManager>() : nullptr;
        return gm && gm->object().GetComponent<AsyncDispatcher>() != nullptr;
    }
    bool dispatcherSeen_ = false;
};

/// A country lookup that answers a fixed code at the next frame, as the network one does.
class FixedCountry : public CountryLookup {
public:
    explicit FixedCountry(std::string code) : code_(std::move(code)) {}
    void GetCountry(Callback callback) override {
        AtNextFrame([code = code_, callback = std::move(callback)] { callback(code); });
    }

private:
    std::string code_;
};

/// Forgets every manager singleton and the static state the managers share.
inline void ResetManagerState() {
    GameManager::ResetSingleton();
    LocalDataManager::ResetSingleton();
    GameTimerManager::ResetSingleton();
    ObjectPoolManager::ResetSingleton();
    GameAudioManager::ResetSingleton();
    AudioDevice::Install(nullptr);
    TimeHelper::Reset();
    MerchandiseManager::ResetSingleton();
    CosmeticManager::ResetSingleton();
    CountryLookup::Install(nullptr);
    Input::Reset();
    Templates::ClearCache();
}

/// Makes tests/fixtures/managers the content root for its lifetime: small manager templates and
/// prefabs of its own, and nothing of the game's content.
class ManagerFixtureContent {
public:
    ManagerFixtureContent() : root_(Content::Root()), generated_(Content::GeneratedRoot()) {
        Content::SetRoot(std::string(PAW_FIXTURES_DIR) + "/managers");
        Content::SetGeneratedRoot("");
        Templates::ClearCache();
    }
    ~ManagerFixtureContent() {
        Templates::ClearCache();
        Content::SetRoot(root_);
        Content::SetGeneratedRoot(generated_);
    }
    ManagerFixtureContent(const ManagerFixtureContent&) = delete;
    ManagerFixtureContent& operator=(const ManagerFixtureContent&) = delete;

private:
    std::string root_;
    std::string generated_;
};

class ManagerTestGame : public testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<SimulatedClock>(static_cast<double>(kBootTime));
        Clock::Install(clock);
        Random::Seed(1234);
        RegisterGameComponents();
        ResetManagerState();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("paw-managers-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Platform::SetDataFolder(folder.string());
        Platform::SetRegion("US");
        scene = std::make_unique<Scene>();
        scene->MakeCurrent();
        loop = std::make_unique<FrameLoop>(*scene);
        services = std::make_shared<RecordingServices>();
        GameManager::SetDefaultServices(services);
        // Saves are held back by game time here, so that a test's frames decide what is due.
        GameManager::SetSaveClock([] { return Time::unscaledTime; });
    }

    void TearDown() override {
        loop.reset();
        scene.reset();  // the game manager writes what it was asked to save, into `folder`
        ResetManagerState();
        GameManager::SetDefaultServices(nullptr);
        GameManager::SetSaveClock(nullptr);
        Clock::Install(nullptr);
        Platform::SetDataFolder("");
        Platform::SetRegion("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    /// Throws the running game away (its manager writes what it was asked to save) and starts a
    /// new scene with a new recorder, the clock back at boot time; for tables of boots.
    void NewGame() {
        loop.reset();
        scene.reset();
        ResetManagerState();
        clock->Set(kBootTime);
        scene = std::make_unique<Scene>();
        loop = std::make_unique<FrameLoop>(*scene);
        services = std::make_shared<RecordingServices>();
        GameManager::SetDefaultServices(services);
    }

    /// A save that boots straight through consent, on stage `stage`, last played at boot time.
    static GameData RunningSave(int stage = 1) {
        GameData g;
        g.SetConsent = 1;
        g.StageId = stage;
        g.LastTime = kBootTime;
        return g;
    }

    std::filesystem::path SavePath() const { return folder / SaveFile::kFileName; }
    void WriteSave(const GameData& g) const { WriteText(ToJson(g)); }
    void WriteText(const std::string& text) const {
        std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    /// data.json once the writes handed to the save's worker are done.
    std::optional<std::string> SaveFileText() const {
        if (GameManager* gm = GameManager::Existing()) gm->WaitForSaveWrites();
        if (!std::filesystem::exists(SavePath())) return std::nullopt;
        std::ifstream in(SavePath(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    /// The tree as data.json holds it now.
    GameData SavedTree() const {
        auto text = SaveFileText();
        EXPECT_TRUE(text.has_value()) << "no data.json";
        auto read = FromJson(text.value_or(""));
        EXPECT_TRUE(read.ok()) << read.error;
        return read.data.value_or(GameData{});
    }

    /// Creates the game manager from its template, which boots it.
    GameManager* Boot() {
        GameManager* gm = GameManager::Instance();
        EXPECT_NE(gm, nullptr);
        return gm;
    }
    /// Writes `save`, boots, and checks the boot ran through.
    GameManager* BootWith(const GameData& save) {
        WriteSave(save);
        GameManager* gm = Boot();
        if (gm) {
            EXPECT_EQ(gm->bootState(), BootState::Running);
        }
        return gm;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->RunFrame(FrameLoop::kHeadlessFrame);
    }
    void RunFor(double seconds) { loop->RunFor(seconds); }

    std::shared_ptr<SimulatedClock> clock;
    std::shared_ptr<RecordingServices> services;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<FrameLoop> loop;
    std::filesystem::path folder;
};

}  // namespace paw::game::test
