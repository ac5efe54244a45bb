// The records' identity values.
#include "game/publisher/VantorIdentity.h"

#include <fmt/format.h>

#include <random>

#include "engine/platform/Platform.h"
#include "game/publisher/VantorData.h"
#include "game/publisher/VantorDate.h"

namespace paw::game {

namespace {
// A random id in the form of a version-4 UUID. It identifies the installation to the publisher
// and decides nothing in the game, so it does not come from the game's seeded generator.
std::string MakeDeviceId() {
    std::random_device device;
    std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device());
    const uint64_t high = (bits() & 0xFFFFFFFFFFFF0FFFull) | 0x4000ull;
    const uint64_t low = (bits() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}
}  // namespace

VantorIdentity VantorIdentity::Load(VantorData& store, const std::string& gameId, int64_t now) {
    VantorIdentity id;
    id.GameId = gameId;
    id.AppVersion = Platform::AppVersion();
    id.Platform = Platform::Name();
    id.DeviceId = store.GetText(kDeviceIdKey);
    if (id.DeviceId.empty()) {
        id.DeviceId = MakeDeviceId();
        store.SetText(kDeviceIdKey, id.DeviceId);
    }
    id.AccountId = id.DeviceId;
    id.FirstUseTime = store.GetInt(kFirstUseKey, 0);
    if (id.FirstUseTime <= 0) {
        id.FirstUseTime = now;
        store.SetInt(kFirstUseKey, now);
    }
    id.InstallDay = VantorDate::LocalDateText(id.FirstUseTime);
    return id;
}

}  // namespace paw::game
