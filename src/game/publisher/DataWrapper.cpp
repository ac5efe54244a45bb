// Queued records.
#include "game/publisher/DataWrapper.h"

#include "game/publisher/DwhRetentionLog.h"
#include "game/publisher/DwhSessionLog.h"

namespace paw::game {

namespace {
// Turns a queued record into a JSON object and back. The same object is the request body and the
// stored form, so ToJson and FromJson must agree on the key names. The size test here keeps the
// subtraction from wrapping when the text is shorter than the tail.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

nlohmann::ordered_json DataWrapper::ToJson() const {
    nlohmann::ordered_json out;
    out["Data"] = Data;
    out["URL"] = URL;
    out["FailCount"] = FailCount;
    out["Sent"] = Sent;
    return out;
}

std::optional<DataWrapper> DataWrapper::FromJson(const nlohmann::json& value) {
    if (!value.is_object() || !value.contains("Data") || !value["Data"].is_string() || !value.contains("URL") ||
        !value["URL"].is_string())
        return std::nullopt;
    DataWrapper w;
    w.Data = value["Data"].get<std::string>();
    w.URL = value["URL"].get<std::string>();
    // Optional, unlike Data and URL: a missing or mistyped value leaves the default 0 or false.
    if (value.contains("FailCount") && value["FailCount"].is_number_integer()) w.FailCount = value["FailCount"];
    if (value.contains("Sent") && value["Sent"].is_boolean()) w.Sent = value["Sent"];
    w.AlwaysLegal = EndsWith(w.URL, DwhRetentionLog::kPath) || EndsWith(w.URL, DwhSessionLog::kPath);
    return w;
}

}  // namespace paw::game
