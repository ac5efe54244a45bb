// The bot's stage records as JSON: the headless summary's "stages" and the balance report.
#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/autoplay/StageStats.h"

namespace paw::app {

// Turns the bot's per-stage records into JSON, one object per stage, gathered by the second
// function into an array. Keys come out in the order they are written here, since the ordered JSON
// type keeps insertion order, while product names follow the map's sorted order. Seconds are
// rounded to tenths and the income fraction to thousandths, so 12.34 becomes 12.3.
inline nlohmann::ordered_json StageStatsJson(const StageStats& s) {
    nlohmann::ordered_json units = nlohmann::ordered_json::object();
    for (const auto& [name, count] : s.unitsSold) units[name] = count;
    return nlohmann::ordered_json{{"stageId", s.stageId},
                                  {"seconds", std::round(s.seconds * 10.0) / 10.0},
                                  {"customersServed", s.customersServed},
                                  {"unitsSold", units},
                                  {"goldFromSales", s.goldFromSales},
                                  {"goldFromTips", s.goldFromTips},
                                  {"upgradesBought", s.upgradesBought},
                                  {"completed", s.completed},
                                  {"itemsOwned", s.itemsOwned},
                                  {"itemsWorn", s.itemsWorn},
                                  {"merges", s.merges},
                                  {"wornIncome", std::round(s.wornIncome * 1000.0) / 1000.0}};
}

// Starts from an explicit array so that a run with no stages gives [] rather than null.
inline nlohmann::ordered_json StagesJson(const std::vector<StageStats>& stages) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& s : stages) list.push_back(StageStatsJson(s));
    return list;
}

}  // namespace paw::app
