/*
 * Holds what floors, elevator and transport have in common: their values, level purchases, hiring
 * and the level button. Values start from the rules that a subclass supplies, then pass through
 * managers, cards and raid boosts in `getIdleValue`; prices take the same path, so a manager can
 * make levels cheaper. Purchases depend on the cash at hand, the chosen amount and the next boost
 * level. The chosen amount is kept in the preferences for each unit, while the level and the
 * managers live in the unit's saved state.
 */
#include "game/idle/units/IdleBase.h"

#include "engine/base/Random.h"
#include "game/clans/coins/ClanCoins.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/util/NameGenerator.h"
#include "game/idle/managers/ManagerLooks.h"
#include "game/idle/managers/SuperManagerObject.h"
#include "game/idle/values/Bonuses.h"

#include <fmt/format.h>

namespace game {

namespace {

using enum IdleTypeIds;
using Titles = ManagerObject::Titles;

// Throughput divides by some of these values, so they are held above zero.
constexpr double smallestValue = 0.1;

struct Applicant {
    Titles title;
    float effectTime;
    float coolDownTime;
};

Applicant drawApplicant() {
    // Lot 0 gives an Executive, 1 to 3 a Senior and the rest a Junior.
    const int lot = engine::random().range(0, 10);
    if (lot == 0) return {Titles::Executive, 60, 360};
    return lot <= 3 ? Applicant{Titles::Senior, 180, 1040} : Applicant{Titles::Junior, 120, 720};
}

void handleVezazPoints() {
    constexpr int clanCoinsPerBoostLevel = 10;
    awardClanCoins(clanCoinsPerBoostLevel, engine::findObject("LevelPanelCanvas"));
}

} // namespace

ENGINE_COMPONENT(IdleBase);

void IdleBase::describe(engine::Binding<IdleBase>& bind) {
    ENGINE_BIND(portrait, levelButton);
}

std::string IdleBase::getBaseTitle(bool translate) const {
    const std::string key = engine::enumName(getIdleType());
    return translate ? localize(key) : key;
}

std::string IdleBase::getLevelTitle() const {
    return fmt::format("{} {} {}", getBaseTitle(), localize("Level"), getIdleLevelStartingWith1());
}

UnitValues& IdleBase::values() {
    // Built on first use, when the virtual `makeRules` can reach the subclass. The scene and the
    // prestige counter are those of that moment; a later change does not reach the cached values.
    if (!cachedValues) {
        const std::string sceneId = GameSceneManager::GetSceneId();
        cachedValues.emplace(makeRules(sceneId), sceneId, scripts<GameSceneManager>().GetPrestigeCounter());
    }
    return *cachedValues;
}

double IdleBase::getIdleValue(IdleTypeIds id, int level) {
    // An override is final: neither managers, bonuses nor the lower limit touch it.
    if (const auto fixed = overrides.values.find(id); fixed != overrides.values.end()) return fixed->second;

    double value = getValueChangeFromManager(valueBeforeManager(id, level), id);
    // Cards and raid boosts raise what a unit earns, carries and loads. Walking times, prices and
    // head counts are left alone.
    if (id == EARN_TIME || id == CAPACITY || id == LOAD_SPEED) {
        const IdleType type = rules().type();
        value *= bonuses::workerCard(type) * bonuses::raidBoost(type);
    }
    return std::max(value, smallestValue);
}

double IdleBase::getValueChangeFromManager(double value, IdleTypeIds id) {
    IdlePropsBaseClass& state = getIdleManagerIdle();
    // A super manager shuts out the hired one entirely. His main effects count while he is active,
    // his available passive ones at any time, and each works on the result of the one before.
    if (SuperManagerObject* superManager = state.getSuperManager()) {
        if (superManager->isActive()) {
            for (const ManagerObject::Effect effect : superManager->superManagerEffects)
                value =
                    adjustIdleValueByManagerEffect(id, effect, static_cast<double>(superManager->effectValue), value);
        }
        for (const auto& passive : superManager->getAvailablePassiveEffectForSuperManager())
            value = adjustIdleValueByManagerEffect(id, passive.effect, passive.value, value);
        return value;
    }

    ManagerObject* manager = state.getHiredManager();
    if (!manager || !manager->isActive()) return value;
    return adjustIdleValueByManagerEffect(id, manager->effectType, static_cast<double>(manager->effectValue), value);
}

double IdleBase::adjustIdleValueByManagerEffect(IdleTypeIds id, ManagerObject::Effect effect, double strength,
                                                double value) {
    // The two enums are matched by number, so the numbers of `Effect` and `IdleTypeIds` must stay
    // in step.
    if (static_cast<int>(id) != static_cast<int>(effect)) return value;

    const double skill = bonuses::managerEffect(rules().type(), id);
    if (id != LEVEL_UP_COST) return rules().withManagerFactor(id, value, strength * skill);
    // Prices fall where other values rise: 100 at strength 0.2 and skill 1.25 becomes 100 / 1.25 *
    // 0.8 = 64. A strength of exactly 1 would make the price zero, so it counts as no cut and
    // leaves 80.
    return value / skill * (strength == 1 ? 1 : 1 - strength);
}

int IdleBase::getBuyAmount() {
    return isMaxFactorBuyAmount() ? getMaxBuyAmount() : buyAmount;
}

void IdleBase::setBuyAmount(int amount) {
    buyAmount = amount;
    platform::preferences().setInt(getBuyAmountKey(), amount);
}

void IdleBase::SwitchUpdate() {
    constexpr std::array amounts{1, 5, 10};
    currentSwitch = (currentSwitch + 1) % amounts.size();
    setBuyAmount(amounts.at(currentSwitch));
}

int IdleBase::getMaxBuyAmount() {
    const int level = getIdleLevel();
    // "Max" stops at the next boost level, even if the cash would reach further.
    const int untilBoostLevel = rules().nextBoostLevel(level) - level;

    int count = 0;
    double cost = getIdleValue(LEVEL_UP_COST, level);
    // `cost` runs one level ahead of `count`. With 100 in cash and steps of 30, 40 and 50, it goes
    // 30, 70, 120 and the loop ends at a count of 2.
    while (count < untilBoostLevel && GameManager::hasEnoughCashMoneyToRemove(cost))
        cost += getIdleValue(LEVEL_UP_COST, level + ++count);
    // At least 1 even when the cash covers none, so callers must still check the price.
    return std::max(count, 1);
}

std::string IdleBase::getBuyAmountKey() const {
    const std::string city = engine::enumName(GameManager::getCurrentLocation());
    // The untranslated title keeps the key the same in every language, and a floor's title adds
    // its number. A change to this format would lose the saved choices.
    return fmt::format("BuyAmount_{}_{}_{}", city, GameSceneManager::GetSceneId(), getBaseTitle(false));
}

double IdleBase::getLevelUpCost(int level, int amount) {
    double cost = 0;
    // Each level has its own price, so a purchase of several is a sum and not a multiple.
    for (int step = 0; step < amount; ++step)
        cost += getIdleValue(LEVEL_UP_COST, level + step);
    return cost;
}

bool IdleBase::enoughMoneyAvailableToBuyLevel() {
    return GameManager::hasEnoughCashMoneyToRemove(getLevelUpCost());
}

void IdleBase::BuyLevel() {
    if (enoughMoneyAvailableToBuyLevel() && !exceedsMaxLevel()) {
        // Fixed before the payment: in "max" mode the amount follows from the cash and the level,
        // and both change below.
        const int amount = getBuyAmount();
        GameManager::removeCashMoney(getLevelUpCost());
        for (int step = 0; step < amount; ++step) {
            // Each level is checked by itself, so a boost level in the middle of a purchase of 5
            // or 10 still pays its clan coins.
            if (rules().isBoostLevel(++getIdleManagerIdle().idleLevel)) handleVezazPoints();
        }
        reportLevelsToStory(amount);
        setLevelText();
    }
    SaveLoadManager::Save();
}

void IdleBase::OnLevelButtonClicked() {
    if (!SceneChangeManager::waitingForStorySceneToLoad)
        SceneChangeManager::LoadSceneAndStartDialog<engine::Ref<IdleBase>>("LevelScene", this);
}

int IdleBase::hireManagerAndReturnIndex(double price) {
    IdlePropsBaseClass& state = getIdleManagerIdle();
    // The size before the insertion is the position of the new manager.
    const auto index = static_cast<int>(state.GetManagerList().size());
    state.GetManagerList().push_back(createManager(price));
    // The newcomer starts here at once if the unit has no hired manager; otherwise he waits in the
    // list. The price is just recorded, so the cash and the next price are the caller's task.
    if (state.managerIndex == IdlePropsBaseClass::noManager) state.managerIndex = index;
    return index;
}

ManagerObject IdleBase::createManager(double price) {
    ManagerObject manager;
    manager.belongsTo(getIdleType());
    manager.managerName = NameGenerator::CreateRandomName();
    manager.priceOfManager = price;

    const Applicant applicant = drawApplicant();
    manager.title = applicant.title;
    manager.effectTime = applicant.effectTime;
    manager.coolDownTime = applicant.coolDownTime;
    manager.spriteIndex = engine::random().range(0, managerLooks::figuresForEachTitle);
    const auto effects = rules().allowedEffects();
    manager.effectType = engine::random().pick(effects);
    // The strength depends on title and effect, so both must be drawn first.
    manager.effectValue = rules().effectValue(manager.title, manager.effectType);
    return manager;
}

void IdleBase::start() {
    buyAmount = platform::preferences().getInt(getBuyAmountKey(), 1);
    levelUpPossible = levelButton->child("LevelUpPossible");
    onTap(this, levelButton->get<engine::Button>(), &IdleBase::OnLevelButtonClicked);
    // Virtual, so a subclass with more to show for a level does it here as well.
    setLevelText();
    showWhetherLevelUpPossible();
}

void IdleBase::update() {
    // The price is a sum over several levels, so it is worked out on the timer's ticks instead of
    // on each update.
    if (tickTimer.tick()) showWhetherLevelUpPossible();
}

void IdleBase::setLevelText() {
    levelButton->get<engine::Text>("Text").setText(std::to_string(getIdleLevelStartingWith1()));
}

void IdleBase::showWhetherLevelUpPossible() {
    // "Max" is always at least one level, and never more than the cash covers.
    const double price = getLevelUpCost(getIdleLevel(), isMaxFactorBuyAmount() ? 1 : buyAmount);
    levelUpPossible->setActive(getIdleLevel() < rules().maxLevel() && GameManager::hasEnoughCashMoneyToRemove(price));
}

} // namespace game
