/*
 * Shows the player's power-ups in two grids, one for those started and one for those in stock,
 * plus a panel that explains the total factor. The data stays in BoostManager; the panel rebuilds
 * its slots from it. The started grid is redrawn by a timer, by the boostsChanged message and
 * after a use, the stock when the number owned changes. Using a slot queues the power-up, saves,
 * and then reports the use to tutorial and quests.
 */
#include "game/idle/boosts/BoostInventoryPanelController.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/util/Messenger.h"
#include "game/idle/IdleManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/story/QuestReport.h"

namespace game {

namespace {

using engine::Text;

// Set after the first use; until then the tutorial arrow may show.
constexpr std::string_view firstUseKey = "TutorialFreeBoost";

std::string timeLeftOf(int factor) {
    return TimeSpanToString(static_cast<double>(BoostManager::getInstance().secondsLeftOf(factor)));
}

// Runs its body once for as long as the stored key lasts; later uses return at the check.
void reportFirstUse() {
    if (platform::preferences().hasKey(firstUseKey)) return;

    AttributionStart::sendEvent("Tutorial32", "", "13");
    EventTrackingBase::startTutorialEventRequest({TutorialStep::PowerUpUsed, std::string(firstSceneId)});
    platform::preferences().setInt(firstUseKey, 1);
}

} // namespace

ENGINE_COMPONENT(BoostInventoryPanelController);

void BoostInventoryPanelController::describe(engine::Binding<BoostInventoryPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(bottles, availableGrid, activeGrid, infoPanel, infoRows);
}

void BoostInventoryPanelController::Bottle::describe(engine::Binding<Bottle>& bind) {
    ENGINE_BIND(upTo, sprite);
}

// Draws the started power-ups at once. The stock is left to the first update, where the initial
// count of -1 differs from any sum of 0 or more.
void BoostInventoryPanelController::start() {
    onTap(this, "ActiveTotalBoost/InfoButton", &BoostInventoryPanelController::InitInfoPanel);
    onTap(this, "Tabs/VouchersTab", [] { SceneChangeManager::ReplaceAdditiveScene("InstantCashInventoryScene"); });
    onTap(this, availableGrid->get<engine::Button>("DoubleIncomeForever/Button"),
          [] { SceneChangeManager::LoadShopWithPanel("doubleincome"); });
    onTap(this, availableGrid->get<engine::Button>("GetMore/Button"),
          [] { SceneChangeManager::LoadShopWithPanel("Boost"); });
    Messenger::boostsChanged.add(this, &BoostInventoryPanelController::showRunning);
    showRunning();
}

void BoostInventoryPanelController::update() {
    availableGrid->child("DoubleIncomeForever").setActive(!GameManager::allTimeCashBoost);
    if (tickTimer.tick()) showRunning();

    int owned = 0;
    // Adds up the pieces, not the stacks, so using one of three in a stack also changes the count
    // and triggers a rebuild.
    for (const BoostInfo& boost : BoostManager::getInstance().availableBoostsList)
        owned += boost.amount;
    if (std::exchange(powerUpsShown, owned) != owned) showAvailable();
}

void BoostInventoryPanelController::showRunning() {
    const BoostManager& boosts = BoostManager::getInstance();
    const std::vector<int> factors = boosts.startedFactors();
    child("NoActiveBoosts").setActive(factors.empty());
    child("ActiveTotalBoost").setActive(!factors.empty());
    activeGrid->destroyChildren();
    // The minimum below needs at least one factor, so an empty list has to leave here.
    if (factors.empty()) return;

    for (const int factor : factors)
        addSlot("idle/RunningPowerUp", *activeGrid, factor).get<Text>("TimeLeft").setText(timeLeftOf(factor));

    // The total holds until the first factor drops out, so its time is the shortest one: with 600
    // seconds left for x2 and 1800 for x5, it shows 600.
    const int firstToEnd =
        std::ranges::min(factors, {}, [&boosts](int factor) { return boosts.secondsLeftOf(factor); });
    const double total = IdleManager::current()->getTotalBoostsFactor(true, false);
    get<Text>("ActiveTotalBoost/BoostValueText").setText("x" + engine::numberText(total));
    get<Text>("ActiveTotalBoost/TimeLeft").setText(timeLeftOf(firstToEnd));
}

void BoostInventoryPanelController::showAvailable() {
    // Removes the slots made here one by one, because the grid also holds the fixed double income
    // and shop entries, which must survive.
    for (const auto& slot : std::exchange(slots, {}))
        slot->destroy();

    const auto& available = BoostManager::getInstance().availableBoostsList;
    // The arrow is for a player who has a single stack and hasn't used a power-up yet.
    const bool pointsAtIt = available.size() == 1 && !platform::preferences().hasKey(firstUseKey);
    for (const BoostInfo& boost : available) {
        engine::Object& slot = addSlot("idle/ItemSlot", *availableGrid, boost.factor);
        slot.setName(boost.name);
        // The size before the slot is added is its index, which puts the stock at the front in
        // list order, ahead of the fixed entries.
        slot.setSiblingIndex(static_cast<int>(slots.size()));
        slot.get<Text>("Duration").setText(TimeSpanToString(static_cast<double>(boost.durationInSeconds)));
        slot.get<Text>("Left").setText(std::to_string(boost.amount) + " " + localize("left"));
        slot.child("Button/TutorialArrow").setActive(pointsAtIt);
        // The name is copied, since the entry behind the reference can be erased from the list
        // before the tap comes.
        onTap(this, slot.get<engine::Button>("Button"), [this, name = boost.name] { use(name); });
        slots.emplace_back(slot);
    }
}

engine::Object& BoostInventoryPanelController::addSlot(std::string_view address, engine::Object& grid,
                                                       int factor) const {
    // Finds the first bottle whose upTo reaches the factor. The last one is left out of the search
    // and so catches all larger factors: with limits 4, 10 and 20, factor 6 gets the second and 50
    // the third. This needs rising limits and at least one bottle.
    const auto bottle = std::ranges::lower_bound(bottles.begin(), bottles.end() - 1, factor, {}, &Bottle::upTo);
    engine::Object& slot = engine::instantiate(address, grid);
    slot.get<engine::Image>("BoostImage").setSprite(bottle->sprite);
    slot.get<Text>("Factor").setText("x" + std::to_string(factor));
    return slot;
}

// The power-up is queued here and begins with the next turn of BoostRunLoop, whose message then
// redraws the total. Saving after the queueing stores the reduced stock and the queue together.
void BoostInventoryPanelController::use(const std::string& name) {
    BoostManager::getInstance().startBoostInList(name);
    SaveLoadManager::Save(true);
    playSound("buff");
    showRunning();
    reportFirstUse();
    QuestReport::special(TaskType::SPECIAL_USE_POWERUP);
}

// Builds the total as a sum in rows. Power-ups of 2 and 5 give 7, a running video doubles that to
// 14, and the lasting cash boost to 28, which equals getTotalBoostsFactor without skills.
void BoostInventoryPanelController::InitInfoPanel() {
    const BoostManager& boosts = BoostManager::getInstance();
    const IdleManager& hub = *IdleManager::current();
    infoPanel->setActive(true);
    infoRows->destroyChildren();

    for (const int factor : boosts.startedFactors())
        addInfoRow("PlusText", factor, "boosts", timeLeftOf(factor));
    if (boosts.isAnyBoostRuning()) addInfoRow("EvenText", boosts.getBoostsFactor(), "income");
    if (hub.isVideoBoostActive()) {
        addInfoRow("MulitplyText", 2, "1924", hub.boostInfo.ToString());
        addInfoRow("EvenText", boosts.getBoostsFactor() * 2, "income");
    }
    if (GameManager::allTimeCashBoost) {
        addInfoRow("MulitplyText", 2, "1925");
        addInfoRow("EvenText", hub.getTotalBoostsFactor(true, false), "income");
    }
}

void BoostInventoryPanelController::addInfoRow(std::string_view signText, double factor, std::string_view nameKey,
                                               const std::string& duration) {
    const engine::Object& row = engine::instantiate("idle/PowerUpPanel", infoRows);
    // Hides the two signs that don't match. The names have to equal those of the row's children,
    // spelling included.
    for (const std::string_view shown : {"PlusText", "MulitplyText", "EvenText"})
        row.child(shown).setActive(shown == signText);
    row.get<Text>("ValueText").setText(engine::numberText(factor) + "x");
    row.get<Text>("PowerUpNameText").setText(localize(nameKey));
    row.get<Text>("DurationText").setText(duration);
}

} // namespace game
