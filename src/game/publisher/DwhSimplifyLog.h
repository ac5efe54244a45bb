// DwhSimplifyLog: the log's operations without the level argument (the stored "Max_Level" is
// used), safe to call at any time: each call goes through the log cache, which runs it at once
// when the SDK has started and holds it until then otherwise.
#pragma once

#include <cstdint>
#include <string>

namespace paw::game {

class DwhSimplifyLog {
public:
    static void ActionLog(const std::string& from, const std::string& to, int64_t timeSeconds, int priority);
    static void AdsLog(const std::string& type, const std::string& adWhere);
    static void FunnelLog(const std::string& funnelName, const std::string& action, int priority);
    static void LevelLog(int level, int64_t durationSeconds, int wave, const std::string& difficulty,
                         const std::string& status);
    static void PropertyLog(const std::string& name, const std::string& value, int priority);
    static void ResourceLog(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                            const std::string& currency, int64_t amount);
    static void SessionLog(int64_t sessionSeconds, const std::string& gameMode);
};

}  // namespace paw::game
