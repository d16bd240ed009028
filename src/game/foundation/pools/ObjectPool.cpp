/*
 * Hands out copies of a template object and takes them back for reuse. WaitForPooledObject picks a
 * free copy or makes one, then places and activates it; ReturnPooledObject hides it and parks it
 * under "Free". objectList holds free and used copies alike, and inUse alone tells them apart.
 */
#include "game/foundation/pools/ObjectPool.h"

#include "engine/core/Scenes.h"
#include "game/foundation/util/VexLogger.h"

#include <algorithm>

namespace game {

engine::Ref<PoolableObject> ObjectPool::WaitForPooledObject(engine::Vec2 worldPosition, float rotation,
                                                            engine::Ref<engine::Object> parent) {
    const auto pooled = RequestPooledObject();
    if (!pooled) return nullptr;

    engine::Object& copy = pooled->object();
    // Marked before Reset and Spawn run, so that a request made from within them cannot get the
    // same copy.
    pooled->inUse = true;
    pooled->stopAllRoutines();
    copy.setParent(parent);
    pooled->Reset();
    copy.setWorldPosition(worldPosition);
    // Turns the world rotation into one relative to the parent: 90 under a parent at 30 becomes
    // 60.
    copy.setRotation(rotation - (parent ? parent->worldRotation() : 0));
    copy.setActive(true);
    pooled->Spawn();
    return pooled;
}

void ObjectPool::ReturnPooledObject(PoolableObject& pooled) {
    pooled.OnReturn();
    pooled.object().setActive(false);
    pooled.object().setParent(child("Free"));
    pooled.Reset();
    // Cleared last, so the copy cannot be handed out again while OnReturn and Reset are at work.
    pooled.inUse = false;
}

engine::Ref<PoolableObject> ObjectPool::RequestPooledObject() {
    // A copy that was handed out dies with the parent it was given.
    std::erase(objectList, nullptr);
    const auto free = std::ranges::find_if(objectList, [](const auto& pooled) { return !pooled->inUse; });
    if (free != objectList.end()) return *free;
    return AddNewPoolElement();
}

engine::Ref<PoolableObject> ObjectPool::AddNewPoolElement() {
    if (std::ssize(objectList) >= maximumPoolSize) {
        VexLogger::Warning("Maximumum Pool Size for Pool " + name() + " reached, not adding another, returning null!");
        return nullptr;
    }
    // poolSize follows the largest count reached: at 5 with 5 copies present it becomes 6, with 3
    // present it stays 5. PopulatePool later fills up to it.
    poolSize = std::max(poolSize, static_cast<int>(objectList.size()) + 1);
    return CreateNewPoolableObject();
}

void ObjectPool::PopulatePool() {
    while (std::ssize(objectList) < poolSize)
        CreateNewPoolableObject();
}

void ObjectPool::ClearPool() {
    // The list is emptied before the first copy is destroyed. Copies still in use are destroyed
    // too.
    for (const auto& pooled : std::exchange(objectList, {})) {
        if (pooled) pooled->object().destroy();
    }
}

engine::Ref<PoolableObject> ObjectPool::CreateNewPoolableObject() {
    engine::Object& copy = engine::instantiate(templateAddress, child("Free"));
    copy.setActive(false);
    copy.setName(name());

    auto& pooled = copy.get<PoolableObject>();
    objectList.emplace_back(pooled);
    pooled.OnPopulate();
    pooled.Reset();
    return pooled;
}

} // namespace game
