#pragma once

#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"

namespace game {

/// The side buttons of a business that lead to offers: the city's package, and those that last a day.
class OfferButtons : public engine::Component {
public:
    /// An offer that has run out unbought opens the next of the chain for a day.
    static void setPackageTimeStamps();

    /// Shows the offers that are open, with the time that they have left.
    void handlePackageActivationStates();

private:
    void start() override;
    engine::Object& button(std::string_view name) const;
    void refreshCityPack();
    void onCityPackClicked();

    Location city = Location::UnknownLocation;
};

} // namespace game
