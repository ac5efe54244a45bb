// The game manager's grants: currencies, rewards, revenue buffs and cosmetic items.
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/config/RewardData.h"

namespace paw::game {

// Only the change in memory is made here; callers ask for the save, as AddPlayerReward does at its
// end. Gold goes straight to the current stage, while diamonds and keys pass through the move
// lambda below. A negative amount takes from the balance.
void GameManager::AddPlayerCurrency(CurrencyType type, double amount) {
    // Balances move by whole units and stay within what their 32-bit fields hold (two large
    // rewards used to wrap round to a negative balance); the log reports the change that was made.
    if (!std::isfinite(amount)) {
        // NaN or infinity must stop here: a NaN would pass through std::clamp unchanged, its cast
        // to int32_t is undefined, and in Gold it would stick.
        Log::Warning(fmt::format("a currency change of {} is ignored", amount));
        return;
    }
    // The balance is taken by reference so that one body serves the three whole-number fields; the
    // name labels both the warning and the resource log.
    auto move = [&](int32_t& balance, const char* name) {
        // Truncation goes towards zero in both directions: 2.9 adds 2 and -2.9 takes 2.
        const double wanted = static_cast<double>(balance) + std::trunc(amount);
        // The clamp works in double before the cast, because casting an out-of-range double to
        // int32_t is undefined. A balance of 2147483000 with 1000 added wants 2147484000 and is
        // held at 2147483647.
        const auto now =
            static_cast<int32_t>(std::clamp(wanted, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
        // A double holds each 32-bit integer exactly, so the two differ only when the clamp has
        // acted.
        if (now != wanted) Log::Warning(fmt::format("{} balance held at {} ({} asked)", name, now, wanted));
        // Taken in 64 bits, as the distance between two 32-bit balances can exceed 32 bits. In the
        // clamped example above it is 647, the units really gained, not the 1000 asked.
        const int64_t units = static_cast<int64_t>(now) - balance;
        balance = now;
        // An amount below one unit, or a gain on a full balance, leaves nothing to report.
        if (units == 0) return;
        services_->ResourceLog(gameData_.StageId, units > 0 ? ResourceFlow::Source : ResourceFlow::Sink, name, name,
                               name, static_cast<double>(std::abs(units)));
    };
    switch (type) {
        case CurrencyType::Gold:
            // Gold keeps its fraction and has neither the 32-bit limit nor a resource log entry.
            gameData_.CurrentStage.Gold += amount;
            break;
        case CurrencyType::Diamond:
            move(gameData_.Diamond, "gem");
            break;
        case CurrencyType::IronKey:
            move(gameData_.IronKey, "ironKey");
            break;
        case CurrencyType::DiamondKey:
            move(gameData_.DiamondKey, "diamondKey");
            break;
        default:
            break;
    }
    // LastTime is what the boot's clock check, the missed-day reset and the offline earning
    // measure from, so a currency change counts as the player's latest activity.
    gameData_.LastTime = Clock::UnixNow();
    services_->RefreshCurrency();
    services_->RefreshStageUpdate();
}

// rateRow picks the row of drop rates in the store table, and chestKind is handed to the reward
// screen. A missing table, row or item is logged and nothing is granted.
void GameManager::OpenSuitcase(size_t rateRow, int chestKind) {
    const LocalDataManager* data = LocalDataManager::Instance();
    const StoreConfigDataList* store = data ? data->StoreConfig() : nullptr;
    if (!store || store->rates.size() <= rateRow) {
        Log::Error(fmt::format("Suitcase not opened: the store has no rate row {}", rateRow));
        return;
    }
    std::optional<CosmeticData> item = GameUtilities::RandomCosmeticByRate(store->rates[rateRow]);
    if (!item) {
        Log::Error("Suitcase not opened: the cosmetic table is empty");
        return;
    }
    // The copy that comes back carries the number the item was given, which the rolled item lacks.
    CosmeticData given = AddPlayerCosmetic(*item);
    services_->OpenCosmeticReward(given, chestKind);
}

// multi scales Diamond rewards alone; keys, gold, buffs and items are granted once whatever it is.
// resource is the source named in the earning log.
void GameManager::AddPlayerReward(const std::vector<RewardData>& rewards, int multi, const std::string& resource) {
    for (const RewardData& reward : rewards) {
        switch (reward.type) {
            case RewardType::OpenWoodenBox:
                OpenSuitcase(0, 1);
                break;
            case RewardType::OpenIronBox:
                OpenSuitcase(1, 2);
                break;
            case RewardType::OpenDiamondBox: {
                ++gameData_.DiamondCosmeticBoxOpen;
                // The counter is raised before the test, so with a threshold of N the first N-1
                // boxes roll by rate and the Nth draws from the Epic items, after which the count
                // starts again from 0.
                if (gameData_.DiamondCosmeticBoxOpen >= Constants::DIAMOND_COSMETIC_OPEN_EPIC) {
                    gameData_.DiamondCosmeticBoxOpen = 0;
                    if (auto item = GameUtilities::RandomCosmeticByRarity(CosmeticRarity::Epic)) {
                        CosmeticData given = AddPlayerCosmetic(*item);
                        services_->OpenCosmeticReward(given, 3);
                    }
                } else {
                    OpenSuitcase(2, 3);
                }
                services_->RefreshChestSate();
                break;
            }
            case RewardType::RemoveAds:
                gameData_.IsRemoveAds = true;
                break;
            case RewardType::x2RevenueForever:
                gameData_.IsX2Revenue = true;
                break;
            case RewardType::Diamond: {
                // Multiplied as double so that a large value cannot overflow int;
                // AddPlayerCurrency then limits the balance. A value of 80 with multi 2 gives 160.
                double amount = static_cast<double>(multi) * reward.value;
                AddPlayerCurrency(CurrencyType::Diamond, amount);
                services_->LogEarn("Diamond", amount, resource);
                break;
            }
            case RewardType::IronKey:
                AddPlayerCurrency(CurrencyType::IronKey, reward.value);
                break;
            case RewardType::DiamondKey:
                AddPlayerCurrency(CurrencyType::DiamondKey, reward.value);
                break;
            case RewardType::Cosmetic:
                // Data that cannot be parsed costs the player this one reward; the loop goes on
                // with the others.
                if (auto item = reward.GetCosmeticData()) {
                    AddPlayerCosmetic(*item);
                } else {
                    Log::Error("Cosmetic reward not granted: its data \"" + reward.data +
                               "\" is not \"id|rarity|quality\"");
                }
                break;
            case RewardType::x4hRevenue: {
                double sum = 0.0;
                for (const ProductData& p : gameData_.CurrentStage.CurrentProducts) sum += p.ProductCost;
                // The gold depends on the products of the running stage, not on the reward's
                // value: costs of 10 and 15 sum to 25 and give 25 * 4 * 60 = 6000. A stage without
                // products gives 0.
                double amount = sum * 4 * 60;
                AddPlayerCurrency(CurrencyType::Gold, amount);
                services_->LogEarn("Gold", amount, resource);
                break;
            }
            case RewardType::x2Revenue:
            case RewardType::x5Revenue:
            case RewardType::AdsRewardRevenue:
                AddRevenueBuff(reward.type, reward.value);
                break;
            default:
                break;  // a type this version does not know is skipped; the rest is still granted
        }
    }
    // The flags, the box counter and the buffs set above do not ask for a save themselves, so this
    // request covers them.
    SaveGameData();
}

// Keeps one entry per buff type: a repeat moves that entry's end, and a new type gets an entry
// ending the duration from now.
void GameManager::AddRevenueBuff(RewardType type, int value) {
    int64_t duration = value;
    if (type == RewardType::AdsRewardRevenue) {
        // The advert buff ignores the value passed in; its length is the base time scaled by the
        // merchandise bonus, with the fraction dropped.
        float scaled = GameUtilities::MerchandiseValue(MerchandiseType::IncreaseBuffTime) *
                       static_cast<float>(Constants::BUFF_TIME_BASE);
        duration = static_cast<int64_t>(scaled);
    }
    for (BuffRevenueData& buff : gameData_.BuffRevenue) {
        if (buff.BuffType == type) {
            // A stored end of 1000 and a duration of 300 give 1300, whatever the clock says.
            buff.EndTime += duration;  // from the stored end, even one that has passed
            return;
        }
    }
    BuffRevenueData buff;
    buff.BuffType = type;
    buff.EndTime = Clock::UnixNow() + duration;
    gameData_.BuffRevenue.push_back(buff);
    if (type == RewardType::AdsRewardRevenue) services_->ShowBuffTimeText();
}

// Id numbers the owned item, while CosmeticId names its row in the config table, so two copies of
// one cosmetic differ in Id. With CosmeticIndex at 7 the item gets 7 and the next one 8.
CosmeticData GameManager::AddPlayerCosmetic(CosmeticData item) {
    item.Id = gameData_.CosmeticIndex++;
    auto& items = gameData_.CosmeticData.Cosmetics;
    items.push_back(item);
    services_->ResourceLog(gameData_.StageId, ResourceFlow::Source, "cosmetic", std::to_string(item.CosmeticId),
                           "cosmetic", 1);
    const LocalDataManager* data = LocalDataManager::Instance();
    // The table is needed just for the item's type; without it, or without a matching row, the
    // item is still kept and saved.
    if (const CosmeticConfigDataList* table = data ? data->CosmeticConfig() : nullptr) {
        for (const CosmeticConfigData& row : table->dataList) {
            if (row.id == item.CosmeticId) {
                // Points at the stored element, not the parameter, and holds only until the vector
                // grows again, so it must not be kept. The returned item is the separate copy made
                // before this step.
                CosmeticData* reference = &items.back();
                GameUtilities::GetBestCosmetic(reference, row.type);
                break;
            }
        }
    }
    SaveGameData();
    return item;
}

}  // namespace paw::game
