// GeoLocation: the location record a country lookup service answers with, as JSON.
#pragma once

#include <cstdint>
#include <string>

namespace paw::game {

// Every JSON key is the field name: the service's fixed prefix "geo_" followed by the item it
// names ("geo_countryCode"). A key the answer leaves out (or sends as null) keeps the empty text
// or 0. Only the country code is used, by the consent step.
struct GeoLocation {
    std::string geo_request;
    std::string geo_city;
    std::string geo_region;
    std::string geo_regionCode;
    std::string geo_regionName;
    std::string geo_areaCode;
    std::string geo_dmaCode;
    /// Two-letter code, "FR".
    std::string geo_countryCode;
    std::string geo_countryName;
    /// 1 when the country is in the European Union.
    int32_t geo_inEU = 0;
    std::string geo_continentCode;
    std::string geo_continentName;
    std::string geo_timezone;
};

}  // namespace paw::game
