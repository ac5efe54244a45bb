// Products: unlocking, levelling up, the extra production places that stars open through
// add-boxes, and promotions.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/sched/Tween.h"
#include "engine/time/Clock.h"
#include "game/characters/Employee.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/AddBoxController.h"
#include "game/shop/StageController.h"
#include "game/ui/PopCurrency.h"
#include "game/ui/ProductCanvas.h"
#include "game/ui/ProductUIManager.h"
#include "game/ui/UIManager.h"

namespace paw::game {

namespace {

// How long a pooled effect stays out before PlayPoolEffect hands it back. An effect that plays
// longer would be cut off.
constexpr float kEffectSeconds = 2.0f;

// Returns a pointer into the config's own list, valid only while that list is unchanged, or null
// when the stage has no such product.
const StageProductConfigData* Row(const StageConfigData& config, ProductType type) {
    for (const auto& row : config.products)
        if (row.product == type) return &row;
    return nullptr;
}

// Without a game manager the balance reads as 0, so anything with a price above zero counts as too
// dear.
double Gold() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->gameData().CurrentStage.Gold : 0.0;
}

}  // namespace

// Takes a box from the pool, places it and hands it `onOpen`. If no box or controller can be had,
// it returns quietly and the callback is dropped, so whatever the caller left to the opening does
// not happen.
void StageController::PlaceAddBox(Vec2 position, bool withCharacter, std::function<void(Vec2)> onOpen) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    SceneObject* box = pools ? pools->GetObjectFromPool("AddBox") : nullptr;
    auto* controller = box ? box->GetComponent<AddBoxController>() : nullptr;
    if (!controller) return;
    box->transform().SetPosition(position);
    // The name sets boxes for production places apart from those that hold a figure.
    if (!withCharacter) box->SetName("AddSlotBox");
    controller->SetData(withCharacter, std::move(onOpen));
    // Emitted last, so listeners receive a box that already has its position and callback.
    events.AddBoxPlaced.Emit(box);
}

void StageController::PlayBoxSmoke(Vec2 position) { PlayPoolEffect("BoxSmoke", position); }

// Shows an effect from the named pool and returns it after kEffectSeconds. The pool is looked up
// first, so an unknown name means no effect.
void StageController::PlayPoolEffect(const std::string& poolName, Vec2 position) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    if (!pools || !pools->FindPool(poolName)) return;
    SceneObject* effect = pools->GetObjectFromPool(poolName);
    if (!effect) return;
    effect->transform().SetPosition(position);
    effect->SetName(poolName);
    Ref<SceneObject> ref(effect);
    // The delay outlives this call, so the name is captured by value and the effect through a Ref.
    // The pool manager is fetched again because it too may be gone by then.
    Tween::Delay(*this, kEffectSeconds, [ref, poolName] {
        if (ref)
            if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(ref.Get(), poolName);
    });
}

// Setting isOpen is what lets GetEmptyProductSlot hand the place out and ProductWorktop count it;
// the table is only its visible side.
void StageController::OpenPlace(ProductSlot& slot) {
    slot.isOpen = true;
    if (slot.table) slot.table->SetActive(true);
}

// Wakes at most one maker, the first in roster order who is both Idle and free, since one newly
// opened place can use only one.
void StageController::WakeIdleWorker() {
    for (auto& e : roster_.Staff(staffModel_.Maker()))
        if (e && e->CharacterState == CharacterState::Idle && e->IsFree()) {
            CharacterAction(e.Get());
            return;
        }
}

// The purchase itself is done by UnlockWith. The callback given here runs when the box on the
// first place is opened, not when the gold is paid, because until then a maker would find no open
// place for this product.
void StageController::UnlockProduct(const StageProductConfigData& wanted) {
    UnlockWith(wanted, "Unlock Product " + wanted.productName, [this] {
        GameManager* g = GameManager::Instance();
        // UnlockWith adds the product to the list before it places the box, so the count of 4
        // includes the one just bought.
        if (g && staffModel_.HasKitchen() && g->gameData().TutorialStep == 1021 && stageConfig.id == 5 &&
            g->gameData().CurrentStage.CurrentProducts.size() == 4)
            events.TutorialCue.Emit(0.0f);
        WakeIdleWorker();
    });
}

// All checks come before the first change: the product must be in this stage, not yet owned and
// affordable, or nothing happens. Costs are read from the stage's own row; `wanted` only says
// which product is meant.
void StageController::UnlockWith(const StageProductConfigData& wanted, const std::string& spendSource,
                                 std::function<void()> afterFirstPlace) {
    const StageProductConfigData* row = Row(stageConfig, wanted.product);
    GameManager* gm = GameManager::Instance();
    if (!row || !gm || PlayerProduct(row->product)) return;
    // Exactly enough gold will do: with a cost of 100, a balance of 100 buys and 99 does not.
    if (Gold() < row->unlockCost) return;
    gm->AddPlayerCurrency(CurrencyType::Gold, -row->unlockCost);
    events.Spent.Emit("Gold", row->unlockCost, spendSource);

    ProductData product(row->product, row->productName);
    product.ProductLevel = 1;
    product.ProductUpgradeCost = row->startUpgradeCost;
    product.upgradeCost = row->startUpgradeCost;
    product.ProductCost = row->startCost;
    product.ProductTime = row->startProductionTime;
    // Adding to the list may move its elements, so product pointers taken earlier must not be used
    // afterwards. The labels below look the product up again.
    gm->gameData().CurrentStage.CurrentProducts.push_back(product);
    gm->SaveGameData();

    for (auto& label : productLabels)
        if (label.productType == row->product && label.productCanvas)
            label.productCanvas->SetProductData(PlayerProduct(row->product), row, true);

    std::vector<std::shared_ptr<ProductSlot>> places;
    for (auto& slot : productSlots)
        if (slot->productType == row->product) places.push_back(slot);
    // The place with the lowest index is the one that comes with the purchase. The others stay
    // closed until UpgradeProduct reaches their star.
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
    if (!places.empty() && places.front()->table) {
        std::shared_ptr<ProductSlot> first = places.front();
        // The callback holds the slot as a shared pointer, so it stays valid however long the box
        // waits to be opened.
        PlaceAddBox(first->table->transform().position(), false, [this, first, afterFirstPlace](Vec2 at) {
            PlayBoxSmoke(at);
            OpenPlace(*first);
            if (afterFirstPlace) afterFirstPlace();
        });
    }
    events.ProductUnlocked.Emit(row->product);
    // The product starts at level 1, so the total rises by one at purchase, without waiting for
    // the box.
    products_.AddLevels(1);
    events.ProgressChanged.Emit(products_.TotalLevel(), stageConfig.completeLevel);
}

// Tells whether the level just reached opens another place. `star` is filled as soon as the level
// is a star level, even if the result is then false, so callers must go by the return value.
bool StageController::CheckAddProductSlot(const ProductData& product, int& star) const {
    if (!GameUtilities::IsProductLevelStar(product.ProductLevel)) return false;
    star = GameUtilities::GetProductStar(product.ProductLevel);
    const StageProductConfigData* row = Row(stageConfig, product.ProductType);
    if (!row) return false;
    return std::find(row->starUnlockSlot.begin(), row->starUnlockSlot.end(), star) != row->starUnlockSlot.end();
}

// Buys one level: checks, payment, new costs, labels, then the star rewards and a possible new
// place. At the stage's maximum level, or without enough gold, nothing changes.
void StageController::UpgradeProduct(ProductType type) {
    ProductData* product = PlayerProduct(type);
    GameManager* gm = GameManager::Instance();
    if (!product || !gm || product->ProductLevel >= stageConfig.maxProductLevel) return;
    double discount = GameUtilities::CosmeticAttributeValue(CosmeticAttribute::UpgradeItemDiscount);
    // The discount is a fraction: a cost of 200 with a discount of 0.1 gives a price of 180.
    double price = product->ProductUpgradeCost * (1.0 - discount);
    if (Gold() < price) return;
    // The star rises from the popup's star point (the label's place while no popup is open).
    const UIManager* ui = UIManager::Existing();
    const ProductUIManager* popups = ui ? ui->productUI.Get() : nullptr;
    Vec2 starAt = popups ? popups->StarPos : Vec2{};
    if (!popups)
        for (const auto& label : productLabels)
            if (label.productType == type && label.productCanvas) starAt = label.productCanvas->transform().position();
    PlayPoolEffect(Constants::UPGRADE_PRODUCT_STAR, starAt);
    events.ProductLevelUp.Emit(type);
    gm->AddPlayerCurrency(CurrencyType::Gold, -price);
    product = PlayerProduct(type);  // the currency change may have run code that touched the list
    if (!product) return;
    events.Spent.Emit("Gold", price, "Upgrade Product " + product->ProductName);

    product->ProductLevel += 1;
    // The level is raised first, so both calculations receive the product at its new level.
    // upgradeCost keeps the unrounded figure, while ProductUpgradeCost, which is what gets
    // charged, is rounded. By default nearbyint takes halves to the even number: 12.5 gives 12 and
    // 13.5 gives 14.
    product->upgradeCost = GameUtilities::CalcProductUpgrade(*product);
    product->ProductCost = std::nearbyint(GameUtilities::CalcProductCost(*product));
    product->ProductUpgradeCost = std::nearbyint(product->upgradeCost);
    // The steps below work from a copy, because the diamond award can change currency at once and
    // so run code that touches the product list.
    const ProductData snapshot = *product;

    const StageProductConfigData* row = Row(stageConfig, type);
    for (auto& label : productLabels)
        if (label.productType == type && label.productCanvas) label.productCanvas->SetProductData(product, row, true);

    // Star diamonds are given from stage id 2 upwards; stage 1 gives none.
    if (GameUtilities::IsProductLevelStar(snapshot.ProductLevel) && gm->gameData().StageId > 1)
        FlyStarDiamonds(snapshot.ProductName, snapshot.ProductLevel >= stageConfig.maxProductLevel);
    int star = 0;
    if (CheckAddProductSlot(snapshot, star)) {
        std::vector<std::shared_ptr<ProductSlot>> places;
        for (auto& slot : productSlots)
            if (slot->productType == type) places.push_back(slot);
        std::stable_sort(places.begin(), places.end(),
                         [](const auto& a, const auto& b) { return a->index < b->index; });
        // The star number is also the index of the place it opens. If starUnlockSlot holds 2 and
        // the product reaches star 2, the place with index 2 gets a box; if no such place exists,
        // nothing is placed.
        auto place = std::find_if(places.begin(), places.end(), [star](const auto& p) { return p->index == star; });
        if (place != places.end() && (*place)->table) {
            std::shared_ptr<ProductSlot> opened = *place;
            PlaceAddBox(opened->table->transform().position(), false, [this, opened](Vec2 at) {
                PlayBoxSmoke(at);
                OpenPlace(*opened);
                WakeIdleWorker();
            });
        }
    }
    gm->SaveGameData();
    events.ProductsChanged.Emit();
    products_.AddLevels(1);
    events.ProgressChanged.Emit(products_.TotalLevel(), stageConfig.completeLevel);
    int step = gm->gameData().TutorialStep;
    const int total = products_.TotalLevel();
    // Both totals are tested for equality, so the cue comes on the level-up that reaches the
    // number: at step 1012 going from 4 to 5 gives it, going from 5 to 6 does not.
    if ((step == 1010 && total == stageConfig.completeLevel) || (step == 1012 && total == 5))
        events.TutorialCue.Emit(0.0f);
}

// The star level's diamonds fly from the level-up popup's gem to the counter and are added when
// they arrive; without the interface they are added at once.
void StageController::FlyStarDiamonds(const std::string& productName, bool atMaxLevel) {
    // Captures only the product name and fetches the manager when it runs, so the diamonds can
    // still be added after the stage is gone.
    auto award = [productName] {
        GameManager* g = GameManager::Instance();
        if (!g) return;
        g->AddPlayerCurrency(CurrencyType::Diamond, Constants::DIAMOND_REWARD_UPGRADE_PRODUCT);
        g->services().LogEarn("Diamond", Constants::DIAMOND_REWARD_UPGRADE_PRODUCT,
                              "Reward Upgrade Product " + productName);
        g->SaveGameData();
    };
    UIManager* ui = UIManager::Existing();
    ProductUIManager* popups = ui ? ui->productUI.Get() : nullptr;
    SceneObject* gem = popups ? popups->iconGem() : nullptr;
    PopCurrency* pop = ui ? ui->popCurrencyUI.Get() : nullptr;
    if (!gem || !pop || !gem->activeInHierarchy()) {
        award();
        return;
    }
    // The icon is hidden while its diamonds fly. It comes back 0.1 seconds after they arrive,
    // except at the maximum level, where it stays hidden.
    gem->SetActive(false);
    Ref<SceneObject> gemRef(gem);
    Ref<StageController> self(this);
    pop->ShowFrom(*gem, CurrencyType::Diamond, [award, gemRef, self, atMaxLevel] {
        award();
        // The award stands before this test, so neither the maximum level nor a vanished stage can
        // cost the player the diamonds.
        if (atMaxLevel || !self) return;
        Tween::Delay(*self, 0.1f, [gemRef] {
            if (gemRef) gemRef->SetActive(true);
        });
    });
}

// Only an owned product can be promoted. Both end times count from the same moment, and a further
// call starts both again. GetOrderProduct ends the promotion when it finds PromoteTime has passed.
void StageController::PromoteProduct(ProductType type) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !PlayerProduct(type)) return;
    GameData& data = gm->gameData();
    int64_t now = Clock::UnixNow();
    products_.SetOutstanding(type);
    data.PromoteProduct = type;
    data.PromoteTime = now + Constants::PROMOTION_TIME;
    data.PromoteTimeCooldown = now + Constants::PROMOTION_COOLDOWN;
    gm->SaveGameData();
}

// Counts the open places of a type, whether or not someone works there, unlike
// GetEmptyProductSlot, which skips occupied ones.
int StageController::ProductWorktop(ProductType type) const {
    return static_cast<int>(std::count_if(productSlots.begin(), productSlots.end(),
                                          [type](const auto& s) { return s->productType == type && s->isOpen; }));
}

}  // namespace paw::game
