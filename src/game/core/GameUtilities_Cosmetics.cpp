// GameUtilities: cosmetic draws, the player's items of one type and the better-item markers.
#include "engine/time/Random.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/config/CosmeticRarityRate.h"
#include "game/core/data/GameData.h"
#include "game/cosmetics/CosmeticManager.h"

namespace paw::game {

namespace {

// Points into the running game's own tree, not a copy, so writes through it change the save data.
// Callers must handle null.
GameData* SaveTree() {
    GameManager* gm = GameManager::Existing();
    return gm ? &gm->gameData() : nullptr;
}

// Null means there is no table; a loaded table without rows gives a pointer to an empty vector, so
// a caller that indexes has to test both.
const std::vector<CosmeticConfigData>* CosmeticRows() {
    LocalDataManager* tables = LocalDataManager::Instance();
    const CosmeticConfigDataList* table = tables ? tables->CosmeticConfig() : nullptr;
    return table ? &table->dataList : nullptr;
}

// The better-item marker of a slot type; null for a value that is no slot.
int32_t* BestMarker(PlayerCosmeticData& cosmetics, CosmeticType type) {
    switch (type) {
        case CosmeticType::Hat:
            return &cosmetics.BestHat;
        case CosmeticType::Clothes:
            return &cosmetics.BestCloth;
        case CosmeticType::Utensil:
            return &cosmetics.BestUtensil;
    }
    return nullptr;
}

}  // namespace

const SpriteDataAssets* GameUtilities::Pictures() {
    const LocalDataManager* tables = LocalDataManager::Existing();
    return tables ? tables->SpriteDataAssets() : nullptr;
}

// Linear scan; should an id occur twice, the earlier row wins. The pointer refers to the table's
// own row.
const CosmeticConfigData* GameUtilities::CosmeticRow(int32_t cosmeticId) {
    if (const auto* rows = CosmeticRows())
        for (const auto& row : *rows)
            if (row.id == cosmeticId) return &row;
    return nullptr;
}

int32_t* GameUtilities::EquippedSlot(PlayerCosmeticData& cosmetics, CosmeticType type) {
    switch (type) {
        case CosmeticType::Hat:
            return &cosmetics.HatEquiped;
        case CosmeticType::Clothes:
            return &cosmetics.ClothEquiped;
        case CosmeticType::Utensil:
            return &cosmetics.UtensilEquiped;
    }
    return nullptr;
}

std::optional<CosmeticData> GameUtilities::RandomCosmeticByRate(const CosmeticRarityRate& rates) {
    // The bounds are running totals tested in ascending order. With 50, 80, 95 and 100, a draw of
    // 85 fails the first two and is Rare, and Uncommon's own share is 80 - 50 = 30 percent.
    int r = Random::Range(0, 100);
    CosmeticRarity rarity = CosmeticRarity::Common;
    if (r < rates.common)
        rarity = CosmeticRarity::Common;
    else if (r < rates.uncommon)
        rarity = CosmeticRarity::Uncommon;
    else if (r < rates.rare)
        rarity = CosmeticRarity::Rare;
    else if (r < rates.epic)
        rarity = CosmeticRarity::Epic;
    // Suitcases never draw Legendary or Mystic; past the last bound the draw is Common.
    return RandomCosmeticByRarity(rarity);
}

// The rarity doesn't narrow the choice of row: it is stamped on whichever row is drawn. The item
// is only returned here, not added to the player's collection.
std::optional<CosmeticData> GameUtilities::RandomCosmeticByRarity(CosmeticRarity rarity) {
    const auto* rows = CosmeticRows();
    if (!rows || rows->empty()) return std::nullopt;
    int index = Random::Range(0, static_cast<int>(rows->size()));
    return CosmeticData((*rows)[static_cast<size_t>(index)].id, rarity, 0);
}

std::vector<CosmeticData*> GameUtilities::FilterCosmeticSameType(CosmeticType type) {
    std::vector<CosmeticData*> items;
    GameData* data = SaveTree();
    if (!data) return items;
    // Iterates by reference because the addresses are handed out. Items whose id has no table row
    // are left out.
    for (auto& item : data->CosmeticData.Cosmetics) {
        const CosmeticConfigData* row = CosmeticRow(item.CosmeticId);
        if (row && row->type == type) items.push_back(&item);
    }
    return items;
}

bool GameUtilities::GetBestCosmetic(CosmeticData*& item, CosmeticType type) {
    GameData* data = SaveTree();
    if (!data) return false;
    PlayerCosmeticData& cosmetics = data->CosmeticData;
    // If this leaves `item` null, the first candidate below is taken outright.
    if (!item) {
        int32_t* equipped = EquippedSlot(cosmetics, type);
        if (equipped) item = cosmetics.Find(*equipped);
    }
    bool replaced = false;
    // `item` moves up during the scan, so each candidate meets the best so far. From a Rare level
    // 3 reference, another Rare level 3 is passed over, a Rare level 5 replaces it, then an Epic
    // level 1 replaces that.
    for (CosmeticData* candidate : FilterCosmeticSameType(type)) {
        // Quality is not compared; an equal item keeps the earlier one.
        bool better = !item || candidate->Rarity > item->Rarity ||
                      (candidate->Rarity == item->Rarity && candidate->Level > item->Level);
        if (better) {
            item = candidate;
            replaced = true;
        }
    }
    // `item` is non-null whenever `replaced` is set. The marker is written before the refresh
    // below, so the refresh runs with the new value in place.
    if (int32_t* marker = BestMarker(cosmetics, type)) *marker = replaced ? item->Id : 0;
    // Without the cosmetic manager nothing shows the badge yet.
    if (CosmeticManager* manager = CosmeticManager::Existing()) manager->RefreshCosmeticNoti();
    return replaced;
}

}  // namespace paw::game
