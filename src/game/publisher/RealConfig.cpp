// The sample configuration's fields.
#include "game/publisher/RealConfig.h"

namespace paw::game {

// Maps each remote name to a pointer to a member rather than to a value, so one table, built on
// the first call, serves every instance; a member left out here cannot be set remotely.
const std::map<std::string, ConfigField>& RealConfig::Fields() const {
    static const std::map<std::string, ConfigField> fields = {
        {"config1", ConfigField::Int(&RealConfig::config1)},
        {"config2", ConfigField::Text(&RealConfig::config2)},
        {"configFloat", ConfigField::Decimal(&RealConfig::configFloat)},
        {"configTest2", ConfigField::Text(&RealConfig::configTest2)},
        {"dayCalculationChange", ConfigField::Int(&RealConfig::dayCalculationChange)},
    };
    return fields;
}

}  // namespace paw::game
