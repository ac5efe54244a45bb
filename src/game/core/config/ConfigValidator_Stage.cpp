// Checks of a stage table: products and their price rows, order rates, shop upgrades, reward.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/core/EnumNames.h"
#include "game/core/config/ConfigValidator.h"

namespace paw::game {

namespace {
using P = ConfigReport;
// Upper limit for the length of starUnlockSlot in CheckStage.
constexpr int kStarLevels = 7;
}  // namespace

// stageId says which stage the table was supplied for, and the checks below go by it rather than
// by stage.id. A wrong id in the data therefore costs one error and does not change which rules
// apply.
void ConfigValidator::CheckStage(const StageConfigData& stage, int32_t stageId, ConfigReport& report) {
    if (stage.id != stageId) report.Error("/id", fmt::format("{} in the table of stage {}", stage.id, stageId));
    if (stage.maxProductLevel < 1)
        report.Error("/maxProductLevel", fmt::format("{}: products need at least level 1", stage.maxProductLevel));
    if (stage.products.empty()) report.Error("/products", "a stage needs at least one product");

    // Remembers where each product type first appears. None is reported before it can reach the
    // map, so two None entries are not also called duplicates of each other.
    std::map<ProductType, size_t> firstOfType;
    for (size_t i = 0; i < stage.products.size(); ++i) {
        const auto& product = stage.products[i];
        const std::string at = P::Child("/products", i);
        if (product.product == ProductType::None)
            report.Error(P::Child(at, "product"), "None is not a product");
        else if (auto [it, fresh] = firstOfType.emplace(product.product, i); !fresh)
            report.Error(P::Child(at, "product"),
                         fmt::format("{} is already sold at /products/{}", EnumName(product.product), it->second));
        if (product.unlockCost < 0) report.Error(P::Child(at, "unlockCost"), "a price cannot be negative");
        if (product.startCost < 0) report.Error(P::Child(at, "startCost"), "a price cannot be negative");
        if (product.startUpgradeCost < 0) report.Error(P::Child(at, "startUpgradeCost"), "a price cannot be negative");
        // The negated comparison also catches NaN, which a plain test for 0 or less would let
        // through.
        if (!(product.startProductionTime > 0))
            report.Error(P::Child(at, "startProductionTime"),
                         fmt::format("{}: a production time must be above 0", product.startProductionTime));
        // Stages 1 and 2 price every level from their rows instead of the formulas.
        if (stageId == 1 || stageId == 2)
            CheckPriceRows(product, stage.maxProductLevel, P::Child(at, "upgrades"), report);
        // Places open one per star reached, so the list must read 1, 2, 3... (7 stars at most).
        for (size_t s = 0; s < product.starUnlockSlot.size(); ++s) {
            const int32_t want = static_cast<int32_t>(s) + 1;
            // Tested before the value, so an eighth entry is reported as one too many even if it
            // reads 8. An empty or shorter list is fine.
            if (want > kStarLevels) {
                report.Error(P::Child(at, "starUnlockSlot"),
                             fmt::format("{} entries, but products have only {} star levels",
                                         product.starUnlockSlot.size(), kStarLevels));
                break;
            }
            if (product.starUnlockSlot[s] != want) {
                report.Error(P::Child(P::Child(at, "starUnlockSlot"), s),
                             fmt::format("expected star count {}, found {} (one more place per star, from 1 on)", want,
                                         product.starUnlockSlot[s]));
                // One gap shifts everything after it. In 1, 2, 4, 5 only the third entry is
                // reported, as 4 where 3 was expected.
                break;
            }
        }
    }

    // The stage completes when the level total equals completeLevel exactly; the total moves in
    // steps of 1 up to products × maxProductLevel, so anything outside that is never met.
    const int64_t reachable = static_cast<int64_t>(stage.products.size()) * std::max(stage.maxProductLevel, 0);
    // With 6 products and a maximum level of 50, 300 passes and 301 does not. Without products the
    // reachable total is 0 and no completeLevel passes. The product is formed in 64 bits, so large
    // table values cannot overflow it.
    if (stage.completeLevel < 1 || stage.completeLevel > reachable)
        report.Error("/completeLevel", fmt::format("{} can never be reached: product levels add up to 1..{}",
                                                   stage.completeLevel, reachable));

    CheckThresholds(stage.orderCountRate, "/orderCountRate", report);
    // The number passed is how many products are unlocked while that list is in use, and it caps
    // the list's length at one less. orderTypeCountRate1 must therefore be empty, and
    // orderTypeCountRate4 may hold three thresholds.
    CheckOrderTypeRate(stage, stage.orderTypeCountRate1, 1, "orderTypeCountRate1", report);
    CheckOrderTypeRate(stage, stage.orderTypeCountRate2, 2, "orderTypeCountRate2", report);
    CheckOrderTypeRate(stage, stage.orderTypeCountRate3, 3, "orderTypeCountRate3", report);
    CheckOrderTypeRate(stage, stage.orderTypeCountRate4, 4, "orderTypeCountRate4", report);

    std::map<int32_t, size_t> firstOfId;
    for (size_t i = 0; i < stage.upgrades.size(); ++i) {
        const std::string at = P::Child("/upgrades", i);
        if (auto [it, fresh] = firstOfId.emplace(stage.upgrades[i].id, i); !fresh)
            report.Error(P::Child(at, "id"),
                         fmt::format("duplicate id {} (first at /upgrades/{})", stage.upgrades[i].id, it->second));
        CheckStageUpgrade(stage, stage.upgrades[i], at, report);
    }

    CheckReward(stage.expandReward, "/expandReward", report);
}

// Collects the levels that have a row, then looks for holes in 1 to maxLevel. Rows may come in any
// order. A row outside that range raises no error for its level and fills no hole.
void ConfigValidator::CheckPriceRows(const StageProductConfigData& product, int32_t maxLevel,
                                     const std::string& pointer, ConfigReport& report) {
    std::set<int32_t> levels;
    for (size_t r = 0; r < product.upgrades.size(); ++r) {
        const auto& row = product.upgrades[r];
        const std::string at = P::Child(pointer, r);
        if (!levels.insert(row.level).second)
            report.Error(P::Child(at, "level"), fmt::format("a second row for level {}", row.level));
        if (row.costUpgrade < 0) report.Error(P::Child(at, "costUpgrade"), "a price cannot be negative");
        if (row.revenue < 0) report.Error(P::Child(at, "revenue"), "a price cannot be negative");
    }
    std::vector<int32_t> missing;
    // Counting upwards gives FoldRuns the ascending list without repeats that it requires. When
    // maxLevel is below 1 nothing is missing, and CheckStage has already reported that value.
    for (int32_t level = 1; level <= maxLevel; ++level)
        if (!levels.count(level)) missing.push_back(level);
    // All the holes go into one error on the list, so a product without rows does not flood the
    // report with a line per level.
    if (missing.size() == 1)
        report.Error(pointer, fmt::format("no price row for level {} (maxProductLevel is {})", missing[0], maxLevel));
    else if (!missing.empty())
        report.Error(pointer,
                     fmt::format("no price rows for levels {} (maxProductLevel is {})", FoldRuns(missing), maxLevel));
}

// Accepts an empty list and equal neighbours, such as 20, 50, 50. It stops at the first bad entry,
// because later ones would be compared with a value already known to be wrong.
void ConfigValidator::CheckThresholds(const std::vector<int32_t>& list, const std::string& pointer,
                                      ConfigReport& report) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] < 0 || list[i] > 100) {
            report.Error(P::Child(pointer, i), fmt::format("{} is not a percent from 0 to 100", list[i]));
            return;
        }
        // The range test has passed for both numbers by now, so this error is purely about order.
        // The index guard keeps the first entry from reading before the list.
        if (i > 0 && list[i] < list[i - 1]) {
            report.Error(P::Child(pointer, i),
                         fmt::format("{} after {}: thresholds must be ascending", list[i], list[i - 1]));
            return;
        }
    }
}

// Applies two limits on the length: the products the stage has, and the products unlocked while
// the list is in use. With three products and unlocked at 4, three thresholds break the first
// limit although the second would allow them.
void ConfigValidator::CheckOrderTypeRate(const StageConfigData& stage, const std::vector<int32_t>& list, int unlocked,
                                         const std::string& key, ConfigReport& report) {
    const std::string pointer = P::Child("", key);
    CheckThresholds(list, pointer, report);
    // An order of 1 + k kinds needs k + 1 products to draw from.
    const size_t products = stage.products.size();
    // The empty test matters for a stage without products, where 0 >= 0 would otherwise report a
    // list that asks for nothing.
    if (list.size() >= products && !list.empty()) {
        report.Error(pointer, fmt::format("{} threshold(s) for a stage of {} product(s): an order cannot ask for more "
                                          "kinds than exist (at most {})",
                                          list.size(), products, products == 0 ? 0 : products - 1));
        // Stops here so that a list too long for the whole stage is not reported again for the
        // unlocked products.
        return;
    }
    // The same holds for the products unlocked while the list is in use. (With more entries than
    // that, the draw's redraw of a repeated kind would never end.)
    if (list.size() >= static_cast<size_t>(unlocked))
        report.Error(pointer,
                     fmt::format("{} threshold(s), but the list serves {}{} unlocked product(s): an order cannot "
                                 "ask for more kinds than are unlocked (at most {})",
                                 list.size(), unlocked, unlocked == 4 ? " or more" : "", unlocked - 1));
}

// The upgrade type decides what upgradeValue means, so each case has its own range. The cost is
// checked for every type.
void ConfigValidator::CheckStageUpgrade(const StageConfigData& stage, const StageUpgradeConfigData& upgrade,
                                        const std::string& pointer, ConfigReport& report) {
    const std::string value = P::Child(pointer, "upgradeValue");
    if (upgrade.upgradeCost < 0) report.Error(P::Child(pointer, "upgradeCost"), "a price cannot be negative");
    switch (upgrade.upgradeType) {
        // These two types act on one product, so the target must be among the stage's products.
        // productTarget is not looked at for the other types.
        case ShopUpgradeType::ReduceProductTime:
        case ShopUpgradeType::IncreaseProductCost: {
            bool sold = std::any_of(stage.products.begin(), stage.products.end(), [&](const StageProductConfigData& p) {
                return p.product == upgrade.productTarget;
            });
            if (!sold)
                report.Error(P::Child(pointer, "productTarget"),
                             fmt::format("{} is not a product of this stage", EnumName(upgrade.productTarget)));
            // Tip rows are checked against the start times on the promise that this only shortens.
            if (upgrade.upgradeType == ShopUpgradeType::ReduceProductTime &&
                !(upgrade.upgradeValue > 0 && upgrade.upgradeValue <= 1))
                report.Error(value,
                             fmt::format("{}: a time factor must be above 0 and at most 1", upgrade.upgradeValue));
            // Only values below 1 are refused. 1.9 passes but works as 1 after truncation, while
            // 0.5 would become 0.
            if (upgrade.upgradeType == ShopUpgradeType::IncreaseProductCost && upgrade.upgradeValue < 1)
                report.Error(value, fmt::format("{}: the cost factor is truncated to a whole number, so below 1 it "
                                                "lowers prices (to 0)",
                                                upgrade.upgradeValue));
            break;
        }
        case ShopUpgradeType::IncreaseAllProductCost:
            if (upgrade.upgradeValue < 1)
                report.Error(value, fmt::format("{}: the cost factor is truncated to a whole number, so below 1 it "
                                                "lowers prices (to 0)",
                                                upgrade.upgradeValue));
            break;
        // The value is a count here: 0.9 truncates to 0 customers and is refused, and 1.5 passes
        // as 1.
        case ShopUpgradeType::AddCustomer:
            if (upgrade.upgradeValue < 1)
                report.Error(value, fmt::format("{}: adds no customer (the count is truncated)", upgrade.upgradeValue));
            break;
        // Any factor above 0 is accepted, including one below 1. The negated test also refuses
        // NaN.
        case ShopUpgradeType::IncreaseEmployeeSpeed:
        case ShopUpgradeType::IncreaseChefSpeed:
        case ShopUpgradeType::IncreaseCasherSpeed:
            if (!(upgrade.upgradeValue > 0))
                report.Error(value, fmt::format("{}: a speed factor must be above 0", upgrade.upgradeValue));
            break;
        default:
            break;
    }
}

// Shared by the stage's expandReward and the store entries. The data text is parsed only for
// cosmetics, and only its form is judged; CheckCosmeticRewards looks the item up in the cosmetic
// table.
void ConfigValidator::CheckReward(const RewardData& reward, const std::string& pointer, ConfigReport& report) {
    if (reward.value < 0) report.Error(P::Child(pointer, "value"), fmt::format("{}: cannot be negative", reward.value));
    if (reward.type == RewardType::Cosmetic && !reward.GetCosmeticData())
        report.Error(P::Child(pointer, "data"),
                     fmt::format("\"{}\" does not name an item as \"id|rarity|quality\"", reward.data));
}

// Shortens a list of numbers for a message: 2, 3, 4, 7 becomes "2 to 4, 7". The input must be
// ascending without repeats, since a run is recognised only by each number being one above the
// last. An empty list gives an empty string.
std::string ConfigValidator::FoldRuns(const std::vector<int32_t>& sorted) {
    std::string out;
    for (size_t i = 0; i < sorted.size();) {
        // j moves to the last index of the run that starts at i. If it stays at i, the number
        // stands alone and is printed without a range.
        size_t j = i;
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += j == i ? fmt::format("{}", sorted[i]) : fmt::format("{} to {}", sorted[i], sorted[j]);
        // Continues after the whole run. As j is at least i, each pass consumes a number and the
        // loop ends.
        i = j + 1;
    }
    return out;
}

}  // namespace paw::game
