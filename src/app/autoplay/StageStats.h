// StageStats: what the bot saw on one stage — time, customers, units, gold, purchases and the
// collection it had at the end.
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
    /// The collection when the stage was completed: items owned, items worn, merges made so far
    /// and the income fraction the worn items add.
    int itemsOwned = 0;
    int itemsWorn = 0;
    int merges = 0;
    double wornIncome = 0.0;
};

}  // namespace paw::app
