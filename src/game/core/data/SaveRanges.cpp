// The ranges of a save's values.
#include "game/core/data/SaveRanges.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "game/core/Constants.h"

namespace paw::game {

namespace {
// Brings one value into its range and records the change. It holds a reference to the check it
// reports into, so it must not outlive it.
class Clamper {
public:
    explicit Clamper(SaveRangeCheck& check) : check_(check) {}

    template <typename T>
    void operator()(const std::string& pointer, T& value, int64_t low, int64_t high) {
        // Comparing in 64 bits lets one operator serve fields of different widths. The limits must
        // fit T, because the result is cast back to it.
        const auto v = static_cast<int64_t>(value);
        if (v >= low && v <= high) return;
        const int64_t now = std::clamp(v, low, high);
        // Quotes the value as it was: a Level of 0 with the limits 1 and 10000 is reported as 0
        // and becomes 1.
        check_.clamped.push_back(fmt::format("{}: {} is out of {} to {}; {} is used", pointer, v, low, high, now));
        value = static_cast<T>(now);
    }

private:
    SaveRangeCheck& check_;
};
}  // namespace

SaveRangeCheck SaveRanges::Check(GameData& data) {
    SaveRangeCheck check;
    // Comes before any clamping, so a refused tree is left unchanged and its list of clamped
    // values is empty. StageId is not moved to the nearest stage: 0 and 8 are both refused.
    if (data.StageId < 1 || data.StageId > kStages) {
        check.refusal = fmt::format("/StageId: {} is no stage (1 to {})", data.StageId, kStages);
        check.refusalPointer = "/StageId";
        return check;
    }
    Clamper clamp(check);
    // The pairs hold pointers so that the loop changes the members themselves, not copies. The
    // first pair fixes the type of the list, so every member named in it must have the same type.
    for (auto [name, value] : {std::pair{"/Diamond", &data.Diamond},
                               {"/IronKey", &data.IronKey},
                               {"/DiamondKey", &data.DiamondKey},
                               {"/BankPigDiamond", &data.BankPigDiamond}})
        clamp(name, *value, 0, INT32_MAX);
    // The upper limit is one below the constant, so a count equal to the constant is already out
    // of range.
    clamp("/DiamondCosmeticBoxOpen", data.DiamondCosmeticBoxOpen, 0, Constants::DIAMOND_COSMETIC_OPEN_EPIC - 1);
    clamp("/WoodenChestOpenCount", data.WoodenChestOpenCount, 0, kMaxCount);
    clamp("/InstantGoldShowCount", data.InstantGoldShowCount, 0, kMaxCount);
    clamp("/PlayLevelTime", data.PlayLevelTime, 0, kMaxCount);
    clamp("/TutorialStep", data.TutorialStep, 1001, 1023);
    for (auto [name, value] : {std::pair{"/LastTime", &data.LastTime},
                               {"/NextTimeOpenWoodenChest", &data.NextTimeOpenWoodenChest},
                               {"/InstantGoldShowTime", &data.InstantGoldShowTime},
                               {"/PromoteTime", &data.PromoteTime},
                               {"/PromoteTimeCooldown", &data.PromoteTimeCooldown}})
        clamp(name, *value, 0, kLatestTime);
    // The index in the pointer is also the position in the file's array, because Reader keeps the
    // order of the elements.
    for (size_t i = 0; i < data.BuffRevenue.size(); ++i)
        clamp(fmt::format("/BuffRevenue/{}/EndTime", i), data.BuffRevenue[i].EndTime, 0, kLatestTime);

    StageData& stage = data.CurrentStage;
    clamp("/CurrentStage/CustomerCount", stage.CustomerCount, 0, kMaxCount);
    clamp("/CurrentStage/OrderCount", stage.OrderCount, 0, kMaxCount);
    for (size_t i = 0; i < stage.CurrentProducts.size(); ++i)
        clamp(fmt::format("/CurrentStage/CurrentProducts/{}/ProductLevel", i), stage.CurrentProducts[i].ProductLevel, 1,
              10000);
    for (size_t i = 0; i < data.Merchandises.size(); ++i)
        clamp(fmt::format("/Merchandises/{}/Level", i), data.Merchandises[i].Level, 1,
              Constants::MAX_MERCHANDISE_LEVEL);

    // Starts at 0, so CosmeticIndex must be at least 1 when nothing is owned. With the ids 3 and
    // 7, an index of 5 becomes 8. The addition below is done in 64 bits and capped, since an id of
    // 2147483647 would overflow an int32_t, and a lower limit above the upper one would break
    // std::clamp.
    int32_t highestId = 0;
    auto& items = data.CosmeticData.Cosmetics;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string at = fmt::format("/CosmeticData/Cosmetics/{}/", i);
        clamp(at + "Level", items[i].Level, 1, 10000);
        clamp(at + "QualityLevel", items[i].QualityLevel, 0, 3);
        clamp(at + "TotalUpgradeCost", items[i].TotalUpgradeCost, 0, INT32_MAX);
        // Gathered over all items first; the index can be checked only after the loop.
        highestId = std::max(highestId, items[i].Id);
    }
    // New items are numbered from CosmeticIndex: it must be past every item owned.
    clamp("/CosmeticIndex", data.CosmeticIndex, std::min<int64_t>(int64_t{highestId} + 1, INT32_MAX), INT32_MAX);
    return check;
}

}  // namespace paw::game
