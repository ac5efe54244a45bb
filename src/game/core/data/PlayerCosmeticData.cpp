// PlayerCosmeticData: lookup of the better-item marker by slot type.
#include "game/core/data/PlayerCosmeticData.h"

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

}  // namespace paw::game
