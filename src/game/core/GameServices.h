// GameServices: what the game manager asks of the subsystems around it — screens, the stage,
// ads, analytics, the publisher's log and the cosmetic screens. Each call has a default
// that does nothing, so the boot order and the operations are fixed and testable before those
// subsystems exist; as each one is built it overrides its calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/Enums.h"

namespace paw::game {

struct CosmeticData;
struct StoreConfigData;

/// Direction of a resource movement in the publisher's log.
enum class ResourceFlow { Source, Sink };

class GameServices {
public:
    virtual ~GameServices() = default;

    // --- boot, in the order the game manager calls them ---
    virtual void SetTargetFrameRate(int /*fps*/) {}
    virtual void ShowLoading() {}
    /// A line on the loading screen (the clock-behind stop shows one).
    virtual void ShowLoadingMessage(const std::string& /*text*/) {}
    /// Shows the consent screen; the screen calls `answered` with 1 (agreed) or 0 (declined).
    virtual void ShowConsent(std::function<void(int)> /*answered*/) {}  // NOLINT(performance-unnecessary-value-param)
    virtual void InitAds() {}
    virtual void InitAnalytics() {}
    virtual void LoadStage() {}
    virtual void RefreshCosmeticNotification() {}
    virtual void InitPublisherSdk() {}
    virtual void InitGameAnalytics() {}
    virtual void ShowOfflineUI() {}

    /// Ends the running game (what it holds is written first), replaces the save with
    /// `saveText` (an exported save; the replaced one is kept as a backup) and boots a new game
    /// from it, once the current frame is over.
    virtual void RestartWithSave(const std::string& /*saveText*/) {}

    // --- the running stage ---
    /// Whether a stage runs and allows customers now.
    virtual bool StageCanSpawn() { return false; }
    virtual int StageLimitCustomer() { return 0; }
    virtual void SpawnCustomer() {}
    virtual void RefreshStageUpdate() {}

    // --- screens ---
    virtual void RefreshCurrency() {}
    virtual void OpenCosmeticReward(const CosmeticData& /*item*/, int /*chestKind*/) {}
    virtual void RefreshChestSate() {}
    virtual void RefreshPiggyBank() {}
    /// The store's gem widgets and packs.
    virtual void RefreshMoneyState() {}
    /// The main screen's starter and daily pack buttons.
    virtual void RefreshBtnPacks() {}
    virtual void CloseAllIAPBanners() {}
    virtual void ShowBuffTimeText() {}

    // --- ads and purchases ---
    /// A rewarded video for `placement`; `rewarded` runs once, on the main thread, when it was
    /// watched to the end (never otherwise).
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the callback
    virtual void ShowRewardedAd(const std::string& /*placement*/, std::function<void()> /*rewarded*/) {}
    /// Asks the purchase service to sell `item` for money; `done(true)` once when it was paid,
    /// `done(false)` when it was not. Without a service nothing is sold and `done` is not called.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the callback
    virtual void RequestPurchase(const StoreConfigData& /*item*/, std::function<void(bool paid)> /*done*/) {}

    // --- analytics ---
    virtual void LogEarn(const std::string& /*currency*/, double /*amount*/, const std::string& /*source*/) {}
    virtual void LogSpend(const std::string& /*currency*/, double /*amount*/, const std::string& /*source*/) {}
    virtual void ResourceLog(int /*stage*/, ResourceFlow /*flow*/, const std::string& /*itemType*/,
                             const std::string& /*itemId*/, const std::string& /*currency*/, double /*amount*/) {}
};

}  // namespace paw::game
