/*
 * Shows one unit's level-up offer and sells it. `startDialog` sets the unit, and from then on
 * `updateUpgradeStats` redraws the whole panel from the unit's current values: on a timer, on a
 * change of cash, after a tap on an amount and after a purchase. The panel keeps no prices or
 * levels of its own, since the chosen amount lives in the unit. The arrows go through `walk`,
 * which calls `startDialog` again with a neighbour.
 */
#include "game/idle/units/LevelPopupPanelController.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/util/Messenger.h"
#include "game/idle/FirstLessons.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/IdleBase.h"
#include "game/tutorials/ChapterToUnlockFeatures.h"
#include "game/ui/effects/LevelUpEffect.h"
#include "game/ui/effects/TemporaryPrefabController.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

namespace {

using engine::Image;
using engine::Text;
using enum IdleTypeIds;

// Ties a button under `BuyAmountBar` to the amount it chooses. The name serves as the path of the
// child, so it has to match the scene.
struct AmountTab {
    std::string_view name;
    int amount;
};

constexpr AmountTab amountTabs[] = {
    {"Factor1", 1}, {"Factor5", 5}, {"Factor10", 10}, {"FactorMax", IdleBase::maxAmount}};

} // namespace

ENGINE_COMPONENT(LevelPopupPanelController);

void LevelPopupPanelController::describe(engine::Binding<LevelPopupPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(statIcons);
}

void LevelPopupPanelController::start() {
    for (const AmountTab& tab : amountTabs) {
        // The tab is captured by value, as the handler outlives the loop.
        onTap(this, child("UpgradeFactorPanel/BuyAmountBar").get<engine::Button>(tab.name),
              [this, tab] { OnUpgradeFactorSwitchButtonClicked(tab.amount); });
    }
    onTap(this, "UpgradeFactorPanel/UpgradeButton", &LevelPopupPanelController::OnUpgradeButtonClicked);
    onTap(this, "NextButton", &LevelPopupPanelController::OnNextButtonClicked);
    onTap(this, "PreviousButton", &LevelPopupPanelController::OnPreviousButtonClicked);
    onTap(this, "CardButton", &LevelPopupPanelController::OnCallCardPanelButton);
    onTap(this, "NextBoostPanel/VehicleBasePanel", &LevelPopupPanelController::OpenCarScene);
    // Worker cards come out of chests.
    child("CardButton")
        .setActive(
            ChapterToUnlockFeatures::isThisFeatureUnlocked(ChapterToUnlockFeatures::SpecialFeature::ChestInventory));
    // Without this the price button would lag behind the cash until the next tick of the timer.
    Messenger::cashChanged.add(this, &LevelPopupPanelController::updateUpgradeStats);
}

void LevelPopupPanelController::startDialog(engine::Ref<IdleBase> unit) {
    idleBase = unit;
    get<Image>("Portrait/LeImage").setSprite(unit->picture());
    updateUpgradeStats();
}

void LevelPopupPanelController::update() {
    if (ticker.tick()) updateUpgradeStats();
}

void LevelPopupPanelController::OnUpgradeFactorSwitchButtonClicked(int amount) {
    idleBase->setBuyAmount(amount);
    updateUpgradeStats();
}

void LevelPopupPanelController::updateUpgradeStats() {
    // The timer and the cash message can both come before `startDialog` has set a unit.
    if (!idleBase) return;

    get<Text>("Title").setText(idleBase->getLevelTitle());
    get<Text>("Cash/CashText").setText(GameManager::getCashMoney(GameManager::getCurrentLocation()).ToString());
    showBoostProgress();
    showBuyAmount();
    showStats();
}

// Levels count from 0, so the label adds 1. The bar counts the next purchase as already begun:
// with a last boost at 19, the next at 49 and level 24 it is (24 - 19 + 1) / 30 = 0.2 full, and at
// level 48 it is full. The casts keep the division from being done in whole numbers.
void LevelPopupPanelController::showBoostProgress() {
    const int level = idleBase->getIdleLevel();
    const int last = idleBase->rules().lastBoostLevel(level);
    const int next = idleBase->rules().nextBoostLevel(level);
    get<Text>("NextBoostPanel/NoVehiclePanel/NextBoostValue").setText(std::to_string(next + 1));
    get<Image>("NextBoostPanel/NoVehiclePanel/Track/BoostBar")
        .setFillAmount(static_cast<float>(level - last + 1) / static_cast<float>(next - last));
}

void LevelPopupPanelController::showBuyAmount() {
    // `getBuyAmount` gives the number of levels, which under the maximum could equal 5 or 10 and
    // mark the wrong tab. So the maximum is compared by its marker.
    const int chosen = idleBase->isMaxFactorBuyAmount() ? IdleBase::maxAmount : idleBase->getBuyAmount();
    for (const AmountTab& tab : amountTabs)
        child("UpgradeFactorPanel/BuyAmountBar").child(tab.name).child("Selected").setActive(tab.amount == chosen);

    // This looks at the level after the purchase, not at the present one. A base at level 2395
    // with 10 chosen would reach 2405, past 2399, so the button reads "Max" although a smaller
    // amount still fits.
    const bool isOver = idleBase->exceedsMaxLevel();
    const bool canPay = idleBase->enoughMoneyAvailableToBuyLevel();
    engine::Object& button = child("UpgradeFactorPanel/UpgradeButton");
    button.get<Text>("FactorValue").setText(isOver ? localize("Max") : localize("LevelUpBy", idleBase->getBuyAmount()));
    auto& price = button.get<PriceButton>();
    isOver ? price.showInstead("") : price.setPrice(idleBase->getLevelUpCost());
    price.setOnSale(!isOver);
    button.child("Icon").setActive(!isOver);
    button.child("TutorialArrow").setActive(canPay && firstLessons::step() == firstLessons::earningCash);
}

// The first row belongs to the throughput, and the others follow the order of the unit's
// `stats()`, shifted by one. Rows without a stat are hidden, and a stat beyond the last row isn't
// shown. The panel needs at least one row, because `front()` is read unconditionally.
void LevelPopupPanelController::showStats() {
    const int level = idleBase->getIdleLevel();
    const int target = idleBase->getLevelUpLevel();
    const auto stats = idleBase->rules().stats();
    const auto rows = child("IdleStatsPanel").children();

    showStat(*rows.front(), idleBase->throughput(level), idleBase->throughput(target), true);
    for (std::size_t index = 0; index + 1 < rows.size(); ++index) {
        engine::Object& row = *rows[index + 1];
        row.setActive(index < stats.size());
        if (index >= stats.size()) continue;

        const IdleTypeIds id = stats[index].id;
        // The icon list begins with the value whose id is 1, hence the shift. `at` throws if the
        // scene's list is too short for an id.
        row.get<Image>("Icon").setSprite(statIcons.at(static_cast<std::size_t>(id) - 1));
        row.get<Text>("IdleStatName").setText(localize(stats[index].nameKey));
        showStat(row, shownValue(id, level), shownValue(id, target), id == EARN_TIME || id == LOAD_SPEED);
    }
}

// The gain is rounded to two decimals before the test, so a change of 0.004 shows as no gain at
// all. It is also left out when the target lies past the last level, as that level can't be
// bought. A plus sign is added for a rise alone.
void LevelPopupPanelController::showStat(engine::Object& row, double now, double afterwards, bool isRate) const {
    const double gain = engine::roundEven(afterwards - now, 2);
    const bool showsGain = gain != 0 && !idleBase->exceedsMaxLevel();
    row.get<Text>("IdleCurrentStat").setText(shortAmount(now) + (isRate ? localize("perSecond") : ""));
    row.get<Text>("IdleUpgradeStat").setText(showsGain ? (gain > 0 ? "+" : "") + shortAmount(gain) : "");
}

// In deliver mode the base's capacity stands for the whole crew: a load of 1000 with 3 porters
// reads 3000. Both factors are taken at the same level, so the gain in `showStat` includes porters
// who join on the way.
double LevelPopupPanelController::shownValue(IdleTypeIds id, int level) const {
    const bool isWholeDelivery =
        id == CAPACITY && idleBase->getIdleType() == IdleType::Base && IdleManager::current()->isDeliverMode();
    return idleBase->getIdleValue(id, level) *
           (isWholeDelivery ? idleBase->getIdleValue(AMOUNT_MONEY_MOVERS, level) : 1);
}

// Both conditions are asked again at the tap, as the button is only as fresh as the last redraw.
void LevelPopupPanelController::OnUpgradeButtonClicked() {
    if (idleBase->exceedsMaxLevel()) return;

    if (idleBase->enoughMoneyAvailableToBuyLevel()) {
        playSound("upgrade");
        idleBase->BuyLevel();
        get<LevelUpEffect>("Portrait/LeImage/LevelUpEffect").triggerLevelUpEffect();
        trackFirstUpgrades();
    } else {
        TemporaryPrefabController::show(object().root(), localize("NotEnoughMoney"));
    }
    updateUpgradeStats();
}

// Runs after the purchase, so the level already includes it. Each step is reported once per
// preference store, under its enum name. The test is `>= 5` because a purchase can jump over 5:
// from 1, ten levels lead to 11. The elevator's step waits until the floor's key exists, so the
// literal key must stay equal to that step's enum name.
void LevelPopupPanelController::trackFirstUpgrades() const {
    auto& preferences = platform::preferences();
    const auto reportOnce = [&preferences](TutorialStep step) {
        const std::string key = engine::enumName(step);
        if (preferences.hasKey(key)) return;
        preferences.setInt(key, 1);
        EventTrackingBase::startTutorialEventRequest({step, std::string(firstSceneId)});
    };

    if (idleBase->name() == "Floor -1" && idleBase->getIdleLevelStartingWith1() >= 5)
        reportOnce(TutorialStep::UpgradeToLvl5);
    else if (idleBase->getIdleType() == IdleType::Elevator && preferences.hasKey("UpgradeToLvl5"))
        reportOnce(TutorialStep::UpgradeElevator);
}

// Adding the size keeps the remainder from going negative: of 7 units, one step back from position
// 0 is (0 - 1 + 7) % 7 = 6. A unit that isn't in the round gets position 7, which acts like
// position 0.
void LevelPopupPanelController::walk(int steps) {
    const std::vector<engine::Ref<IdleBase>> round = IdleManager::current()->openUnits();
    const auto position = std::ranges::find(round, idleBase) - round.begin();
    startDialog(round.at(static_cast<std::size_t>((position + steps + std::ssize(round)) % std::ssize(round))));
}

void LevelPopupPanelController::OnCallCardPanelButton() {
    if (!SceneChangeManager::waitingForStorySceneToLoad)
        SceneChangeManager::LoadSceneAndStartDialog<IdleType>("ChestScene", idleBase->getIdleType());
}

void LevelPopupPanelController::OpenCarScene() {
    SceneChangeManager::UnloadAllAdditiveScenesAndLoadNewAdditive("VehicleInventory");
}

} // namespace game
