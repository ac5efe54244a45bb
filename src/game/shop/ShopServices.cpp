// The shop's services.
#include "game/shop/ShopServices.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "game/core/DeploySettings.h"
#include "game/core/GameManager.h"
#include "game/core/config/StoreConfigData.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/publisher/VantorGameLog.h"
#include "game/publisher/VantorLifecycle.h"
#include "game/services/AdsManager.h"
#include "game/services/PurchaseManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/GDPRUI.h"
#include "game/ui/UIManager.h"

namespace paw::game {

// Passes the game's requests on to the stage, the screens, the ads, the purchases and the
// publisher SDK. Targets are looked up at the moment of the call, and a missing one makes the
// request do nothing or answer false or 0, in some cases with a log line. Callbacks are therefore
// not certain to run, and callers must not depend on them to continue.
void ShopServices::ShowConsent(std::function<void(int)> answered) {
    UIManager* ui = UIManager::Existing();
    GDPRUI* screen = ui ? ui->gdprUI.Get() : nullptr;
    if (!screen) {
        Log::Warning("No consent screen to ask on: the boot waits for the answer (AnswerConsent)");
        return;
    }
    screen->SetData([answered = std::move(answered)] {
        // The screen's callback carries no answer, so the choice is read from the game data when
        // it runs; without a manager it counts as 0.
        const GameManager* gm = GameManager::Existing();
        if (answered) answered(gm ? gm->GameDataTree().SetConsent : 0);
    });
}

void ShopServices::LoadStage() {
    if (StageManager* manager = StageManager::Instance()) manager->LoadStage();
}

bool ShopServices::StageCanSpawn() {
    StageController* stage = StageManager::Current();
    return stage && stage->CanSpawn();
}

// With no stage the limit is 0, which agrees with StageCanSpawn answering false.
int ShopServices::StageLimitCustomer() {
    StageController* stage = StageManager::Current();
    return stage ? stage->LimitCustomer() : 0;
}

// Checks neither StageCanSpawn nor StageLimitCustomer itself; a caller that wants those limits
// kept asks them first.
void ShopServices::SpawnCustomer() {
    if (StageController* stage = StageManager::Current()) stage->SpawnCharacter(CharacterType::Customer);
}

void ShopServices::RefreshStageUpdate() {
    if (StageController* stage = StageManager::Current()) stage->RefreshStageUpdate();
}

// Like the other screen refreshes here, this is dropped and not queued when no UIManager exists.
void ShopServices::RefreshCurrency() {
    if (UIManager* ui = UIManager::Existing()) ui->RefreshCurrency();
}

void ShopServices::ShowBuffTimeText() {
    if (UIManager* ui = UIManager::Existing()) ui->ShowBuffTimeText();
}

void ShopServices::RefreshPiggyBank() {
    if (UIManager* ui = UIManager::Existing()) ui->RefreshPiggyBank();
}

void ShopServices::OpenCosmeticReward(const CosmeticData& item, int chestKind) {
    if (UIManager* ui = UIManager::Existing()) ui->OpenCosmeticReward(item, chestKind);
}

void ShopServices::RefreshChestSate() {
    if (UIManager* ui = UIManager::Existing()) ui->RefreshChestSate();
}

void ShopServices::RefreshMoneyState() {
    if (UIManager* ui = UIManager::Existing()) ui->RefreshMoneyState();
}

void ShopServices::RefreshBtnPacks() {
    if (UIManager* ui = UIManager::Existing()) ui->RefreshBtnPacks();
}

void ShopServices::CloseAllIAPBanners() {
    if (UIManager* ui = UIManager::Existing()) ui->CloseAllIAPBanners();
}

void ShopServices::ShowRewardedAd(const std::string& placement, std::function<void()> rewarded) {
    AdsManager* ads = AdsManager::Existing();
    // The reward callback is discarded here, so no reward is granted without an ad.
    if (!ads) {
        Log::Info("No ads manager: the " + placement + " break is not shown");
        return;
    }
    // The callback is moved into the lambda because the ad may finish long after this call has
    // returned.
    ads->ShowRewardVideo(placement, placement, [rewarded = std::move(rewarded)] {
        // A service may report on a thread of its own: the reward is granted on the main thread.
        AsyncDispatcher::Dispatcher(rewarded);
    });
}

void ShopServices::RequestPurchase(const StoreConfigData& item, std::function<void(bool)> done) {
    PurchaseManager* purchases = PurchaseManager::Ensure();
    // Here `done` is not called at all, not even with false.
    if (!purchases) return;
    // A cost of 4.99 becomes "$4.99"; an empty cost stays empty, so that no bare "$" is passed on.
    std::string price = item.cost_value.empty() ? std::string() : "$" + item.cost_value;
    purchases->Buy({item.product_id, item.name, price}, std::move(done));
}

void ShopServices::ShowOfflineUI() {
    if (UIManager* ui = UIManager::Existing()) ui->ShowOfflineUI();
}

void ShopServices::RefreshCosmeticNotification() {
    if (UIManager* ui = UIManager::Existing()) ui->RefreshCosmeticNoti();
}

void ShopServices::InitPublisherSdk() {
    Scene* scene = Scene::Current();
    // An SDK that is already running is left alone, so repeated calls do not create a second
    // "VantorMain" object.
    if (!scene || VantorMain::Current()) return;
    // The deployment settings are read once, when the SDK starts.
    const DeploySettings deploy = DeploySettings::Current();
    VantorMain::Options options;
    options.dataFolder = Platform::DataFolder();
    options.logHost = deploy.logHost;
    options.configHost = deploy.configHost;
    options.gameId = deploy.gameId;
    scene->CreateObject("VantorMain")->AddComponent<VantorLifecycle>()->Start(std::move(options));
}

void ShopServices::ResourceLog(int stage, ResourceFlow flow, const std::string& itemType, const std::string& itemId,
                               const std::string& currency, double amount) {
    // Any flow other than Source is logged as "Sink". The cast drops the fraction: 12.9 is logged
    // as 12.
    VantorGameLog::Resource(stage, flow == ResourceFlow::Source ? "Source" : "Sink", itemType, itemId, currency,
                            static_cast<int64_t>(amount));
}

}  // namespace paw::game
