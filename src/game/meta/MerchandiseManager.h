// MerchandiseManager: the current value of every bought merchandise boost, kept for the whole run.
// The values are built from the player's boosts at boot and grow with every purchase and raise.
#pragma once

#include <vector>

#include "game/core/Enums.h"
#include "game/core/SingletonMonoDontDestroy.h"

namespace paw::game {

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

    const std::vector<MerchandiseAttributeData>& Attributes() const { return attributes; }

private:
    std::vector<MerchandiseAttributeData> attributes;
};

}  // namespace paw::game
