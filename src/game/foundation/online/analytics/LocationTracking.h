#pragma once

#include "game/foundation/online/FormBase.h"

#include <string>

namespace game {

/// Asks where the player is, for the country code in the analytics events.
class LocationTracking : public FormBase {
public:
    struct Location {
        std::string ipAdress;
        std::string ipType;
        std::string continentCode;
        std::string continentName;
        std::string countryCode;
        std::string countryName;
        std::string regionCode;
        std::string regionName;
        std::string city;
        std::string zip;
        double latitude = 0;
        double longitude = 0;
    };

    /// Stands in every field of the location after a failed lookup.
    static constexpr int unknown = 123;

    /// Made on first use, on an object that is kept across scenes.
    static LocationTracking& getInstance();
    /// No lookup has told the country within the last day.
    static bool isLookupNeeded();

    LocationTracking();
    engine::RoutineHandle Request();
    const Location& location() const { return _location; }

private:
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;

    Location _location;
};

} // namespace game
