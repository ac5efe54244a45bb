// The remote configuration's instances and the application of received values.
#include "game/publisher/VantorConfig.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace paw::game {

// Holds the shared configuration state and writes received values into it. MakeInstances has to
// fill Configs before ApplyEntries can set any field, since entries are matched against the names
// each instance declares. The same mutex guards all four statics.
std::vector<std::unique_ptr<VantorConfig>> VantorConfig::Configs;
std::vector<ConfigObject> VantorConfig::TestingConfigs;
std::string VantorConfig::RunningAbTesting;
bool VantorConfig::UpdatedFromNet = false;

std::mutex& VantorConfig::Mutex() {
    static std::mutex mutex;
    return mutex;
}

void VantorConfig::MakeInstances(const std::vector<Factory>& types) {
    // A second call keeps the existing instances, so pointers handed out by Get stay valid and
    // values already applied are not lost.
    if (!Configs.empty()) return;
    for (const Factory& make : types) {
        try {
            if (std::unique_ptr<VantorConfig> config = make()) Configs.push_back(std::move(config));
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Remote configuration: a configuration class could not be made: {}", e.what()));
        }
    }
}

void VantorConfig::ApplyEntries(const nlohmann::json& entries) {
    // Cleared before the array check, so an answer without usable entries also ends the previous
    // list of tested values.
    TestingConfigs.clear();
    if (!entries.is_array()) return;
    for (const nlohmann::json& entry : entries) {
        if (!entry.is_object() || !entry.contains("Name") || !entry["Name"].is_string()) continue;
        const std::string name = entry["Name"].get<std::string>();
        const nlohmann::json value = entry.value("Value", nlohmann::json());
        // The search goes on after a match: two classes that declare the same name both receive
        // the value.
        for (auto& config : Configs) {
            auto field = config->Fields().find(name);
            if (field == config->Fields().end()) continue;
            if (!field->second.set(*config, value))
                Log::Warning(fmt::format("Remote configuration: {}.{} keeps its value: {} is not a {}",
                                         config->ClassName(), name, value.dump(), field->second.typeName));
        }
        // Kept even when no class declares the name or the value did not convert.
        if (entry.value("AbTesting", false)) TestingConfigs.push_back(ConfigObject{name, value});
    }
}

// Locks Mutex() itself, unlike the two methods above, so the caller must not hold it. Pointers
// from Get are invalid afterwards.
void VantorConfig::Reset() {
    std::lock_guard lock(Mutex());
    Configs.clear();
    TestingConfigs.clear();
    RunningAbTesting.clear();
    UpdatedFromNet = false;
}

}  // namespace paw::game
