// BalanceReport: the files of a balance run — the stage records (balance.json), the samples
// (balance.csv) and two charts per run: gold and total product level over each stage's time.
#pragma once

#include <string>
#include <vector>

#include "app/autoplay/StageStats.h"
#include "app/balance/BalanceSample.h"

namespace paw::app {

class BalanceReport {
public:
    /// Writes the report into `folder` (made if missing); false with `error` set when a file
    /// cannot be written.
    static bool Write(const std::string& folder, const std::vector<StageStats>& stages,
                      const std::vector<BalanceSample>& samples, double seconds, std::string& error);
};

}  // namespace paw::app
