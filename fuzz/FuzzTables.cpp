// The tables' readers and checks: the first byte picks the table (and a stage's id), the rest is
// its text. Every text reads into a table or gives report lines; nothing else may happen.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/ConfigRecordReader.h"
#include "game/core/config/ConfigValidator.h"

using namespace paw::game;

namespace {

/// The game's own tables, which a fuzzed table is checked against as the boot checks the tables
/// against each other.
struct RealTables {
    std::optional<CosmeticConfigDataList> cosmetics;
    std::optional<TipMultiplierConfigDataList> tips;
    // Holds the stages that were read, in order of their ids.
    std::vector<StageConfigData> stages;
};

const RealTables& Real() {
    // Loaded on the first call and constant from then on. It lives until the program ends, so
    // pointers into it stay valid between inputs.
    static const RealTables tables = [] {
        RealTables t;
        ConfigReport report("content");
        t.cosmetics = ConfigRecordReader::LoadFile<CosmeticConfigDataList>("Configs/cosmetic_config.json", report);
        t.tips = ConfigRecordReader::LoadFile<TipMultiplierConfigDataList>("Configs/tipmultiplier_config.json", report);
        // Both end ids are included. All files share one report, so a line from any of them stops
        // the run at the check below.
        for (int id = ConfigValidator::FIRST_STAGE_ID; id <= ConfigValidator::LAST_STAGE_ID; ++id)
            if (auto stage = ConfigRecordReader::LoadFile<StageConfigData>(
                    "Configs/Stages/" + std::to_string(id) + ".json", report))
                t.stages.push_back(std::move(*stage));
        if (!report.Ok() || !t.cosmetics || !t.tips) std::abort();  // the content itself must read
        return t;
    }();
    return tables;
}

std::vector<ConfigValidator::StageTable> RealStages() {
    std::vector<ConfigValidator::StageTable> out;
    // The entries point into the shared tables and copy nothing, so the list is cheap to build for
    // each input.
    for (const StageConfigData& stage : Real().stages) out.push_back({"stage.json", &stage});
    return out;
}

template <typename T>
std::optional<T> ReadTable(const std::string& text, void (*check)(const T&, ConfigReport&)) {
    ConfigReport report("table.json");
    auto table = ConfigRecordReader::LoadText<T>(text, report);
    // The check runs only on a table that was read, and its findings do not withhold the table:
    // callers may get one that failed its check and still pass it to the cross-checks.
    if (table) check(*table, report);
    if (!table && report.Ok()) std::abort();  // a table that does not read says why
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Loads the real tables before the first input, so a content folder that does not read stops
    // the run at the start and is not blamed on an input.
    Real();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    // An empty input has no byte to pick a table with, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    // The remainder is 0 to 7: 0 to 6 have their own cases and 7 goes to the default. Byte 10, for
    // example, gives 2, the cosmetic table.
    switch (bytes[0] % 8) {
        case 0: {
            ConfigReport report("Configs/Stages/1.json");
            auto stage = ConfigRecordReader::LoadText<StageConfigData>(text, report);
            // Bytes that reach this case are multiples of 8, and the quotient gives an id from 1
            // to 7: byte 0 gives 1, byte 48 gives 1 + 6 = 7, and byte 56 wraps back to 1.
            if (stage) ConfigValidator::CheckStage(*stage, 1 + bytes[0] / 8 % 7, report);
            if (stage) {
                // The fuzzed stage is set against the real cosmetics and tips, whatever CheckStage
                // reported about it.
                ConfigValidator::CheckCosmeticRewards({stage->expandReward}, "/expandReward", *Real().cosmetics,
                                                      report);
                ConfigValidator::CheckTipCoverage(*Real().tips, {{"stage.json", &*stage}}, report);
            }
            break;
        }
        case 1:
            ReadTable<MerchandiseConfigDataList>(text, &ConfigValidator::CheckMerchandise);
            break;
        case 2:
            ReadTable<CosmeticConfigDataList>(text, &ConfigValidator::CheckCosmetic);
            break;
        case 3:
            if (auto store = ReadTable<StoreConfigDataList>(text, &ConfigValidator::CheckStore)) {
                // ReadTable's report ended with that call, so the cross-check gets a new one.
                ConfigReport report("Configs/store_config.json");
                ConfigValidator::CheckStoreRewards(*store, *Real().cosmetics, report);
            }
            break;
        case 4:
            ReadTable<WorldMapConfigDataList>(text, &ConfigValidator::CheckWorldMap);
            break;
        case 5:
            ReadTable<TutorialConfigDataList>(text, &ConfigValidator::CheckTutorial);
            break;
        case 6:
            if (auto tips = ReadTable<TipMultiplierConfigDataList>(text, &ConfigValidator::CheckTipMultiplier)) {
                ConfigReport report("Configs/tipmultiplier_config.json");
                // The reverse of case 0: here the tips are fuzzed and the stages are real.
                ConfigValidator::CheckTipCoverage(*tips, RealStages(), report);
            }
            break;
        default: {
            // The cosmetic table with the stages' rewards checked against it, as the boot does.
            ConfigReport report("Configs/cosmetic_config.json");
            auto cosmetics = ConfigRecordReader::LoadText<CosmeticConfigDataList>(text, report);
            if (cosmetics) {
                ConfigValidator::CheckCosmetic(*cosmetics, report);
                for (const StageConfigData& stage : Real().stages)
                    ConfigValidator::CheckCosmeticRewards({stage.expandReward}, "/expandReward", *cosmetics, report);
            }
            break;
        }
    }
    return 0;
}
