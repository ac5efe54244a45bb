// GameManager: owns the player's progress for the whole run. It boots the game (tables, save,
// consent, then every service and the first stage), runs the customer clock each frame, and grants
// currencies, rewards and cosmetic items. (Tip coins and add-boxes handle their own taps.)
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GameServices.h"
#include "game/core/SingletonMonoDontDestroy.h"
#include "game/core/data/GameData.h"

namespace paw::game {

class SaveFile;
class SaveFileWriter;
struct RewardData;
struct StoreConfigData;

enum class BootState { Loading, Consent, Running };

class GameManager final : public SingletonMonoDontDestroy<GameManager> {
public:
    GameManager();
    ~GameManager() override;

    /// Seconds accumulated towards the next customer spawn attempt; each stage resets it.
    float TimeToSpawnNextCustomer = 0.0f;
    /// The player's own cat in the running stage (a MainCharacter), or none.
    Ref<Behaviour> MainCharacter;

    GameData& gameData() { return gameData_; }
    const GameData& GameDataTree() const { return gameData_; }
    bool IsEditor() const { return false; }
    BootState bootState() const { return bootState_; }

    /// What the game asks of the subsystems around it; replace before the manager is created
    /// (SetDefaultServices) or at any time (SetServices).
    static void SetDefaultServices(std::shared_ptr<GameServices> services);
    void SetServices(std::shared_ptr<GameServices> services);
    GameServices& services() { return *services_; }

    // --- the save ---
    /// Reads or creates the save tree; false when the device clock is behind its LastTime.
    bool LoadGameData();
    /// Asks for the whole tree to be written: at the end of a frame, at most every kSaveInterval
    /// seconds of the wall clock, the tree is copied and handed to the save's worker thread,
    /// which serialises and writes it (FlushSave writes at once).
    void SaveGameData();
    /// Writes a requested save now and waits for the worker (pause, quit, the console, tests).
    /// Whether nothing is left unwritten (false when the last write failed).
    bool FlushSave();
    /// Puts `text` on the save notice for the rest of the run (a save that could not be put in
    /// place, for one); a trouble of a later write shows over it while it lasts.
    void KeepSaveNotice(std::string text);
    /// Waits for the writes handed to the worker, without starting one (tests, tools).
    void WaitForSaveWrites();
    /// Shortest wall time between two saves handed to the worker, in seconds.
    static constexpr double kSaveInterval = 2.0;
    /// The monotonic wall clock the save interval is counted by (seconds); tests replace it.
    static void SetSaveClock(std::function<double()> clock);
    /// The save text as the file would be written now.
    std::string SaveText() const;

    // --- currencies and rewards ---
    void AddPlayerCurrency(CurrencyType type, double amount);
    void AddPlayerReward(const std::vector<RewardData>& rewards, int multi, const std::string& resource);
    /// Gives the item its number and adds it; returns it as added.
    CosmeticData AddPlayerCosmetic(CosmeticData item);
    void ShowOfflineEarning();

    // --- the store ---
    /// Buys one item of the store: takes its key, diamonds or payment (money goes through the
    /// purchase service, the second wooden suitcase of a day through a rewarded break) and grants
    /// its rewards. A price in diamonds that is not a whole number refuses the sale. The flag has
    /// no effect.
    void BuyStoreItem(const StoreConfigData& data, bool skipShowChestInfo);

    // --- debug tools ---
    void TriggerGetGold(float amount);
    void TriggerX1000Gold();
    /// The developer panel's stage switch: a fresh stage record for `stage` (1..7), saved, loaded.
    bool ChangeStage(int stage);
    /// Settles a pending consent question (the consent screen's answer).
    void AnswerConsent(bool agreed);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

private:
    void Boot();
    /// Hands a copy of the tree to the worker.
    void StartSave();
    /// Logs what the worker's finished writes said and shows or hides the notice.
    void TakeFinishedSaves();
    void ShowSaveNotice(const std::string& text);
    void SettleConsent();
    void StartServices();
    void UpdateCustomerClock();
    void AddRevenueBuff(RewardType type, int value);
    void OpenSuitcase(size_t rateRow, int chestKind);
    /// The daily reset missed while the game was closed or asleep: the day of `LastTime` is over.
    void ResetMissedDay();
    void BuyPiggyBank(const StoreConfigData& data);
    /// Opens a suitcase with its key, or the wooden one; false when it is paid as its cost says.
    bool OpenSuitcaseItem(const StoreConfigData& data);
    /// One more wooden suitcase today, and when the next one may be opened.
    void AdvanceWoodenChest();
    void BuyWithMoney(const StoreConfigData& data);
    /// The analytics source of a store item: "Open …" for a suitcase, "Buy …" for the rest.
    static std::string StoreSource(const StoreConfigData& data);

    GameData gameData_;
    std::shared_ptr<GameServices> services_;
    std::unique_ptr<SaveFile> saveFile_;
    std::unique_ptr<SaveFileWriter> saveWriter_;
    std::optional<double> lastSaveAt_;
    /// Told once at boot, kept on the screen while no write trouble is shown.
    std::string loadNotice_;
    BootState bootState_ = BootState::Loading;
    bool consentPending_ = false;
    bool saveDirty_ = false;
};

}  // namespace paw::game
