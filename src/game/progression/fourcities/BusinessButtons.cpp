/*
 * Draws the business buttons and city locks of the four-city map by walking the businesses in
 * their unlock order. The walk carries whether the last two existing buttons were enabled, and
 * from that decides which button shows a price and whether a city lock can be opened. For the
 * tutorial a button may pretend to sell another business; refresh works this out again each time,
 * and offerOf answers from the last result. Once the pretence has been stopped, a shared flag
 * keeps it off for later refreshes too.
 */
#include "game/progression/fourcities/BusinessButtons.h"

#include "game/fightmodes/PlacePictures.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/CoinChanger.h"
#include "game/idle/IdleManager.h"
#include "game/progression/map/MapProgress.h"
#include "game/social/events/EventInfos.h"

namespace game {

namespace {

constexpr engine::Color white{1, 1, 1, 1};
constexpr std::string_view eventId = "Event";

/// Empty unless the button names a business to pretend with.
std::string pretendedBy(const engine::Object& button) {
    // Just a text of two characters counts as a business id: "D1" is returned as it stands, while
    // an empty or longer text gives "".
    const auto label = button.find<engine::Text>("fake_unlock_number");
    return label && label->text().size() == 2 ? label->text() : "";
}

} // namespace

void BusinessButtons::describe(engine::Binding<BusinessButtons>& bind) {
    // No method here assigns lockedSprite, so it depends on this binding. lockedColor is not bound
    // and keeps the value from its declaration.
    ENGINE_BIND(lockedSprite);
}

engine::Ref<engine::Object> BusinessButtons::find(const engine::Object& map, const std::string& sceneId) {
    return map.find(fmt::format("{}/Map/{}", engine::enumName(locationOf(sceneId)), sceneId));
}

bool BusinessButtons::isEnabled(const std::string& sceneId) {
    // The event is not a business, so it has to be answered before the business test, and its
    // state comes from the event data.
    if (sceneId == eventId) return EventInfos::getInstance(false).isEventEnabled(sceneId);
    return isBusinessId(sceneId) && GameManager::isSceneAvailable(sceneId);
}

// With two enabled buttons followed by two locked ones, the third sees previous = true and shows
// its price. It then passes on previous = false, so the fourth stays locked without one.
void BusinessButtons::refresh(const engine::Object& map) {
    _isFaking = false;
    Neighbours before;
    Location city = cities.front();
    for (const std::string& sceneId : sceneOrderList()) {
        const auto button = find(map, sceneId);
        // Skipped before the neighbours are updated, so an id without a button does not break the
        // chain between the buttons around it.
        if (!button) continue;
        if (locationOf(sceneId) != city) {
            city = locationOf(sceneId);
            // Drawn on reaching the city's first button and before the neighbours move on, so
            // before.previous still describes the last button of the city before it.
            showLock(map, city, isEnabled(sceneId), before.previous);
        }
        showButton(*button, before);
        // The old previous is read before the assignment, which moves it into earlier.
        before = {isEnabled(sceneId), before.previous};
    }
    // The walk met no button of the last city, so its lock has not been drawn yet. It is drawn as
    // closed.
    if (city < Location::Location4) showLock(map, Location::Location4, false, before.previous);
}

void BusinessButtons::stopFaking(const engine::Object& map) {
    _stopFaking = true;
    refresh(map);
}

// Relies on _isFaking from the latest refresh. showButton calls it in the middle of one, after it
// has settled that flag for the button.
std::string BusinessButtons::offerOf(const engine::Object& button) const {
    const std::string pretended = pretendedBy(button);
    return _isFaking && !pretended.empty() ? pretended : button.name();
}

void BusinessButtons::showButton(const engine::Object& button, Neighbours before) {
    const std::string& sceneId = button.name();
    const bool enabled = isEnabled(sceneId);
    button.get<engine::Image>().setSprite(enabled ? businessPicture(sceneId) : lockedSprite);
    button.get<engine::Image>().setColor(enabled ? white : lockedColor);
    button.child("Locked").setActive(!enabled);

    // Once the pretending button's own business is enabled, the pretence ends for good, before the
    // label is read below.
    if (enabled && button.find("fake_unlock_number")) _stopFaking = true;
    const std::string pretended = _stopFaking ? "" : pretendedBy(button);
    // The named business must have an earlier letter than the button's own, and the button two
    // places back must be enabled. A label "B1" on button "D1" passes the first test, since 'B' <
    // 'D'.
    if (!pretended.empty()) _isFaking = pretended.front() < sceneId.front() && before.earlier;

    const bool isForSale = pretended.empty() ? !enabled && before.previous : _isFaking;
    const IdleNumber cost = isForSale ? IdleManager::getSceneUnlockCosts(offerOf(button)) : IdleNumber();
    button.child("Name").setActive(enabled || cost > 0);
    showEventTitle(button);
    showPrice(button, cost);

    const auto steps = button.find("PrestigePanel");
    if (!steps) return;
    steps->setActive(enabled);
    // Shows the one step whose position equals the prestige counter: a counter of 2 shows the
    // third child.
    for (const auto& step : steps->children())
        step->setActive(step->siblingIndex() == MapProgress::getPrestigeCounterForScene(sceneId));
}

void BusinessButtons::showEventTitle(const engine::Object& button) {
    const auto title = EventInfos::getInstance(false).getProperty(button.name(), "EventTitle");
    const auto name = button.find<engine::Text>("Name");
    if (title && !title->empty() && name) name->setText(*title);
}

// Must run after showButton has set the locked look, because a price takes away the lock and the
// grey again. A cost of zero hides the price and leaves that look alone.
void BusinessButtons::showPrice(const engine::Object& button, IdleNumber cost) {
    button.child("unlock_number").setActive(cost > 0);
    button.child("unlock_panel").setActive(cost > 0);
    if (cost == 0) return;
    button.get<engine::Text>("unlock_number").setText(shortAmount(cost));
    button.child("Locked").setActive(false);
    button.get<engine::Image>().setColor(white);
}

void BusinessButtons::showLock(const engine::Object& map, Location city, bool isOpen, bool isNext) {
    const auto lock = map.find(engine::enumName(city) + "/LocationLock");
    if (!lock) return;
    const IdleNumber cost = IdleManager::getLocationUnlockCosts(city);
    lock->setActive(cost > 0 && !isOpen);
    // A lock whose predecessor is not enabled asks for the previous city. Otherwise it shows the
    // price and the button, so the two looks exclude each other.
    lock->child("unlock_previous_location").setActive(!isNext);
    lock->child("unlock_number").setActive(isNext);
    lock->child("UnlockButton").setActive(isNext);
    lock->get<engine::Text>("unlock_number").setText(shortAmount(cost));

    const Location payingCity = IdleManager::getLocationUnlockCostsLocation(city);
    // If the paying location is not a city, the coin keeps the picture it has.
    if (isCity(payingCity))
        lock->get<engine::Image>("unlock_number/CoinImage").setSprite(CoinChanger::coinOf(payingCity));
}

} // namespace game
