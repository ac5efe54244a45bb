/*
 * Works out what a product costs and carries out the payment when a unit is handed over. Prices
 * and times come from the player's saved product, or from the stage config when the player has
 * none, and the cost factor in StageProducts is applied on top. PayForUnit then credits the gold,
 * saves, reports the sale and plays its effects, and counts units towards the next tip.
 */
#include "game/shop/Till.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/config/StageConfigData.h"
#include "game/core/data/ProductData.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/CoinTipController.h"
#include "game/shop/CustomerSlot.h"
#include "game/shop/SalePop.h"
#include "game/shop/StageEvents.h"
#include "game/shop/StageProducts.h"
#include "game/shop/TipPointRenderConfig.h"

namespace paw::game {

// Returns a pointer into the save data, not a copy, so a write through it would change the save.
// Null means the player has no such product in the current stage.
ProductData* Till::PlayerProduct(ProductType type) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return nullptr;
    for (auto& p : gm->gameData().CurrentStage.CurrentProducts)
        if (p.ProductType == type) return &p;
    return nullptr;
}

// The player's own cost wins over the config's start cost; a product found in neither costs 0. The
// upgrade factor is not included here.
double Till::ProductCost(ProductType type) const {
    if (const ProductData* product = PlayerProduct(type)) return product->ProductCost;
    for (const auto& row : config_->products)
        if (row.product == type) return row.startCost;
    return 0.0;
}

float Till::ProductTime(ProductType type) const {
    if (const ProductData* product = PlayerProduct(type)) return product->ProductTime;
    for (const auto& row : config_->products)
        if (row.product == type) return row.startProductionTime;
    return 0.0f;
}

// A cost of 10 with a factor of 2 passes 20 to CalcRevenue, whose result is the price paid.
double Till::UnitPrice(ProductType type) const {
    double cost = ProductCost(type);
    double factor = static_cast<double>(products_->CostFactorOf(type));
    return GameUtilities::CalcRevenue(cost * factor);
}

void Till::PayForUnit(const CustomerSlot* slot, ProductType type, SceneObject* product) {
    GameManager* gm = GameManager::Instance();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    // 1. The unit goes back.
    if (product && pools) pools->ReturnObject(product, "Product");
    // 2. Payment.
    double price = UnitPrice(type);
    const ProductData* data = PlayerProduct(type);
    std::string name = data ? data->ProductName : std::string();
    // Without a saved product the name comes from the config row, and stays empty if there is no
    // row either.
    if (!data)
        for (const auto& row : config_->products)
            if (row.product == type) name = row.productName;
    if (gm) {
        gm->AddPlayerCurrency(CurrencyType::Gold, price);
        gm->services().LogEarn("Gold", price, name);
        gm->SaveGameData();
    }
    // Emitted after the gold is added and saved, so listeners that read the balance find this sale
    // in it.
    events_->UnitSold.Emit(type, price);
    // 3. The coin effect at the slot.
    SceneObject* tipPoint = slot ? slot->tipPoint.Get() : nullptr;
    ParticleEffect* fx = nullptr;
    // The order of the tip point's children matters: the first is taken as the coin effect, the
    // second as a tip coin already lying there.
    if (tipPoint && tipPoint->childCount() > 0) {
        SceneObject* fxObject = tipPoint->children()[0].get();
        fxObject->SetActive(true);
        fx = fxObject->GetComponent<ParticleEffect>();
        if (fx) fx->Play();
    }
    // What it paid, rising from the counter.
    if (pools && pools->FindPool(SalePop::kPoolName))
        if (SalePop* pop = pools->TakeFromPool<SalePop>(SalePop::kPoolName)) {
            Vec2 at = tipPoint ? tipPoint->transform().position() : product ? product->transform().position() : Vec2{};
            pop->Show(price, at + Vec2{0.0f, 0.45f});
        }
    // 4. The tip.
    ++guestCountToTip_;
    // The count restarts only when a tip is really laid. If the slot has no tip point, it carries
    // over to the next unit.
    if (GameUtilities::CheckShowTip(guestCountToTip_) && tipPoint) {
        guestCountToTip_ = 0;
        // A copy, so filling in the config's cost and time for a product the player does not have
        // leaves the save untouched.
        ProductData forTip = data ? *data : ProductData(type, name);
        if (!data) {
            forTip.ProductCost = ProductCost(type);
            forTip.ProductTime = ProductTime(type);
        }
        double tip = GameUtilities::CalcTips(forTip);
        CoinTipController* coin = nullptr;
        if (tipPoint->childCount() > 1) {
            coin = tipPoint->children()[1]->GetComponent<CoinTipController>();
            // A coin still lying there grows instead of a second one being added: 5 on it and a
            // new tip of 3 make 8.
            if (coin) coin->SetTipTotal(coin->TipTotal() + tip);
        } else if (pools) {
            if (SceneObject* made = pools->GetObjectFromPool("Coin", tipPoint)) {
                made->transform().SetLocalPosition({});
                coin = made->GetComponent<CoinTipController>();
                if (coin) {
                    coin->SetTipTotal(tip);
                    coin->SetCoinFx(fx);
                }
            }
        }
        if (coin)
            if (auto* surface = tipPoint->GetComponent<TipPointRenderConfig>(); surface && surface->_Surface)
                coin->SetShadowOverLap(surface->_Surface.Get());
        // Reports this tip alone, not the coin's total. The tip is not added to the player's gold
        // here.
        events_->TipLaid.Emit(tip);
    }
    GameAudioManager::PlayWithNya(AudioType::GiveItem);
}

}  // namespace paw::game
