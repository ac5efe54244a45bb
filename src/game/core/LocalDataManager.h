// LocalDataManager: owns the configuration tables. Loads them at boot, checks them (alone and
// against one another), loads stage tables on demand and answers the lookups of the other parts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/SingletonMonoDontDestroy.h"
#include "game/core/config/ConfigReport.h"
#include "game/core/config/CosmeticConfigDataList.h"
#include "game/core/config/MerchandiseConfigDataList.h"
#include "game/core/config/StageConfigData.h"
#include "game/core/config/StoreConfigDataList.h"
#include "game/core/config/TipMultiplierConfigDataList.h"
#include "game/core/config/TutorialConfigDataList.h"
#include "game/core/config/WorldMapConfigDataList.h"

namespace paw::game {

class SpriteDataAssets;

class LocalDataManager final : public SingletonMonoDontDestroy<LocalDataManager> {
    // Record types are written qualified here: the accessors WorldMapConfig() and
    // TutorialConfig() share their names with records.
public:
    static constexpr const char* MERCHANDISE_PATH = "Configs/merchandise_config.json";
    static constexpr const char* COSMETIC_PATH = "Configs/cosmetic_config.json";
    static constexpr const char* STORE_PATH = "Configs/store_config.json";
    static constexpr const char* WORLDMAP_PATH = "Configs/worldmap_config.json";
    static constexpr const char* TUTORIAL_PATH = "Configs/tutorial_config.json";
    static constexpr const char* TIPMULTIPLIER_PATH = "Configs/tipmultiplier_config.json";
    /// "Configs/Stages/{N}.json".
    static std::string StagePath(int stageId);

private:
    std::shared_ptr<game::SpriteDataAssets> spriteDataAssets;
    std::optional<game::MerchandiseConfigDataList> merchandiseConfig;
    std::optional<game::CosmeticConfigDataList> cosmeticConfig;
    std::optional<game::StoreConfigDataList> storeConfig;
    std::optional<game::WorldMapConfigDataList> worldMapConfig;

public:
    std::optional<game::TutorialConfigDataList> tutorialConfig;

private:
    std::optional<game::TipMultiplierConfigDataList> tipMultiplierConfig;

public:
    // --- the tables; null while a table is not loaded (missing or faulty) ---
    game::SpriteDataAssets* SpriteDataAssets() const { return spriteDataAssets.get(); }
    /// The catalogue's picture of a product; empty while no catalogue is loaded (the picture a
    /// template shows then stays).
    static std::string ProductSprite(game::ProductType type);
    const game::MerchandiseConfigDataList* MerchandiseConfig() const { return Get(merchandiseConfig); }
    const game::CosmeticConfigDataList* CosmeticConfig() const { return Get(cosmeticConfig); }
    const game::StoreConfigDataList* StoreConfig() const { return Get(storeConfig); }
    const game::WorldMapConfigDataList* WorldMapConfig() const { return Get(worldMapConfig); }
    const game::TutorialConfigDataList* TutorialConfig() const { return Get(tutorialConfig); }
    const game::TipMultiplierConfigDataList* TipMultiplierConfig() const { return Get(tipMultiplierConfig); }

    // --- loading ---
    /// Loads the picture catalogue, then the merchandise, cosmetic, store, world map, tutorial and
    /// tip tables in that order, then ValidateAll. Every table fault is logged as an error line and
    /// kept in LastErrors; true when none. A catalogue that does not load is logged but does not
    /// stop the game (it only loses its pictures).
    bool LoadGameConfigData();
    bool LoadSpriteDataAssets();
    /// Each loads one table; a table that is missing, does not parse or fails its own checks is
    /// left empty. True when it loaded.
    bool LoadMerchandiseData();
    bool LoadCosmeticData();
    bool LoadStoreConfigData();
    bool LoadWorldMapconfig();
    bool LoadTutorialConfig();
    bool LoadTipMultiplierConfig();
    /// Reads stages 1 to 7 afresh and runs the checks across tables (tips against production
    /// times, cosmetic rewards against the cosmetic table). Those faults are reported but leave
    /// the tables loaded. True when every stage loaded and no check failed.
    bool ValidateAll();

    /// A new record of the stage's table, the caller's to change; none when the table is
    /// missing or faulty (reported once, on the first read).
    std::optional<StageConfigData> LoadStageConfig(int stageId);

    /// The fault lines since LoadGameConfigData last started.
    const std::vector<std::string>& LastErrors() const { return lastErrors_; }

    // --- lookups; null when there is no such row ---
    /// The first map, in list order, that has a node for the stage.
    const game::WorldMapConfig* GetWorldMapByStage(int stageId) const;
    const MerchandiseConfigData* GetMerchandiseByType(MerchandiseType type) const;
    const game::TutorialConfig* GetTutorialConfig(int id) const;
    /// The first row within 0.0001 of `time`, else the first row above it, else none.
    const TipMultiplierConfigData* GetTipMultiplier(float time) const;

private:
    template <typename T>
    static const T* Get(const std::optional<T>& table) {
        return table ? &*table : nullptr;
    }
    template <typename T>
    bool LoadTable(const char* path, std::optional<T>& slot, void (*check)(const T&, ConfigReport&));
    /// The cached, checked table of a stage; read on first use.
    const StageConfigData* CachedStage(int stageId);
    bool Keep(const ConfigReport& report);

    std::map<int, std::optional<StageConfigData>> stageCache_;
    std::vector<std::string> lastErrors_;
};

}  // namespace paw::game
