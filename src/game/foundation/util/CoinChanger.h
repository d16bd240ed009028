#pragma once

#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// Makes the image on its object a city's coin, and can show that city's header picture and the name of its money.
class CoinChanger : public engine::Component {
public:
    static void describe(engine::Binding<CoinChanger>& bind);

    /// The address of the coin of a city or of the event.
    static std::string coinOf(Location location);
    /// Any other location leaves the widget as it is.
    void show(Location shown);

private:
    void start() override;

    Location location = Location::UnknownLocation;
    /// Shows the active business's city in place of `location`.
    bool setLocationFromGameManager = false;
    engine::Ref<engine::Text> Textfield;
    engine::Ref<engine::Image> Header;
    /// One for each city, then the event's.
    std::vector<std::string> headers;
};

} // namespace game
