/*
 * Picks the coin picture, header picture and money name that belong to one location and puts them
 * on the widget. The location is settled once, at start, and a later call to `show` can replace
 * it.
 */
#include "game/foundation/util/CoinChanger.h"

#include "game/foundation/Foundation.h"

namespace game {
namespace {

// The location with value 1 gets index 0. A value of 0 would wrap round to the largest size_t,
// which `at` refuses by throwing.
std::size_t indexOf(Location location) {
    return static_cast<std::size_t>(location) - 1;
}

} // namespace

ENGINE_COMPONENT(CoinChanger);

void CoinChanger::describe(engine::Binding<CoinChanger>& bind) {
    bind.field("Location", &CoinChanger::location);
    ENGINE_BIND(setLocationFromGameManager, Textfield, Header, headers);
}

std::string CoinChanger::coinOf(Location location) {
    static constexpr std::array names{"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami", "Event"};
    return std::string("icons/cash") + names.at(indexOf(location));
}

// With a `Header` set, `headers` needs an entry for the location shown, as `at` throws on a
// shorter list.
void CoinChanger::show(Location shown) {
    if (!isCity(shown) && shown != Location::EventLocation) return;

    get<engine::Image>().setSprite(coinOf(shown));
    if (Header) Header->setSprite(headers.at(indexOf(shown)));
    if (Textfield) Textfield->setText(moneyName(shown));
}

void CoinChanger::start() {
    const bool followsGame = setLocationFromGameManager && !GameManager::getActiveSceneId().empty();
    show(followsGame ? GameManager::getCurrentLocation() : location);
}

} // namespace game
