// RealConfig: the SDK's sample configuration class. Nothing in the game reads its values; it
// shows how a class declares the fields remote values may set.
#pragma once

#include <string>

#include "game/publisher/VantorConfig.h"

namespace paw::game {

class RealConfig final : public VantorConfig {
public:
    int config1 = 0;
    std::string config2;
    float configFloat = 0.0f;
    std::string configTest2;
    int dayCalculationChange = 0;

    const char* ClassName() const override { return "RealConfig"; }
    const std::map<std::string, ConfigField>& Fields() const override;
};

}  // namespace paw::game
