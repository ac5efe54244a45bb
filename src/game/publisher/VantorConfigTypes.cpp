// The configuration classes the remote configuration makes an instance of: add a line for each
// new subclass of VantorConfig.
#include "game/publisher/RealConfig.h"
#include "game/publisher/VantorConfig.h"

namespace paw::game {

std::vector<VantorConfig::Factory> VantorConfig::Types() {
    return {
        [] { return std::make_unique<RealConfig>(); },
    };
}

}  // namespace paw::game
