// ConfigRecordReader: which JSON keys make up each table record, and how a table file becomes
// its root record (missing file, parse position, field faults).
#pragma once

#include <optional>
#include <string>

#include "engine/core/Content.h"
#include "game/core/config/ConfigObjectReader.h"
#include "game/core/config/CosmeticConfigDataList.h"
#include "game/core/config/MerchandiseConfigDataList.h"
#include "game/core/config/StageConfigData.h"
#include "game/core/config/StoreConfigDataList.h"
#include "game/core/config/TipMultiplierConfigDataList.h"
#include "game/core/config/TutorialConfigDataList.h"
#include "game/core/config/WorldMapConfigDataList.h"

namespace paw::game {

class ConfigRecordReader {
public:
    static void Read(ConfigObjectReader& o, StageConfigData& out);
    static void Read(ConfigObjectReader& o, StageProductConfigData& out);
    static void Read(ConfigObjectReader& o, UpgradeProduct& out);
    static void Read(ConfigObjectReader& o, StageUpgradeConfigData& out);
    static void Read(ConfigObjectReader& o, MerchandiseConfigDataList& out);
    static void Read(ConfigObjectReader& o, MerchandiseConfigData& out);
    static void Read(ConfigObjectReader& o, CosmeticConfigDataList& out);
    static void Read(ConfigObjectReader& o, CosmeticConfigData& out);
    static void Read(ConfigObjectReader& o, CosmeticAbilityConfigData& out);
    static void Read(ConfigObjectReader& o, CosmeticIncomesConfigData& out);
    static void Read(ConfigObjectReader& o, CosmeticIncomeQuality& out);
    static void Read(ConfigObjectReader& o, StoreConfigDataList& out);
    static void Read(ConfigObjectReader& o, StoreConfigData& out);
    static void Read(ConfigObjectReader& o, RewardData& out);
    static void Read(ConfigObjectReader& o, CosmeticRarityRate& out);
    static void Read(ConfigObjectReader& o, TipMultiplierConfigDataList& out);
    static void Read(ConfigObjectReader& o, TipMultiplierConfigData& out);
    static void Read(ConfigObjectReader& o, TutorialConfigDataList& out);
    static void Read(ConfigObjectReader& o, TutorialConfig& out);
    static void Read(ConfigObjectReader& o, WorldMapConfigDataList& out);
    static void Read(ConfigObjectReader& o, WorldMapConfig& out);
    static void Read(ConfigObjectReader& o, StageNodeData& out);

    /// The JSON of a table file, or none with the fault in the report (missing, or where it
    /// stops parsing).
    static std::optional<nlohmann::json> ParseFile(const std::string& path, ConfigReport& report);

    /// The JSON of a table's text, or none with where it stops parsing in the report.
    static std::optional<nlohmann::json> ParseText(const std::string& text, ConfigReport& report);

    /// The root record of a table file; none when the file is missing, does not parse or has a
    /// field fault (all reported).
    template <typename T>
    static std::optional<T> LoadFile(const std::string& path, ConfigReport& report) {
        return ReadRoot<T>(ParseFile(path, report), report);
    }
    /// The root record of a table's text, as LoadFile reads it from a file.
    template <typename T>
    static std::optional<T> LoadText(const std::string& text, ConfigReport& report) {
        return ReadRoot<T>(ParseText(text, report), report);
    }

private:
    template <typename T>
    static std::optional<T> ReadRoot(const std::optional<nlohmann::json>& json, ConfigReport& report) {
        if (!json) return std::nullopt;
        T root;
        ConfigObjectReader::ReadObject(report, *json, "", root, &ConfigRecordReader::Read);
        if (!report.Ok()) return std::nullopt;
        return root;
    }
};

}  // namespace paw::game
