// CountryLookup: the offline answer, the installed lookup and the decoding of the service's JSON.
#include "game/core/CountryLookup.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace paw::game {

namespace {

// Finds a country code and hands it to a callback, with an empty text standing for no answer.
// Current picks the installed lookup or the built-in offline one. A lookup with a network client
// ends in DeliverAnswer, which decodes the body, or in DeliverNetworkError; both call back with a
// text, so the caller is never left waiting on a failure.
std::shared_ptr<CountryLookup>& Installed() {
    static std::shared_ptr<CountryLookup> lookup;
    return lookup;
}

// A missing or null key keeps the default; any other type than the field's is an error, as the
// answer is then not the location record.
void ReadText(const nlohmann::json& object, const char* key, std::string& field) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    // Decode catches this and turns it into its error text, so the exception does not reach
    // callers.
    if (!it->is_string()) throw std::runtime_error(std::string("key ") + key + " is not a text");
    field = it->get<std::string>();
}

void ReadInt(const nlohmann::json& object, const char* key, int32_t& field) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    // Accepts 1 but not 1.0 or a quoted "1", since the JSON library keeps integers and
    // floating-point numbers apart.
    if (!it->is_number_integer()) throw std::runtime_error(std::string("key ") + key + " is not an integer");
    field = it->get<int32_t>();
}

}  // namespace

void CountryLookup::GetCountry(Callback callback) {
    AtNextFrame([callback = std::move(callback)] {
        if (callback) callback(std::string());
    });
}

// Returns a plain reference that does not keep the lookup alive: Install may destroy the old one,
// so fetch it anew for each use.
CountryLookup& CountryLookup::Current() {
    static CountryLookup offline;
    auto& installed = Installed();
    return installed ? *installed : offline;
}

void CountryLookup::Install(std::shared_ptr<CountryLookup> lookup) { Installed() = std::move(lookup); }

std::optional<GeoLocation> CountryLookup::Decode(const std::string& body, std::string& error) {
    // Parse errors of the JSON library derive from std::exception too, so the one handler covers
    // broken text and wrong types alike.
    try {
        auto json = nlohmann::json::parse(body);
        if (!json.is_object()) throw std::runtime_error("the answer is not a JSON object");
        // Filled locally and returned only when every field has been read; a wrong type in the
        // last key still gives no location at all.
        GeoLocation geo;
        ReadText(json, "geo_request", geo.geo_request);
        ReadText(json, "geo_city", geo.geo_city);
        ReadText(json, "geo_region", geo.geo_region);
        ReadText(json, "geo_regionCode", geo.geo_regionCode);
        ReadText(json, "geo_regionName", geo.geo_regionName);
        ReadText(json, "geo_areaCode", geo.geo_areaCode);
        ReadText(json, "geo_dmaCode", geo.geo_dmaCode);
        ReadText(json, "geo_countryCode", geo.geo_countryCode);
        ReadText(json, "geo_countryName", geo.geo_countryName);
        ReadInt(json, "geo_inEU", geo.geo_inEU);
        ReadText(json, "geo_continentCode", geo.geo_continentCode);
        ReadText(json, "geo_continentName", geo.geo_continentName);
        ReadText(json, "geo_timezone", geo.geo_timezone);
        return geo;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

// A body that fails to decode is logged in full with the reason, and the callback still gets its
// empty text.
void CountryLookup::DeliverAnswer(const std::string& body, const Callback& callback) {
    std::string error;
    auto geo = Decode(body, error);
    if (!geo) Log::Error("Can't parse json data: " + body + " || error:" + error);
    if (callback) callback(geo ? geo->geo_countryCode : std::string());
}

void CountryLookup::DeliverNetworkError(const std::string& error, const Callback& callback) {
    if (callback) callback(std::string());
    Log::Error("Can't get country code due to network error:" + error);
}

void CountryLookup::AtNextFrame(std::function<void()> fn) {
    // Without a scene there are no frames to wait for; the boot would otherwise never go on.
    if (Scene* scene = Scene::Current()) {
        // `fn` is moved from only on this path, which returns, so the direct call below still has
        // it whole.
        scene->delayedCalls().Schedule(nullptr, "GetCountry", 0.0f, -1.0f, std::move(fn));
        return;
    }
    fn();
}

}  // namespace paw::game
