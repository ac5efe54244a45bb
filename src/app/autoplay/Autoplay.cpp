// The bot's decisions.
#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/shop/AddBoxController.h"
#include "game/shop/CoinTipController.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::app {

using namespace paw::game;

namespace {

void TapAt(Vec2 world) {
    if (Camera* camera = Camera::Main()) Input::QueueTap(camera->WorldToScreen(world));
}

// Whether a press at `world` reaches `target`: the topmost object under it that takes pointers.
bool PressReaches(Vec2 world, const SceneObject& target) {
    for (Collider2D* hit : Physics2D::PointQuery(world))
        if (!hit->object().GetComponents<PointerHandler>().empty()) return &hit->object() == &target;
    return false;
}

// Taps a thing where a player would: on a part of it that nothing else covers (a product label
// may lie over an add-box's foot). False when no such part is found.
bool TapOn(const SceneObject& target) {
    const Collider2D* collider = target.GetComponent<Collider2D>();
    const Vec2 centre = collider ? collider->WorldCenter() : target.transform().position();
    constexpr float kStep = 0.15f;
    for (int ring = 0; ring <= 3; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Vec2 at = centre + Vec2{dx * kStep, dy * kStep};
                if (PressReaches(at, target)) {
                    TapAt(at);
                    return true;
                }
            }
    return false;
}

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
    untilThink_ -= Time::delta;
    if (untilThink_ > 0.0f) return;
    untilThink_ = kThinkInterval;
    Think();
}

void Autoplay::Think() {
    StageController* stage = StageManager::Current();
    GameManager* gm = GameManager::Instance();
    if (!stage || !gm || !stage->CanSpawn()) return;
    if (TapAddBox() || TapCoin()) return;
    const StageConfigData& config = stage->StageConfig();
    if (config.completeLevel > 0 && stage->TotalProductLevel() >= config.completeLevel) {
        StageStats* s = Current();
        if (s) {
            s->completed = true;
            if (onStageEvent) onStageEvent(*s);
        }
        if (stage->StageId() >= 7) {
            finished_ = true;
            return;
        }
        if (StageManager* manager = StageManager::Instance()) manager->NextStage();
        return;
    }
    Buy();
}

bool Autoplay::TapAddBox() {
    for (AddBoxController* box : scene()->FindObjectsOfType<AddBoxController>())
        if (box->object().activeInHierarchy() && box->canOpen) {
            if (TapOn(box->object())) return true;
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
        if (TapOn(*coin)) return true;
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
    std::optional<Choice> best;
    auto consider = [&](Choice c) {
        if (c.price > gold) return;
        // Cheapest first; a new product beats anything of the same price.
        if (!best || c.price < best->price || (c.price == best->price && c.kind == Kind::Unlock)) best = c;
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
    if (!best) return false;
    switch (best->kind) {
        case Kind::Unlock:
            stage->UnlockProduct(*best->row);
            break;
        case Kind::Upgrade:
            stage->UpgradeProduct(best->product);
            break;
        case Kind::Shop:
            stage->UpgradeStage(*best->upgrade);
            break;
    }
    if (StageStats* s = Current()) s->upgradesBought += 1;
    return true;
}

}  // namespace paw::app
