// VantorIdentity: the values the SDK copies into every record's header — the game, the device,
// the versions and the day of the first start — read once at the SDK's start. The device id and
// the first-use time are made on the first start and kept in the SDK's store.
#pragma once

#include <cstdint>
#include <string>

namespace paw::game {

class VantorData;

struct VantorIdentity {
    static constexpr const char* kSdkVersion = "1.0.0";
    static constexpr const char* kGameName = "Pawmporium";
    static constexpr const char* kDeviceIdKey = "DEVICE_ID";
    static constexpr const char* kFirstUseKey = "FIRST_USE_TIME";

    std::string GameId;
    std::string GameName = kGameName;
    std::string Platform = "Desktop";
    std::string AppVersion;
    std::string DeviceId;
    /// The game has no accounts: the device stands for the player.
    std::string AccountId;
    std::string SDKVersion = kSdkVersion;
    /// The local date of the first start ("yyyy-MM-dd").
    std::string InstallDay;
    /// The first start, in Unix seconds.
    int64_t FirstUseTime = 0;

    /// Reads the kept values, making those missing (the first start happens at `now`).
    static VantorIdentity Load(VantorData& store, const std::string& gameId, int64_t now);
};

}  // namespace paw::game
