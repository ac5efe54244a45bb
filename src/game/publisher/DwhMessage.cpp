// The records' common header.
#include "game/publisher/DwhMessage.h"

namespace paw::game {

// Builds a record's JSON with the common header first and the kind's own fields after it, through
// WriteFields. The ordered type keeps this insertion order, so moving a line changes the text
// sent.
nlohmann::ordered_json DwhMessage::ToJson() const {
    nlohmann::ordered_json out;
    out["GameId"] = GameId;
    out["GameName"] = GameName;
    out["Platform"] = Platform;
    out["AppVersion"] = AppVersion;
    out["DeviceId"] = DeviceId;
    out["AbTestingVariable"] = AbTestingVariable;
    out["AbTestingValue"] = AbTestingValue;
    out["AccountId"] = AccountId;
    out["RetentionDay"] = RetentionDay;
    out["SDKVersion"] = SDKVersion;
    out["InstallDay"] = InstallDay;
    out["ApiId"] = ApiId;
    WriteFields(out);
    return out;
}

}  // namespace paw::game
