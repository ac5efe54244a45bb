// DwhMessage: the header every publisher log record carries, followed by the fields of its kind.
// A kind names itself (the stable type name its sequence numbers are stored under), its endpoint
// path and its queue.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace paw::game {

struct DwhMessage {
    std::string GameId;
    std::string GameName;
    std::string Platform;
    std::string AppVersion;
    std::string DeviceId;
    std::string AbTestingVariable;
    std::string AbTestingValue;
    std::string AccountId;
    int RetentionDay = 0;
    std::string SDKVersion;
    std::string InstallDay;
    /// The record's sequence number within its kind.
    int ApiId = 0;

    virtual ~DwhMessage() = default;
    /// The stable name of the kind ("DwhActionLog"); its sequence numbers are kept under this
    /// name followed by "app_id".
    virtual const char* TypeName() const = 0;
    /// The endpoint's path ("/action-log").
    virtual const char* Path() const = 0;
    /// Sent once and dropped on a failure, instead of waiting for another try.
    virtual bool NoWait() const { return false; }
    /// Kept in the waiting queue however often its sending fails.
    virtual bool AlwaysLegal() const { return false; }
    /// The header's fields, then the kind's own, in order.
    nlohmann::ordered_json ToJson() const;

protected:
    virtual void WriteFields(nlohmann::ordered_json& out) const = 0;
};

}  // namespace paw::game
