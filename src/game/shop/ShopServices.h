// ShopServices: the game manager's services as far as the shop is built: the running stage and
// its screens, and the publisher's SDK. Calls of subsystems still to come keep their defaults.
#pragma once

#include "game/core/GameServices.h"

namespace paw::game {

class ShopServices : public GameServices {
public:
    /// The screen manager's consent screen; `answered` gets the saved answer.
    void ShowConsent(std::function<void(int)> answered) override;
    void LoadStage() override;
    bool StageCanSpawn() override;
    int StageLimitCustomer() override;
    void SpawnCustomer() override;
    void RefreshStageUpdate() override;
    void RefreshCurrency() override;
    void RefreshPiggyBank() override;
    void OpenCosmeticReward(const CosmeticData& item, int chestKind) override;
    void RefreshChestSate() override;
    void RefreshMoneyState() override;
    void RefreshBtnPacks() override;
    void CloseAllIAPBanners() override;
    /// Through the ads manager; nothing without one.
    void ShowRewardedAd(const std::string& placement, std::function<void()> rewarded) override;
    /// Through the purchase manager (this build's test purchases).
    void RequestPurchase(const StoreConfigData& item, std::function<void(bool paid)> done) override;
    void ShowBuffTimeText() override;
    void ShowOfflineUI() override;
    /// The cosmetic badge.
    void RefreshCosmeticNotification() override;
    /// Starts the publisher's SDK (VantorMain) with the deployment's log and configuration hosts.
    void InitPublisherSdk() override;
    /// The publisher's resource record.
    void ResourceLog(int stage, ResourceFlow flow, const std::string& itemType, const std::string& itemId,
                     const std::string& currency, double amount) override;
};

}  // namespace paw::game
