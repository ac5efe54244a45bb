// The stage's start-up, its fixed-step offer check and its end.
#include "game/shop/StageController.h"

#include "engine/core/Log.h"
#include "engine/sched/Tween.h"
#include "engine/time/Clock.h"
#include "game/audio/GameAudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/Employee.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/ui/CameraManager.h"
#include "game/ui/FitScreenBackGround.h"
#include "game/ui/ProductCanvas.h"

namespace paw::game {

// The start-up does not empty the task queues again, so this is where they begin empty.
void StageController::OnCreate() { dispatch_.Clear(); }

void StageController::OnStart() {
    if (started_) return;
    started_ = true;
    StartStage();
}

// The stage number is read first because the staff model, the table and the music depend on it;
// without a game manager stage 1 runs. Base limits and speeds come before the shop upgrades, since
// setting them afterwards would overwrite whatever the upgrades change.
void StageController::StartStage() {
    GameManager* gm = GameManager::Instance();
    GameData* data = gm ? &gm->gameData() : nullptr;
    stageId_ = data ? data->StageId : 1;
    staffModel_ = StaffModel::ForStage(stageId_);

    // 1. Lists and the customer clock.
    roster_.Clear();
    orderList.clear();
    products_.ResetTotalLevel();
    if (gm) gm->TimeToSpawnNextCustomer = 0.0f;

    // 2. Limits (limitCustomer keeps the template's value).
    roster_.SetLimit(CharacterType::Employee, 1);
    // The main character fills this one chef's place, just as it fills the one waiter's place in a
    // small shop.
    roster_.SetLimit(CharacterType::Chef, staffModel_.HasKitchen() ? 1 : 0);
    roster_.SetLimit(CharacterType::Casher, staffModel_.HasKitchen() ? 1 : 0);

    // 3. Speeds.
    const float customers =
        GameUtilities::MerchandiseValue(MerchandiseType::IncreaseCustomerSpeed) * Constants::CUSTOMER_FACTOR;
    roster_.SetSpeed(CharacterType::Customer, customers);
    auto cosmetic = [](CosmeticAttribute a) {
        return GameUtilities::CosmeticAttributeValue(a) * Constants::SPEED_FACTOR;
    };
    roster_.SetSpeed(CharacterType::MainCharacter, cosmetic(CosmeticAttribute::MainCharacterMoveSpeed));
    roster_.SetSpeed(CharacterType::Employee, cosmetic(CosmeticAttribute::EmployeeMoveSpeed));
    roster_.SetSpeed(CharacterType::Chef, cosmetic(CosmeticAttribute::ChefMoveSpeed));
    roster_.SetSpeed(CharacterType::Casher, cosmetic(CosmeticAttribute::CasherMoveSpeed));

    // 4. The stage table.
    if (LocalDataManager* tables = LocalDataManager::Instance()) {
        // Without a readable table the start-up logs the error and carries on with the stageConfig
        // it already has.
        if (auto config = tables->LoadStageConfig(stageId_))
            stageConfig = std::move(*config);
        else
            Log::Error("Stage " + std::to_string(stageId_) + " has no readable stage table");
    }

    // 5–7. Music, products, shop upgrades.
    GameAudioManager::Play(GameUtilities::GetBackgroundMusic(stageId_));
    LoadStageData(false);
    LoadStageUpgradeAttributes();

    // 8. The interface, the background and the camera's limits.
    events.Loaded.Emit(stageId_);
    // Sent after the products are loaded, because the total level was reset at the top of this
    // method.
    events.ProgressChanged.Emit(products_.TotalLevel(), stageConfig.completeLevel);
    if (gm) gm->services().RefreshCurrency();
    RefreshStageUpdate();
    if (FitScreenBackGround* bg = _FittingBG.Get()) bg->DoFitScreen();
    // If either edge is missing, the camera keeps its current limits.
    if (topEdge && bottomEdge)
        if (CameraManager* cam = CameraManager::Instance())
            cam->SetEdgePoint(topEdge->transform().position(), bottomEdge->transform().position());

    // 9. The walkways, then the staff two seconds later.
    StartRoutine(CheckMapping([this] {
        // Set before the delay, so for two seconds the mapping counts as done while spawning is
        // still off.
        mappingDone_ = true;
        Tween::Delay(*this, kStaffStartDelay, [this] { StartStaff(); });
    }));
}

// The main character comes first so that it has its place before the limit is reached. It counts
// among the waiters or the chefs, hence the minus one: a small shop with a waiter limit of 3 gets
// two more waiters, and its chef limit of 0 gives -1, so that loop does not run.
void StageController::StartStaff() {
    canSpawn = true;
    SpawnCharacter(CharacterType::MainCharacter);
    for (int i = 0; i < LimitEmployee() - 1; ++i) SpawnCharacter(CharacterType::Employee);
    for (int i = 0; i < LimitChef() - 1; ++i) SpawnCharacter(CharacterType::Chef);
    for (int i = 0; i < LimitCasher(); ++i) SpawnCharacter(CharacterType::Casher);

    GameManager* gm = GameManager::Instance();
    // Sent even without a game manager, with 0 diamonds; the tutorial check below needs the save
    // and is skipped then.
    events.Opened.Emit(stageId_, gm ? gm->gameData().Diamond : 0);
    if (!gm) return;
    const GameData& data = gm->gameData();

    // Gives the cue when the saved step's condition already holds as the staff start. The level
    // comparisons are exact: at step 1012 a total of 6 gives no cue.
    bool trigger = false;
    switch (data.TutorialStep) {
        case 1005:
            trigger = !productLabels.empty() && productLabels.front().productCanvas &&
                      productLabels.front().productCanvas->CanUpgrade;
            break;
        case 1007:
            trigger = data.CurrentStage.Gold >= 5.0;
            break;
        case 1010:
            trigger = products_.TotalLevel() == stageConfig.completeLevel;
            break;
        case 1012:
            trigger = products_.TotalLevel() == 5;
            break;
        case 1014:
        case 1018:
            trigger = true;
            break;
        default:
            break;
    }
    if (trigger) events.TutorialCue.Emit(0.0f);
}

void StageController::OnFixedStep() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const GameData& data = gm->gameData();
    if (data.TutorialStep < 1014) return;
    // With a show time of 1000 and a cooldown of 60, the offer is due from 1060. The show time is
    // not changed here, so the event repeats at each fixed step until a listener moves it on.
    if (Clock::UnixNow() - Constants::INSTANT_COOLDOWN < data.InstantGoldShowTime) return;
    events.InstantOfferDue.Emit();
}

void StageController::OnDestroy() {
    // Quitting is tested before the pool manager is asked for, so shutdown does not reach for the
    // pools. Otherwise pooled objects go back before the lists that refer to them are emptied.
    if (!ObjectPoolManager::IsQuitting())
        if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnAllObjects();
    customerEnterPoint.clear();
    customerExitPoint.clear();
    employeePoints.clear();
    chefPoints.clear();
    casherPoints.clear();
    _RestPoint.clear();
    _RestPointCasher.clear();
    customerSlots.clear();
    additionSlots.clear();
    productSlots.clear();
    deliverySlots.clear();
    productLabels.clear();
    roster_.Clear();
    orderList.clear();
    deliveryList.clear();
    dispatch_.Clear();
}

// The running stage drops its promotion even when there is no save to update. Both times get the
// same clock reading, and the record is saved at once.
void StageController::ResetPromote() {
    products_.SetOutstanding(ProductType::None);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    GameData& data = gm->gameData();
    int64_t now = Clock::UnixNow();
    data.PromoteProduct = ProductType::None;
    data.PromoteTime = now;
    data.PromoteTimeCooldown = now;
    gm->SaveGameData();
}

}  // namespace paw::game
