// The bot's decisions.
#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/autoplay/ScreenTaps.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/UiScrollView.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/data/GameData.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/shop/AddBoxController.h"
#include "game/shop/CoinTipController.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/ExpandUI.h"
#include "game/ui/LevelUpProductUI.h"
#include "game/ui/NewProductUI.h"
#include "game/ui/ProductCanvas.h"
#include "game/ui/ProductUIManager.h"
#include "game/ui/StageUpgradeItem.h"
#include "game/ui/StageUpgradeUI.h"
#include "game/ui/UIManager.h"

namespace paw::app {

using namespace paw::game;

namespace {

bool Owned(ProductType type) { return StageController::PlayerProduct(type) != nullptr; }

}  // namespace

void Autoplay::OnCreate() {
    // The running stage now, and every stage made from now on.
    if (StageController* stage = StageManager::Current()) Watch(*stage);
    if (StageManager* stages = StageManager::Instance())
        stages->StageCreated.Subscribe(*this, [this](StageController& stage) { Watch(stage); });
}

void Autoplay::Watch(StageController& stage) {
    Ref<StageController> watched(&stage);
    stage.events.UnitSold.Subscribe(*this, [this, watched](ProductType type, double price) {
        if (StageStats* s = Current()) {
            s->goldFromSales += price;
            std::string name = EnumName(type);
            if (watched)
                for (const auto& row : watched->StageConfig().products)
                    if (row.product == type) name = row.productName;
            s->unitsSold[name] += 1;
        }
    });
    stage.events.CustomerServed.Subscribe(*this, [this](int) {
        if (StageStats* s = Current()) s->customersServed += 1;
    });
    stage.events.TipCollected.Subscribe(*this, [this](double gold) {
        if (StageStats* s = Current()) s->goldFromTips += gold;
    });
    // What it bought, however it was bought.
    auto bought = [this] {
        if (StageStats* s = Current()) s->upgradesBought += 1;
    };
    stage.events.ProductUnlocked.Subscribe(*this, [bought](ProductType) { bought(); });
    stage.events.ProductLevelUp.Subscribe(*this, [bought](ProductType) { bought(); });
    stage.events.UpgradeBought.Subscribe(*this, [bought](const StageUpgradeConfigData&) { bought(); });
}

StageStats* Autoplay::Current() {
    StageController* stage = StageManager::Current();
    // A stage still being built (between two stages) has no number yet.
    if (!stage || stage->StageId() == 0) return nullptr;
    if (!stages_.empty() && stages_.back().stageId == stage->StageId())
        return stages_.back().completed ? nullptr : &stages_.back();
    StageStats fresh;
    fresh.stageId = stage->StageId();
    stages_.push_back(fresh);
    if (onStageEvent) onStageEvent(stages_.back());
    return &stages_.back();
}

void Autoplay::OnFrame() {
    if (finished_) return;
    if (StageStats* s = Current()) s->seconds += Time::delta;
    sinceInstantBreak_ += Time::delta;
    untilThink_ -= Time::delta;
    if (untilThink_ > 0.0f) return;
    untilThink_ = kThinkInterval;
    Think();
}

void Autoplay::Think() {
    StageController* stage = StageManager::Current();
    GameManager* gm = GameManager::Instance();
    if (!stage || !gm || !stage->CanSpawn()) return;
    const StageConfigData& config = stage->StageConfig();
    const bool complete = config.completeLevel > 0 && stage->TotalProductLevel() >= config.completeLevel;
    if (StageStats* s = Current(); complete && s && !s->completed) {
        s->completed = true;
        const PlayerCosmeticData& collection = gm->GameDataTree().CosmeticData;
        s->itemsOwned = static_cast<int>(collection.Cosmetics.size());
        s->itemsWorn = (collection.HatEquiped != 0) + (collection.ClothEquiped != 0) + (collection.UtensilEquiped != 0);
        // Items get numbers in turn and a merge takes two away.
        s->merges = (gm->GameDataTree().CosmeticIndex - 1 - s->itemsOwned) / 2;
        const CosmeticManager* cosmetics = CosmeticManager::Existing();
        s->wornIncome = cosmetics ? cosmetics->TotalIncom() : 0.0;
        if (onStageEvent) onStageEvent(*s);
    }
    // Things of the shop floor wait while a screen covers the shop: the screen is dealt with first.
    if (FollowTutorial() || UseBoosts() || (!ScreenTaps::ScreenShown() && (TapAddBox() || TapCoin()))) return;
    if (complete) {
        if (stage->StageId() >= 7) {
            finished_ = true;
            return;
        }
        Expand();
        return;
    }
    Buy();
}

// A step of the tutorial shows: its highlighted thing is pressed through the hole once the frame
// has settled, and nothing else is tried meanwhile (everything else is blocked).
bool Autoplay::FollowTutorial() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    if (!tutorial || (!tutorial->IsShowTutorial && !tutorial->Focusing())) return false;
    if (tutorial->Settled()) {
        const Rect hole = tutorial->HoleOnScreen();
        Input::QueueTap({hole.x + hole.w * 0.5f, hole.y + hole.h * 0.5f});
    }
    return true;
}

// The next stage is reached through the main screen's next-stage button and the expand screen.
bool Autoplay::Expand() {
    UIManager* ui = UIManager::Existing();
    if (!ui) return false;
    if (StageUpgradeUI* list = ui->stageUpgradeUI.Get(); list && list->IsShown())
        return ScreenTaps::Click(list->closeBtn->object());
    ExpandUI* expand = ui->expandUI.Get();
    if (expand && expand->IsShown()) return expand->expandBtn && ScreenTaps::Click(expand->expandBtn->object());
    return ui->nextStageBtn && ScreenTaps::Click(ui->nextStageBtn->object());
}

bool Autoplay::TapAddBox() {
    // Most of the time no box can open: the list of boxes says so without walking the scene.
    const auto& boxes = AddBoxController::All();
    if (std::none_of(boxes.begin(), boxes.end(), [](const AddBoxController* box) {
            return box->canOpen && box->ownerObject() && box->object().activeInHierarchy();
        }))
        return false;
    for (AddBoxController* box : scene()->FindObjectsOfType<AddBoxController>())
        if (box->object().activeInHierarchy() && box->canOpen) {
            if (ScreenTaps::TapOn(box->object())) return true;
        }
    return false;
}

bool Autoplay::TapCoin() {
    StageController* stage = StageManager::Current();
    for (const auto& slot : stage->CustomerSlots()) {
        SceneObject* tip = slot->tipPoint.Get();
        if (!tip || tip->childCount() < 2) continue;
        SceneObject* coin = tip->children()[1].get();
        if (!coin->activeInHierarchy() || !coin->GetComponent<CoinTipController>()) continue;
        if (ScreenTaps::TapOn(*coin, false)) return true;
    }
    return false;
}

bool Autoplay::Buy() {
    StageController* stage = StageManager::Current();
    GameManager* gm = GameManager::Instance();
    const double gold = gm->gameData().CurrentStage.Gold;
    const StageConfigData& config = stage->StageConfig();
    enum class Kind { Unlock, Upgrade, Shop };
    struct Choice {
        Kind kind;
        double price;
        const StageProductConfigData* row = nullptr;
        ProductType product = ProductType::None;
        const StageUpgradeConfigData* upgrade = nullptr;
    };
    std::vector<Choice> choices;
    auto consider = [&](Choice c) {
        if (c.price <= gold) choices.push_back(c);
    };
    for (const auto& row : config.products)
        if (!Owned(row.product)) consider({Kind::Unlock, row.unlockCost, &row});
    const double itemDiscount = GameUtilities::CosmeticAttributeValue(CosmeticAttribute::UpgradeItemDiscount);
    for (const auto& p : gm->gameData().CurrentStage.CurrentProducts)
        if (p.ProductLevel < config.maxProductLevel)
            consider({Kind::Upgrade, p.ProductUpgradeCost * (1.0 - itemDiscount), nullptr, p.ProductType});
    const double shopDiscount = GameUtilities::CosmeticAttributeValue(CosmeticAttribute::UpgradeShopDiscount);
    for (const auto& u : config.upgrades) {
        // An upgrade for a product not on sale yet does nothing for now.
        if (u.productTarget != ProductType::None && !Owned(u.productTarget) &&
            (u.upgradeType == ShopUpgradeType::ReduceProductTime ||
             u.upgradeType == ShopUpgradeType::IncreaseProductCost))
            continue;
        consider({Kind::Shop, u.upgradeCost * (1.0 - shopDiscount), nullptr, ProductType::None, &u});
    }
    // Cheapest first; a new product beats anything of the same price.
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
        if (a.price != b.price) return a.price < b.price;
        return a.kind == Kind::Unlock && b.kind != Kind::Unlock;
    });
    UIManager* ui = UIManager::Existing();
    if (!ui) return false;
    StageUpgradeUI* list = ui->stageUpgradeUI.Get();
    const bool listShown = list && list->IsShown();
    // With the list open, what it offers comes first; otherwise the first choice the screens let it
    // reach now (a label under the bars or under a popup is out of reach until the shop moves).
    if (listShown) {
        for (const Choice& c : choices)
            if (c.kind == Kind::Shop && BuyUpgrade(*c.upgrade)) return true;
        return ScreenTaps::Click(list->closeBtn->object());
    }
    for (const Choice& c : choices) {
        const bool acted = c.kind == Kind::Shop     ? BuyUpgrade(*c.upgrade)
                           : c.kind == Kind::Unlock ? PressProduct(c.row->product, false)
                                                    : PressProduct(c.product, true);
        if (acted) return true;
    }
    // Nothing in reach: a popup in the way closes.
    return ClosePopups();
}

// A press on the shop floor where nothing takes it closes the product popups.
bool Autoplay::ClosePopups() {
    UIManager* ui = UIManager::Existing();
    ProductUIManager* popups = ui ? ui->productUI.Get() : nullptr;
    return popups && popups->AnyShown() && ScreenTaps::TapFloor();
}

// A product is bought through its popup: its label is pressed, then the popup's button.
bool Autoplay::PressProduct(ProductType type, bool levelUp) {
    UIManager* ui = UIManager::Existing();
    ProductUIManager* popups = ui ? ui->productUI.Get() : nullptr;
    StageController* stage = StageManager::Current();
    if (!popups || !stage) return false;
    const SceneObject* label = nullptr;
    for (const auto& l : stage->ProductLabels())
        if (l.productType == type && l.productCanvas) label = &l.productCanvas->object();
    if (!label) return false;
    const SceneObject* button = nullptr;
    if (levelUp) {
        LevelUpProductUI* popup = popups->LevelProduct();
        if (popup && popup->object().activeInHierarchy() && popup->productData &&
            popup->productData->ProductType == type)
            button = &popup->upgradeBtn->object();
    } else {
        NewProductUI* popup = popups->NewProduct();
        if (popup && popup->object().activeInHierarchy() && popup->productConfig &&
            popup->productConfig->product == type)
            button = &popup->unlockBtn->object();
    }
    // A popup whose button a bar covers (its label near an edge of the view): the shop moves to
    // bring the label to the middle, as a player's drag would.
    if (button) return ScreenTaps::Click(*button) || ScreenTaps::ScrollToMiddle(*label);
    // Another product's popup goes first: it may cover the label.
    if (popups->AnyShown() && ScreenTaps::TapFloor()) return true;
    return ScreenTaps::TapOn(*label);
}

// A shop upgrade is bought in the list the upgrade button opens.
bool Autoplay::BuyUpgrade(const StageUpgradeConfigData& upgrade) {
    UIManager* ui = UIManager::Existing();
    StageUpgradeUI* list = ui ? ui->stageUpgradeUI.Get() : nullptr;
    if (!list) return false;
    if (!list->IsShown()) return ui->upgradeBtn && ScreenTaps::Click(ui->upgradeBtn->object());
    for (const auto& row : list->items) {
        if (!row || !row->object().activeInHierarchy() || !row->data || row->data->id != upgrade.id) continue;
        if (ScreenTaps::Click(row->unlockBtn->object())) return true;
        // Out of the list's window: the wheel brings it in.
        if (list->scroll && ScreenTaps::ScrollTowards(row->object(), list->scroll->object())) return true;
    }
    return false;
}

}  // namespace paw::app
