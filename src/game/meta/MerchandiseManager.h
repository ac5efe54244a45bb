// MerchandiseManager: the current value of every bought merchandise boost, kept for the whole run.
// The values are built from the player's boosts at boot and grow with every purchase and raise,
// which it also makes: the boosts screen's buttons come here.
#pragma once

#include <vector>

#include "game/core/Enums.h"
#include "game/core/SingletonMonoDontDestroy.h"
#include "game/core/config/MerchandiseConfigData.h"

namespace paw::game {

struct MerchandiseData;

class MerchandiseManager final : public SingletonMonoDontDestroy<MerchandiseManager> {
public:
    struct MerchandiseAttributeData {
        MerchandiseType attribute = MerchandiseType::IncreaseTipRate;
        float value = 0.0f;

        MerchandiseAttributeData(MerchandiseType attribute, float value) : attribute(attribute), value(value) {}
    };

    /// Adds the value of every boost the player owns that has a table row: its base value plus
    /// one step per level above 1.
    void LoadMerchandiseAttributes();
    /// The current value of a boost; the value of a boost not bought when it has no record.
    float GetMerchandiseAtt(MerchandiseType type) const;
    /// Adds `value` to the boost's record (made when missing). A faster customer walk reaches the
    /// running stage's customers at once.
    void UpdateAttribute(MerchandiseType type, float value);
    /// The boosts screen's button for `type`: buys a boost not owned yet at its row's price (only
    /// when the balance of the row's currency pays it), or raises an owned one by a level for
    /// level × DIAMOND_UPGRADE_MERCHANDISE diamonds up to MAX_MERCHANDISE_LEVEL. A purchase is
    /// saved and the screen drawn again where it was scrolled; a refused one changes nothing.
    void MerchandiseEventHandle(MerchandiseType type);

    /// The diamonds a boost of `level` costs to raise to the next level.
    static int RaisePrice(int level);
    /// The value of a boost of `level` (1 on the first purchase).
    static float ValueAtLevel(const MerchandiseConfigData& row, int level);

    const std::vector<MerchandiseAttributeData>& Attributes() const { return attributes; }

private:
    bool Raise(MerchandiseData& owned, const MerchandiseConfigData& row);
    bool BuyFirst(const MerchandiseConfigData& row);

    std::vector<MerchandiseAttributeData> attributes;
};

}  // namespace paw::game
