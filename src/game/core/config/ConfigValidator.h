// ConfigValidator: what the game needs of its tables beyond well-typed fields: complete price
// and income rows, order rates an order draw can satisfy, the suitcases by id, unique ids, tip
// rows that cover every production time. Each fault is one report line naming the field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/config/ConfigReport.h"
#include "game/core/config/CosmeticConfigDataList.h"
#include "game/core/config/MerchandiseConfigDataList.h"
#include "game/core/config/StageConfigData.h"
#include "game/core/config/StoreConfigDataList.h"
#include "game/core/config/TipMultiplierConfigDataList.h"
#include "game/core/config/TutorialConfigDataList.h"
#include "game/core/config/WorldMapConfigDataList.h"

namespace paw::game {

class ConfigValidator {
public:
    static constexpr int32_t FIRST_STAGE_ID = 1;
    static constexpr int32_t LAST_STAGE_ID = 7;

    // --- one table on its own ---
    static void CheckStage(const StageConfigData& stage, int32_t stageId, ConfigReport& report);
    static void CheckMerchandise(const MerchandiseConfigDataList& table, ConfigReport& report);
    static void CheckCosmetic(const CosmeticConfigDataList& table, ConfigReport& report);
    static void CheckStore(const StoreConfigDataList& table, ConfigReport& report);
    static void CheckWorldMap(const WorldMapConfigDataList& table, ConfigReport& report);
    static void CheckTutorial(const TutorialConfigDataList& table, ConfigReport& report);
    static void CheckTipMultiplier(const TipMultiplierConfigDataList& table, ConfigReport& report);

    // --- across tables ---
    struct StageTable {
        std::string file;
        const StageConfigData* stage;
    };
    /// The last tip row must answer the longest production time of any stage: shop upgrades
    /// only shorten production, so the products' start times bound every effective time.
    static void CheckTipCoverage(const TipMultiplierConfigDataList& tips, const std::vector<StageTable>& stages,
                                 ConfigReport& report);
    /// Every cosmetic reward must name a kind of the cosmetic table, and the item and everything
    /// it merges into must have an income row.
    static void CheckCosmeticRewards(const std::vector<RewardData>& rewards, const std::string& pointer,
                                     const CosmeticConfigDataList& cosmetics, ConfigReport& report);
    static void CheckStoreRewards(const StoreConfigDataList& store, const CosmeticConfigDataList& cosmetics,
                                  ConfigReport& report);

    struct Grade {
        CosmeticRarity rarity;
        int32_t quality;
    };
    /// The rarity and quality of an item and of every item merging makes of it, in ladder order;
    /// `offLadder` tells that a quality has no further step (Epic above 2, Legendary above 3).
    static std::vector<Grade> MergeLadderFrom(Grade start, bool& offLadder);

private:
    static void CheckReward(const RewardData& reward, const std::string& pointer, ConfigReport& report);
    static void CheckThresholds(const std::vector<int32_t>& list, const std::string& pointer, ConfigReport& report);
    static void CheckOrderTypeRate(const StageConfigData& stage, const std::vector<int32_t>& list, int unlocked,
                                   const std::string& key, ConfigReport& report);
    static void CheckPriceRows(const StageProductConfigData& product, int32_t maxLevel, const std::string& pointer,
                               ConfigReport& report);
    static void CheckStageUpgrade(const StageConfigData& stage, const StageUpgradeConfigData& upgrade,
                                  const std::string& pointer, ConfigReport& report);
    static void CheckStoreEntry(const StoreConfigData& entry, const std::string& pointer, ConfigReport& report);
    /// Whether a cost kind is one the currency operation can take (Gold, Diamond and the keys).
    static bool IsSpendable(CurrencyType type);
    /// "3, 37 to 50": a sorted list of numbers with runs folded.
    static std::string FoldRuns(const std::vector<int32_t>& sorted);
};

}  // namespace paw::game
