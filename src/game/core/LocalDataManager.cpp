// Loading, checking and lookups of the configuration tables.
#include "game/core/LocalDataManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/SpriteDataAssets.h"
#include "game/core/config/ConfigRecordReader.h"
#include "game/core/config/ConfigValidator.h"

namespace paw::game {

// Turns the JSON configuration files into checked tables and answers lookups on them. Each read
// goes through a ConfigReport, and Keep turns that report into log lines, entries in lastErrors_
// and a yes or no. The fixed tables are loaded first, then ValidateAll fills stageCache_ and
// checks tables against one another, so it has to come after the loads. Lookups return pointers
// into the stored tables, which stay valid until that table is loaded again or, for stages, until
// the cache is cleared.
std::string LocalDataManager::StagePath(int stageId) { return fmt::format("Configs/Stages/{}.json", stageId); }

bool LocalDataManager::Keep(const ConfigReport& report) {
    for (const auto& line : report.Errors()) {
        Log::Error(line);
        lastErrors_.push_back(line);
    }
    return report.Ok();
}

// Parsing and the table's own checks write into the same report, so a single Ok() decides whether
// the slot is filled. On failure the slot is emptied even if an earlier load had filled it.
template <typename T>
bool LocalDataManager::LoadTable(const char* path, std::optional<T>& slot, void (*check)(const T&, ConfigReport&)) {
    ConfigReport report(path);
    auto table = ConfigRecordReader::LoadFile<T>(path, report);
    if (table) check(*table, report);
    // A faulty table is not half used: every lookup on it fails instead.
    if (report.Ok())
        slot = std::move(table);
    else
        slot.reset();
    return Keep(report);
}

bool LocalDataManager::LoadGameConfigData() {
    lastErrors_.clear();
    LoadSpriteDataAssets();
    // The load stands on the left of && from here on, so it runs even when an earlier one failed,
    // and one boot reports the faults of all tables.
    bool ok = LoadMerchandiseData();
    ok = LoadCosmeticData() && ok;
    ok = LoadStoreConfigData() && ok;
    ok = LoadWorldMapconfig() && ok;
    ok = LoadTutorialConfig() && ok;
    ok = LoadTipMultiplierConfig() && ok;
    ok = ValidateAll() && ok;
    return ok;
}

// A failure here goes to the log but not into lastErrors_. Loading again replaces the catalogue,
// so a pointer taken earlier from SpriteDataAssets() must not be kept across this call.
bool LocalDataManager::LoadSpriteDataAssets() {
    std::string error;
    auto catalogue = SpriteDataAssets::Load(SpriteDataAssets::PATH, error);
    if (!catalogue) {
        spriteDataAssets.reset();
        Log::Error("Picture catalogue not loaded: " + error);
        return false;
    }
    spriteDataAssets = std::make_shared<game::SpriteDataAssets>(std::move(*catalogue));
    return true;
}

bool LocalDataManager::LoadMerchandiseData() {
    return LoadTable(MERCHANDISE_PATH, merchandiseConfig, &ConfigValidator::CheckMerchandise);
}
bool LocalDataManager::LoadCosmeticData() {
    return LoadTable(COSMETIC_PATH, cosmeticConfig, &ConfigValidator::CheckCosmetic);
}
bool LocalDataManager::LoadStoreConfigData() {
    return LoadTable(STORE_PATH, storeConfig, &ConfigValidator::CheckStore);
}
bool LocalDataManager::LoadWorldMapconfig() {
    return LoadTable(WORLDMAP_PATH, worldMapConfig, &ConfigValidator::CheckWorldMap);
}
bool LocalDataManager::LoadTutorialConfig() {
    return LoadTable(TUTORIAL_PATH, tutorialConfig, &ConfigValidator::CheckTutorial);
}
bool LocalDataManager::LoadTipMultiplierConfig() {
    return LoadTable(TIPMULTIPLIER_PATH, tipMultiplierConfig, &ConfigValidator::CheckTipMultiplier);
}

bool LocalDataManager::ValidateAll() {
    // Clearing makes CachedStage read the files again, and it ends the life of every pointer it
    // handed out before.
    stageCache_.clear();
    bool ok = true;
    std::vector<ConfigValidator::StageTable> stages;
    for (int id = ConfigValidator::FIRST_STAGE_ID; id <= ConfigValidator::LAST_STAGE_ID; ++id) {
        // The list keeps pointers into stageCache_; a std::map does not move its entries when
        // later stages are added. A stage that failed is left out of the cross checks but still
        // makes the result false.
        if (const StageConfigData* stage = CachedStage(id))
            stages.push_back({StagePath(id), stage});
        else
            ok = false;
    }
    if (tipMultiplierConfig) {
        ConfigReport report(TIPMULTIPLIER_PATH);
        ConfigValidator::CheckTipCoverage(*tipMultiplierConfig, stages, report);
        ok = Keep(report) && ok;
    }
    // Without a cosmetic table there is nothing to compare rewards with, so these checks are
    // skipped; the failed load has already been reported.
    if (cosmeticConfig) {
        if (storeConfig) {
            ConfigReport report(STORE_PATH);
            ConfigValidator::CheckStoreRewards(*storeConfig, *cosmeticConfig, report);
            ok = Keep(report) && ok;
        }
        for (const auto& table : stages) {
            ConfigReport report(table.file);
            ConfigValidator::CheckCosmeticRewards({table.stage->expandReward}, "/expandReward", *cosmeticConfig,
                                                  report);
            ok = Keep(report) && ok;
        }
    }
    return ok;
}

// A stage with any fault is stored as an empty optional, so a second request for it finds the
// entry, reads no file and returns null again.
const StageConfigData* LocalDataManager::CachedStage(int stageId) {
    auto it = stageCache_.find(stageId);
    if (it == stageCache_.end()) {
        const std::string path = StagePath(stageId);
        ConfigReport report(path);
        auto stage = ConfigRecordReader::LoadFile<StageConfigData>(path, report);
        if (stage) ConfigValidator::CheckStage(*stage, stageId, report);
        if (!Keep(report)) stage.reset();
        // Failures are cached too: the price formulas ask on every level-up and must not flood the log.
        it = stageCache_.emplace(stageId, std::move(stage)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::optional<StageConfigData> LocalDataManager::LoadStageConfig(int stageId) {
    const StageConfigData* stage = CachedStage(stageId);
    if (!stage) return std::nullopt;
    // Returning a copy keeps the caller's changes out of the cache that later calls read.
    return *stage;
}

const game::WorldMapConfig* LocalDataManager::GetWorldMapByStage(int stageId) const {
    if (!worldMapConfig) return nullptr;
    for (const auto& map : worldMapConfig->dataList)
        for (const auto& node : map.stages)
            if (node.id == stageId) return &map;
    return nullptr;
}

const MerchandiseConfigData* LocalDataManager::GetMerchandiseByType(MerchandiseType type) const {
    if (!merchandiseConfig) return nullptr;
    for (const auto& row : merchandiseConfig->dataList)
        if (row.type == type) return &row;
    return nullptr;
}

const game::TutorialConfig* LocalDataManager::GetTutorialConfig(int id) const {
    if (!tutorialConfig) return nullptr;
    for (const auto& row : tutorialConfig->dataList)
        if (row.id == id) return &row;
    return nullptr;
}

// The near match is tried over all rows first. With rows 5, 10, 20, a time of 10.00005 gives row
// 10, where the second loop alone would give 20; 7 gives 10 and 25 gives null. The second loop
// takes list order, so the row is the nearest one above only when the rows ascend.
const TipMultiplierConfigData* LocalDataManager::GetTipMultiplier(float time) const {
    if (!tipMultiplierConfig) return nullptr;
    const auto& rows = tipMultiplierConfig->dataList;
    for (const auto& row : rows)
        if (std::fabs(row.time - time) < 0.0001f) return &row;
    for (const auto& row : rows)
        if (row.time > time) return &row;
    return nullptr;
}

// Existing() is used so that asking for a picture does not create the manager.
std::string LocalDataManager::ProductSprite(game::ProductType type) {
    const LocalDataManager* tables = Existing();
    const game::SpriteDataAssets* pictures = tables ? tables->SpriteDataAssets() : nullptr;
    return pictures ? pictures->GetProductSprite(type) : std::string();
}

}  // namespace paw::game
