// GameUtilities: next prices of a product, the gold of a sale and the gold of a tip.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/GameData.h"
#include "game/core/data/ProductData.h"
#include "game/cosmetics/CosmeticManager.h"

namespace paw::game {

namespace {

// Single-precision 1.2 and 1.08 widened to double: the price curves were balanced with them.
constexpr double kUpgradeCostFactor = static_cast<double>(1.2f);
constexpr double kProductCostFactor = static_cast<double>(1.08f);
static_assert(kUpgradeCostFactor == 1.2000000476837158);
static_assert(kProductCostFactor == 1.0800000429153442);

GameData* SaveTree() {
    GameManager* gm = GameManager::Existing();
    return gm ? &gm->gameData() : nullptr;
}

// A fresh save starts in stage 1; so does a formula asked before the save is loaded.
int CurrentStageId() {
    const GameData* data = SaveTree();
    return data ? data->StageId : 1;
}

// Stages 1 and 2 price every level by an explicit row of the stage table. The table is read afresh
// each time (the stage controller may have changed its own copy).
std::optional<UpgradeProduct> PriceRow(int stageId, const ProductData& product) {
    LocalDataManager* tables = LocalDataManager::Instance();
    if (!tables) return std::nullopt;
    auto stage = tables->LoadStageConfig(stageId);
    if (!stage) return std::nullopt;
    for (const auto& row : stage->products) {
        if (row.product != product.ProductType) continue;
        for (const auto& price : row.upgrades)
            if (price.level == product.ProductLevel) return price;
        return std::nullopt;
    }
    return std::nullopt;
}

// A table without the row would leave the product without a price; it keeps the one it has.
void LogMissingRow(const char* formula, int stageId, const ProductData& product) {
    Log::Error(fmt::format("{}: stage {} has no price row for {} at level {}", formula, stageId,
                           EnumName(product.ProductType), product.ProductLevel));
}

}  // namespace

double GameUtilities::CalcProductUpgrade(const ProductData& product) {
    int stageId = CurrentStageId();
    if (stageId >= 3) return std::max(product.upgradeCost + 1.0, std::floor(product.upgradeCost * kUpgradeCostFactor));
    if (auto row = PriceRow(stageId, product)) return row->costUpgrade;
    LogMissingRow("CalcProductUpgrade", stageId, product);
    return product.upgradeCost;
}

double GameUtilities::CalcProductCost(const ProductData& product) {
    int stageId = CurrentStageId();
    if (stageId >= 3) {
        if (IsProductLevelStar(product.ProductLevel)) return std::floor(2.0 * product.ProductCost * kProductCostFactor);
        return std::max(product.ProductCost + 1.0, std::floor(product.ProductCost * kProductCostFactor));
    }
    if (auto row = PriceRow(stageId, product)) return row->revenue;
    LogMissingRow("CalcProductCost", stageId, product);
    return product.ProductCost;
}

double GameUtilities::CalcRevenue(double revenue) {
    GameData* data = SaveTree();
    if (data) {
        int64_t now = Clock::UnixNow();
        auto& buffs = data->BuffRevenue;
        for (size_t i = 0; i < buffs.size();) {
            if (buffs[i].EndTime < now) {
                buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            switch (buffs[i].BuffType) {
                case RewardType::x2Revenue:
                    revenue *= 2.0;
                    break;
                case RewardType::x5Revenue:
                    revenue *= 5.0;
                    break;
                case RewardType::AdsRewardRevenue:
                    revenue *= static_cast<double>(MerchandiseValue(MerchandiseType::IncreaseGoldBuffRate) + 2.0f);
                    break;
                default:
                    break;
            }
            ++i;
        }
    }
    const CosmeticManager* cosmetics = CosmeticManager::Existing();
    float income = cosmetics ? cosmetics->TotalIncom() : 0.0f;
    revenue *= static_cast<double>(income + 1.0f);
    if (data && data->IsX2Revenue) revenue *= 2.0;
    return std::ceil(revenue);
}

double GameUtilities::CalcTips(const ProductData& product) {
    float effectiveTime = product.ProductTime * ProductionTimeFactor(product.ProductType);
    LocalDataManager* tables = LocalDataManager::Instance();
    const TipMultiplierConfigData* row = tables ? tables->GetTipMultiplier(effectiveTime) : nullptr;
    if (!row) {
        // The last row must cover the slowest product; without one the coin is worth nothing.
        Log::Error(fmt::format("CalcTips: no tip multiplier for {} at production time {}",
                               EnumName(product.ProductType), effectiveTime));
        return 0.0;
    }
    return std::ceil(product.ProductCost * static_cast<double>(ProductCostFactor(product.ProductType)) *
                     static_cast<double>(row->multiplier) *
                     static_cast<double>(MerchandiseValue(MerchandiseType::IncreaseTip)));
}

}  // namespace paw::game
