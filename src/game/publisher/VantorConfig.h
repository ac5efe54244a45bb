// VantorConfig: a configuration object whose fields the publisher's remote configuration may
// overwrite, and the process-wide state of that configuration: one instance of every
// configuration class, the received values under A/B test, the name of the test this device runs
// and whether the endpoint has answered. C++ cannot list a class's fields by itself, so each class
// declares the fields remote values may set (`Fields`); nothing else is ever touched.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/publisher/ConfigField.h"
#include "game/publisher/ConfigObject.h"

namespace paw::game {

class VantorConfig {
public:
    using Factory = std::function<std::unique_ptr<VantorConfig>()>;

    virtual ~VantorConfig() = default;
    /// The class's name, for the log.
    virtual const char* ClassName() const = 0;
    /// The fields remote values may set, by name.
    virtual const std::map<std::string, ConfigField>& Fields() const = 0;

    // --- the process-wide state (guarded by Mutex()) ---
    static std::vector<std::unique_ptr<VantorConfig>> Configs;
    static std::vector<ConfigObject> TestingConfigs;
    static std::string RunningAbTesting;
    static bool UpdatedFromNet;
    static std::mutex& Mutex();

    /// Every configuration class the game has (one line per class, in VantorConfigTypes.cpp).
    static std::vector<Factory> Types();
    /// Makes one instance of each type into Configs (once; a type that cannot be made is logged
    /// and skipped). The caller holds Mutex().
    static void MakeInstances(const std::vector<Factory>& types);
    /// Applies received entries (`Name`, `Value`, `AbTesting`) to every instance: TestingConfigs
    /// starts again, each entry sets the field of that name where a class declares one, an entry
    /// that does not convert is logged and skipped, and the A/B-tested entries are kept. The
    /// caller holds Mutex().
    static void ApplyEntries(const nlohmann::json& entries);
    /// The registered instance of a class; null when there is none. The caller holds Mutex().
    template <typename T>
    static T* Get() {
        for (auto& config : Configs)
            if (auto* typed = dynamic_cast<T*>(config.get())) return typed;
        return nullptr;
    }
    /// Back to no instances and no state (between tests, and when the SDK stops for good).
    static void Reset();
};

}  // namespace paw::game
