#pragma once

#include "game/foundation/pools/ObjectPool.h"

namespace game {

/// The pools of the base scene, by label. They go with it.
class ObjectPoolController {
public:
    /// A pool that has this label already stays as it is.
    static ObjectPool& OpenNewPool(std::string_view label, std::string_view templateAddress, int size = 25,
                                   int maximumPoolSize = 100);
    static bool HasPool(std::string_view label) { return static_cast<bool>(GetPool(label)); }
    static engine::Ref<ObjectPool> GetPool(std::string_view label);
    /// Destroys every copy, handed out or not; then each pool is filled again, or removed.
    static void ClearAllObjectPools(bool rePopulate);
};

} // namespace game
