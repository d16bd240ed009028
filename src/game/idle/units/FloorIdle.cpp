/*
 * Gives a floor its rules, its formula for throughput and its look. The floor's negative index
 * selects its saved state, and its positive number selects rules, title and machine. A change of
 * level goes through `setLevelText`, which also furnishes the room and adds workers. Locking has
 * two sides: `UnblockFloor` changes the saved state, `showOpen` changes what is seen.
 */
#include "game/idle/units/FloorIdle.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/DoorController.h"
#include "game/idle/flow/Worker.h"
#include "game/idle/units/IdleBase.h"
#include "game/idle/values/FloorRules.h"
#include "game/story/QuestReport.h"

namespace game {

using enum IdleTypeIds;

ENGINE_COMPONENT(FloorIdle);

void FloorIdle::describe(engine::Binding<FloorIdle>& bind) {
    bind.inherit<IdleBase>();
    ENGINE_BIND(doorController, crew, crewSpacing, workshop, rooms, machines);
}

FloorIdleProps& FloorIdle::getIdleManagerIdle() const {
    return IdleManager::current()->floorState(thisIdle);
}

std::string FloorIdle::getBaseTitle(bool translate) const {
    return IdleBase::getBaseTitle(translate) + " " + std::to_string(floorNumber());
}

const engine::Sprite& FloorIdle::picture() const {
    // The machines repeat: with four of them, floor 5 shows the first again. The floor number must
    // be at least 1 and the list must not be empty.
    return machines.at(static_cast<std::size_t>(floorNumber() - 1) % machines.size());
}

double FloorIdle::throughput(int level) {
    const double load = getIdleValue(CAPACITY, level);
    // A round is the walk plus the time to earn a full load. With load 100, 20 a second, a walk of
    // 5 seconds and two workers, the floor makes 100 * 2 / 10 = 20 a second.
    const double roundSeconds = getIdleValue(MOVE_TIME, level) + load / getIdleValue(EARN_TIME, level);
    return load * getIdleValue(AMOUNT_MONEY_MOVERS, level) / roundSeconds;
}

void FloorIdle::showOpen(bool open) {
    shownOpen = open;
    child("FloorLockedSymbol").setActive(!open);
    for (const auto& part : workshop)
        part->setActive(open);
}

void FloorIdle::UnblockFloor() {
    getIdleManagerIdle().unlocked = true;
    SaveLoadManager::Save();
}

void FloorIdle::start() {
    // The base class calls `setLevelText`, which is overridden here, so this also sets up the room
    // and the crew.
    IdleBase::start();
    get<engine::Text>("ElevatorNumberPlate/Text").setText(std::to_string(floorNumber()));
}

void FloorIdle::setLevelText() {
    IdleBase::setLevelText();

    const int shownLevel = getIdleLevelStartingWith1();
    // Levels as the player counts them: 1 to 9 bare, 10 to 24 better, 25 and up the richest.
    // `rooms` needs three pictures, or `at` throws.
    const std::size_t furnishing = shownLevel >= 25 ? 2 : shownLevel >= 10 ? 1 : 0;
    get<engine::Image>().setSprite(rooms.at(furnishing));
    handleAmountOfWorker();
}

void FloorIdle::handleAmountOfWorker() {
    const int wanted = engine::toInt(getExpectedCurrentValue(AMOUNT_MONEY_MOVERS));
    // The crew grows but is not reduced here. It must already hold the scene's worker, who is the
    // model for each copy.
    while (std::ssize(crew) < wanted) {
        const engine::Object& last = crew.back()->object();
        engine::Object& figure = engine::instantiate(crew.front()->object(), object());
        figure.setSiblingIndex(last.siblingIndex());
        // The offset counts from the first worker, whose position the copy starts with: at a
        // spacing of 30 the second stands 30 away and the third 60.
        figure.setX(figure.position().x + crewSpacing * static_cast<float>(crew.size()));
        crew.emplace_back(figure.get<Worker>());
    }
}

std::unique_ptr<const UnitRules> FloorIdle::makeRules(const std::string& sceneId) const {
    // `IdleBase` keeps the rules after their first use, so `thisIdle` must be set before any value
    // is asked for.
    return std::make_unique<FloorRules>(floorNumber(), sceneId);
}

double FloorIdle::valueBeforeManager(IdleTypeIds id, int level) {
    if (id != UNLOCK_SUPER_CASH) return IdleBase::valueBeforeManager(id, level);
    // This price follows the business's present cash rate, which the level alone does not give.
    // The cast relies on `makeRules` returning `FloorRules` and throws for another type.
    return dynamic_cast<const FloorRules&>(rules()).unlockBossMoney(IdleManager::current()->CalculateIdleCash());
}

void FloorIdle::reportLevelsToStory(int amount) const {
    QuestReport::floorLevelled(thisIdle, getIdleLevelStartingWith1(), amount);
}

} // namespace game
