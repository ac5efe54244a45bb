// BalanceSample: the shop at one moment of a balance run.
#pragma once

namespace paw::app {

struct BalanceSample {
    /// Game seconds since the run began, and since the stage began.
    double seconds = 0.0;
    double stageSeconds = 0.0;
    int stageId = 0;
    double gold = 0.0;
    int totalProductLevel = 0;
    int completeLevel = 0;
};

}  // namespace paw::app
