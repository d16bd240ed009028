/*
 * Numbers wait here in order of arrival while a single routine pops them one at a time, each as a
 * pooled effect at this object's place. `add` starts that routine only when none is running, so
 * later numbers join the same queue.
 */
#include "game/fight/display/PopNumberQueue.h"

#include "engine/base/Random.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/effects/FightsystemFX.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/pools/ObjectPoolController.h"

namespace game {

ENGINE_COMPONENT(PopNumberQueue);

void PopNumberQueue::describe(engine::Binding<PopNumberQueue>& bind) {
    ENGINE_BIND(attackOffset, damageNumberDelay);
}

void PopNumberQueue::add(std::string text, engine::Color color, bool isHit) {
    if (scripts<FightManager>().IsFightForAnimation()) return;
    waiting.push_back({std::move(text), color, isHit});
    if (!counting.isRunning()) counting = run(showAll());
}

engine::Routine PopNumberQueue::showAll() {
    co_await engine::seconds(attackOffset + engine::random().range(0.0f, 0.1f));
    while (!waiting.empty()) {
        // The entry stays in the queue while it is shown, because `pop` gets a reference to it. An
        // `add` made meanwhile is harmless to that reference, since growing a deque at its end
        // moves no element.
        pop(waiting.front());
        waiting.pop_front();
        co_await engine::realSeconds(damageNumberDelay);
    }
}

void PopNumberQueue::pop(const Damage& entry) {
    // Raised before the pool is asked, so listeners hear of the hit even when no number can be
    // had.
    if (entry.isHit) onHitShown();

    const auto pool = ObjectPoolController::GetPool(poolLabel);
    if (!pool) return;
    const auto number = pool->WaitForPooledObject(object().worldPosition(), 0, object().parent()).as<FightsystemFX>();
    if (!number) return;
    number->SetDefaultColor(entry.color);
    number->SetText(entry.text);
}

} // namespace game
