// GameData: the root of the player's save tree. The field order is the
// key order of data.json.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/data/BuffRevenueData.h"
#include "game/core/data/MerchandiseData.h"
#include "game/core/data/PlayerCosmeticData.h"
#include "game/core/data/StageData.h"

namespace paw::game {

struct GameData {
    int32_t Diamond = 0;
    int32_t IronKey = 0;
    int32_t DiamondKey = 0;
    /// One record per merchandise type bought so far.
    std::vector<MerchandiseData> Merchandises;
    /// Current stage, 1 to 7.
    int32_t StageId = 1;
    /// Progress in the current stage; replaced by a fresh record when the stage changes.
    StageData CurrentStage;
    /// The player's cosmetic items (the field is named like the item record, as in the file).
    PlayerCosmeticData CosmeticData;
    /// The next item number to hand out; only grows.
    int32_t CosmeticIndex = 1;
    bool IsRemoveAds = false;
    bool IsX2Revenue = false;
    /// Store entry ids already obtained (one-time and daily entries).
    std::vector<std::string> ProductBoughtIds;
    /// Diamond suitcases opened since the last guaranteed Epic item, 0 to 4.
    int32_t DiamondCosmeticBoxOpen = 0;
    /// At most one record per buff type.
    std::vector<BuffRevenueData> BuffRevenue;
    /// Unix time of the last currency change or pause; the reference for offline time.
    int64_t LastTime = 0;
    int32_t BankPigDiamond = 0;
    /// Unix time from which the wooden suitcase may be opened again.
    int64_t NextTimeOpenWoodenChest = 0;
    int32_t WoodenChestOpenCount = 0;
    bool VibrationOn = true;
    bool SoundOn = true;
    bool MusicOn = true;
    int32_t InstantGoldShowCount = 0;
    int64_t InstantGoldShowTime = 0;
    int64_t PromoteTime = 0;
    int64_t PromoteTimeCooldown = 0;
    ProductType PromoteProduct = ProductType::None;
    int32_t TutorialStep = 1001;
    int32_t PlayLevelTime = 0;
    /// -1 not asked yet, 1 agreed, 0 declined.
    int32_t SetConsent = -1;
    /// How gold amounts of 1000 and more are written: 0 the game's letters, 1 scientific,
    /// 2 engineering (GoldNotation).
    int32_t NumberNotation = 0;
    /// No screen shake, wiggles, pulses or flying currency; screens open without fading in.
    bool ReducedMotion = false;

    /// A fresh tree: every field at its fresh value, and `LastTime` and `NextTimeOpenWoodenChest`
    /// each read from paw::Clock::UnixNow() (so a new player may open the wooden suitcase at once).
    GameData();

    /// The same as the default constructor, named for the call sites that mean "a new game".
    static GameData Fresh() { return GameData(); }

    bool operator==(const GameData&) const = default;
};

}  // namespace paw::game
