// PlayerCosmeticData: lookups of an owned item and of the better-item marker by slot type.
#include "game/core/data/PlayerCosmeticData.h"

#include <algorithm>

namespace paw::game {

int32_t PlayerCosmeticData::GetBestItemID(CosmeticType type) const {
    switch (type) {
        case CosmeticType::Hat:
            return BestHat;
        case CosmeticType::Clothes:
            return BestCloth;
        case CosmeticType::Utensil:
            return BestUtensil;
    }
    return 0;  // a value outside the enumeration (read from a file or cast)
}

const CosmeticData* PlayerCosmeticData::Find(int32_t id) const {
    if (id == 0) return nullptr;
    auto item = std::find_if(Cosmetics.begin(), Cosmetics.end(), [id](const CosmeticData& c) { return c.Id == id; });
    return item == Cosmetics.end() ? nullptr : &*item;
}

CosmeticData* PlayerCosmeticData::Find(int32_t id) {
    return const_cast<CosmeticData*>(static_cast<const PlayerCosmeticData&>(*this).Find(id));
}

}  // namespace paw::game
