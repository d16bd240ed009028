/*
 * Keeps each pool as a component on a labelled child of one root object in the base scene, so the
 * scene tree itself is the registry. Opening a pool creates the root on first use, lookups walk
 * its children, and clearing without refilling destroys the root with everything below it.
 */
#include "game/foundation/pools/ObjectPoolController.h"

#include "engine/base/State.h"
#include "engine/core/Scenes.h"

namespace game {
namespace {

auto& poolParent = engine::state<engine::Ref<engine::Object>>();

std::vector<engine::Ref<ObjectPool>> allPools() {
    std::vector<engine::Ref<ObjectPool>> pools;
    for (int index = 0; poolParent && index < poolParent->childCount(); ++index)
        pools.push_back(poolParent->child(index).find<ObjectPool>());
    return pools;
}

} // namespace

ObjectPool& ObjectPoolController::OpenNewPool(std::string_view label, std::string_view templateAddress, int size,
                                              int maximumPoolSize) {
    if (const auto present = GetPool(label)) return *present;
    if (!poolParent) poolParent = engine::scenes().base().createRoot("ObjectPoolController");

    engine::Object& holder = poolParent->createChild(std::string(label));
    // Copies are made below an inactive object, so that their hooks wait until they are handed out.
    holder.createChild("Free").setActive(false);

    auto& pool = holder.add<ObjectPool>();
    pool.templateAddress = templateAddress;
    // The starting size is capped by the maximum: a size of 150 with a maximum of 100 gives 100.
    pool.poolSize = std::min(size, maximumPoolSize);
    pool.maximumPoolSize = maximumPoolSize;
    pool.PopulatePool();
    return pool;
}

engine::Ref<ObjectPool> ObjectPoolController::GetPool(std::string_view label) {
    for (const auto& pool : allPools()) {
        if (pool->name() == label) return pool;
    }
    return nullptr;
}

void ObjectPoolController::ClearAllObjectPools(bool rePopulate) {
    for (const auto& pool : allPools()) {
        pool->ClearPool();
        if (rePopulate) pool->PopulatePool();
    }
    // Emptying the pointer as the root goes lets the next `OpenNewPool` create a new root.
    if (!rePopulate && poolParent) std::exchange(poolParent, nullptr)->destroy();
}

} // namespace game
