// Checks of the merchandise, world map, tutorial and tip tables, and of tips against the stages.
#include <fmt/format.h>

#include <cmath>
#include <locale>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "game/core/EnumNames.h"
#include "game/core/config/ConfigValidator.h"

namespace paw::game {

namespace {
using P = ConfigReport;

/// Step numbers the game's code triggers or resumes at; a missing row silently ends the tutorial.
constexpr int32_t kNamedSteps[] = {1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012,
                                   1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022};
/// The one step whose situation belongs to a given stage.
constexpr int32_t kStageFiveStep = 1021;

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        size_t bar = text.find('|');
        parts.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return parts;
        text.remove_prefix(bar + 1);
    }
}

/// A decimal number with a point, as the tutorial reads its sizes; none when it does not parse.
std::optional<double> ParseDecimal(std::string_view text) {
    // The classic locale reads a point whatever the device's locale says.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    if (text.empty() || in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(v))
        return std::nullopt;
    return v;
}
}  // namespace

void ConfigValidator::CheckMerchandise(const MerchandiseConfigDataList& table, ConfigReport& report) {
    std::map<MerchandiseType, size_t> firstOfType;
    for (size_t i = 0; i < table.dataList.size(); ++i) {
        const auto& row = table.dataList[i];
        const std::string at = P::Child("/dataList", i);
        if (auto [it, fresh] = firstOfType.emplace(row.type, i); !fresh)
            report.Error(P::Child(at, "type"),
                         fmt::format("a second row for {} (first at /dataList/{})", EnumName(row.type), it->second));
        if (row.costValue < 0) report.Error(P::Child(at, "costValue"), "a price cannot be negative");
        if (!IsSpendable(row.costType))
            report.Error(P::Child(at, "costType"),
                         fmt::format("{} cannot be spent on a boost", EnumName(row.costType)));
    }
}

void ConfigValidator::CheckWorldMap(const WorldMapConfigDataList& table, ConfigReport& report) {
    std::map<int32_t, size_t> firstOfMap;
    std::set<int32_t> placed;
    for (size_t m = 0; m < table.dataList.size(); ++m) {
        const auto& map = table.dataList[m];
        const std::string at = P::Child("/dataList", m);
        if (auto [it, fresh] = firstOfMap.emplace(map.mapId, m); !fresh)
            report.Error(P::Child(at, "mapId"),
                         fmt::format("duplicate map id {} (first at /dataList/{})", map.mapId, it->second));
        std::set<int32_t> onThisMap;
        for (size_t s = 0; s < map.stages.size(); ++s) {
            const int32_t id = map.stages[s].id;
            const std::string nodeAt = P::Child(P::Child(P::Child(at, "stages"), s), "id");
            if (id < FIRST_STAGE_ID || id > LAST_STAGE_ID)
                report.Error(nodeAt, fmt::format("{} is not a stage ({} to {})", id, FIRST_STAGE_ID, LAST_STAGE_ID));
            else if (!onThisMap.insert(id).second)
                report.Error(nodeAt, fmt::format("stage {} is already on this map", id));
            placed.insert(id);
        }
    }
    // The world map screen shows the map of the current stage; a stage on no map has none.
    for (int32_t id = FIRST_STAGE_ID; id <= LAST_STAGE_ID; ++id)
        if (!placed.count(id)) report.Error("/dataList", fmt::format("stage {} is on no map", id));
}

void ConfigValidator::CheckTutorial(const TutorialConfigDataList& table, ConfigReport& report) {
    std::map<int32_t, size_t> firstOfId;
    for (size_t i = 0; i < table.dataList.size(); ++i) {
        const auto& step = table.dataList[i];
        const std::string at = P::Child("/dataList", i);
        if (auto [it, fresh] = firstOfId.emplace(step.id, i); !fresh)
            report.Error(P::Child(at, "id"),
                         fmt::format("duplicate id {} (first at /dataList/{})", step.id, it->second));
        // The saved step only moves forward: a step leading to itself replays for ever, and one leading
        // back (an end marked 0, say) is taken for an early step on restart and replays the tutorial.
        if (step.nextId <= step.id)
            report.Error(P::Child(at, "nextId"), fmt::format("{} does not come after step {}", step.nextId, step.id));
        if (step.stageId < FIRST_STAGE_ID || step.stageId > LAST_STAGE_ID)
            report.Error(P::Child(at, "stageId"),
                         fmt::format("{} is not a stage ({} to {})", step.stageId, FIRST_STAGE_ID, LAST_STAGE_ID));

        const auto parts = Split(step.param);
        const size_t want = step.type == TutorialType::ObjectInteraction ? 4 : 2;
        const std::string paramAt = P::Child(at, "param");
        if (parts.size() != want) {
            report.Error(paramAt, fmt::format("\"{}\": {} needs {} fields separated by \"|\"", step.param,
                                              EnumName(step.type), want));
        } else if (parts[1].empty()) {
            report.Error(paramAt, fmt::format("\"{}\": no target name", step.param));
        } else if (want == 4) {
            // A size that does not parse reads as 0, which leaves no hole to touch the target through.
            auto w = ParseDecimal(parts[2]), h = ParseDecimal(parts[3]);
            if (!w || !h || *w <= 0 || *h <= 0)
                report.Error(paramAt, fmt::format("\"{}\": width and height must be numbers above 0", step.param));
        }
    }
    for (int32_t id : kNamedSteps) {
        auto it = firstOfId.find(id);
        if (it == firstOfId.end())
            report.Error("/dataList", fmt::format("no row for step {}, which the game triggers", id));
        else if (id == kStageFiveStep && table.dataList[it->second].stageId != 5)
            report.Error(P::Child(P::Child("/dataList", it->second), "stageId"),
                         fmt::format("step {} happens on stage 5, not {}", id, table.dataList[it->second].stageId));
    }
}

void ConfigValidator::CheckTipMultiplier(const TipMultiplierConfigDataList& table, ConfigReport& report) {
    if (table.dataList.empty()) report.Error("/dataList", "no rows: every tip needs one");
    for (size_t i = 0; i < table.dataList.size(); ++i) {
        const auto& row = table.dataList[i];
        const std::string at = P::Child("/dataList", i);
        if (row.time < 0) report.Error(P::Child(at, "time"), fmt::format("{}: a time cannot be negative", row.time));
        if (i > 0 && !(row.time > table.dataList[i - 1].time))
            report.Error(P::Child(at, "time"), fmt::format("{} after {}: rows must be in ascending time", row.time,
                                                           table.dataList[i - 1].time));
        if (!(row.multiplier > 0))
            report.Error(P::Child(at, "multiplier"),
                         fmt::format("{}: a tip multiplier must be above 0", row.multiplier));
    }
}

void ConfigValidator::CheckTipCoverage(const TipMultiplierConfigDataList& tips, const std::vector<StageTable>& stages,
                                       ConfigReport& report) {
    if (tips.dataList.empty()) return;  // reported by the table's own check
    const StageTable* longestStage = nullptr;
    size_t longestProduct = 0;
    float longest = 0.0f;
    for (const auto& table : stages)
        for (size_t p = 0; p < table.stage->products.size(); ++p)
            if (!longestStage || table.stage->products[p].startProductionTime > longest) {
                longestStage = &table;
                longestProduct = p;
                longest = table.stage->products[p].startProductionTime;
            }
    if (!longestStage) return;
    const float last = tips.dataList.back().time;
    // Covered exactly when the tip lookup finds a row for that time.
    if (std::fabs(last - longest) < 0.0001f || last > longest) return;
    report.Error(P::Child(P::Child("/dataList", tips.dataList.size() - 1), "time"),
                 fmt::format("the last row ({}) does not cover the longest production time, {} ({} /products/{})", last,
                             longest, longestStage->file, longestProduct));
}

}  // namespace paw::game
