#pragma once

#include "game/foundation/pools/PoolableObject.h"

namespace game {

/// Ready copies of one template. It grows on demand, up to its maximum.
class ObjectPool : public engine::Component {
public:
    /// A free copy at that place of the world, or nothing when the pool is used up.
    engine::Ref<PoolableObject> WaitForPooledObject(engine::Vec2 worldPosition, float rotation,
                                                    engine::Ref<engine::Object> parent);
    void ReturnPooledObject(PoolableObject& pooled);

    int size() const { return poolSize; }

private:
    friend class ObjectPoolController;

    void PopulatePool();
    void ClearPool();
    engine::Ref<PoolableObject> CreateNewPoolableObject();
    /// A free copy, or a new one while the pool may still grow.
    engine::Ref<PoolableObject> RequestPooledObject();
    engine::Ref<PoolableObject> AddNewPoolElement();

    std::string templateAddress;
    std::vector<engine::Ref<PoolableObject>> objectList;
    int poolSize = 0;
    int maximumPoolSize = 0;
};

} // namespace game
