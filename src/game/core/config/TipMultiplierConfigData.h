// TipMultiplierConfigData: the tip multiplier for an effective production time.
#pragma once

namespace paw::game {

struct TipMultiplierConfigData {
    float time = 0.0f;
    float multiplier = 0.0f;
};

}  // namespace paw::game
