/*
 * Joins a worker's sprite frames with two separate layers, the coloured clothes and the loose
 * head. The frames and the head are fetched on creation, since enabling already starts the nodding
 * on that head. Each call of `animate` also decides whether the loose head shows.
 */
#include "game/idle/flow/WorkerFigure.h"

#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "game/idle/flow/Worker.h"
#include "game/idle/values/Bonuses.h"

namespace game {

ENGINE_COMPONENT(WorkerFigure);

void WorkerFigure::describe(engine::Binding<WorkerFigure>& bind) {
    ENGINE_BIND(unitType, customSet);
}

void WorkerFigure::onCreate() {
    head = get<engine::Image>("Head");
    controller = SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(object(), customSet);
    controller->attachImage(get<engine::Image>("Coloring"), "_color");
}

void WorkerFigure::onEnable() {
    setColor();
    run(Worker::HeadBob(head->object()));
}

void WorkerFigure::animate(SpriteController::Direction direction) {
    controller->Animate(direction);
    showHeadIfStanding();
}

void WorkerFigure::showHeadIfStanding() {
    // By alpha: switching an object on or off would make the whole screen sort itself anew.
    head->setAlpha(controller->RefSprites().size() <= 1 ? 1 : 0);
}

void WorkerFigure::setColor() {
    const std::optional<engine::Color> color = bonuses::workerCardColor(unitType);
    // Without a card colour the whole layer is switched off.
    child("Coloring").setActive(color.has_value());
    if (color) get<engine::Image>("Coloring").setColor(*color);
}

} // namespace game
