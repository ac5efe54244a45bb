// GameManager: owns the player's progress for the whole run. It boots the game (tables, save,
// consent, then every service and the first stage), runs the customer clock each frame, and grants
// currencies, rewards and cosmetic items. (Tip coins and add-boxes handle their own taps.)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GameServices.h"
#include "game/core/SingletonMonoDontDestroy.h"
#include "game/core/data/GameData.h"

namespace paw::game {

class SaveFile;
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
    /// Asks for the whole tree to be written: serialised at the end of the frame, written to disk
    /// at most every couple of seconds (FlushSave writes at once).
    void SaveGameData();
    /// Writes a requested save now (pause, quit, tests).
    void FlushSave();
    /// The save text as the file would be written now.
    std::string SaveText() const;

    // --- currencies and rewards ---
    void AddPlayerCurrency(CurrencyType type, double amount);
    void AddPlayerReward(const std::vector<RewardData>& rewards, int multi, const std::string& resource);
    /// Gives the item its number and adds it; returns it as added.
    CosmeticData AddPlayerCosmetic(CosmeticData item);
    void ShowOfflineEarning();

    // --- debug tools ---
    /// Buys one item of the store. This build sells the piggy bank; other items are refused with a
    /// log line. The flag has no effect.
    void BuyStoreItem(const StoreConfigData& data, bool skipShowChestInfo);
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
    void CaptureSave();
    void SettleConsent();
    void StartServices();
    void UpdateCustomerClock();
    void AddRevenueBuff(RewardType type, int value);
    void OpenSuitcase(size_t rateRow, int chestKind);

    GameData gameData_;
    std::shared_ptr<GameServices> services_;
    std::unique_ptr<SaveFile> saveFile_;
    BootState bootState_ = BootState::Loading;
    bool consentPending_ = false;
    bool saveDirty_ = false;
};

}  // namespace paw::game
