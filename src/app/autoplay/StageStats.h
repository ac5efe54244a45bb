// StageStats: what the bot saw on one stage — time, customers, units, gold and purchases.
#pragma once

#include <map>
#include <string>

namespace paw::app {

struct StageStats {
    int stageId = 0;
    /// Game seconds spent on the stage.
    double seconds = 0.0;
    int customersServed = 0;
    /// Units sold per product name.
    std::map<std::string, int> unitsSold;
    double goldFromSales = 0.0;
    double goldFromTips = 0.0;
    int upgradesBought = 0;
    bool completed = false;
};

}  // namespace paw::app
