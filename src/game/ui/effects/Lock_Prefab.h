#pragma once

#include "engine/core/Component.h"
#include "engine/scenefile/FieldValue.h"

namespace engine {
class Body;
} // namespace engine

namespace game {

/// A padlock that springs open and flies apart. It leaves a closed, hidden one of the same name for the next time.
class Lock_Prefab : public engine::Component {
public:
    static void describe(engine::Binding<Lock_Prefab>& bind);

    void OpenLock();
    /// Called by the opening clip.
    void ThrowParts();

private:
    void throwPart(engine::Body& part) const;
    void leaveReplacement() const;

    std::vector<engine::Ref<engine::Body>> _partsList;
    engine::Ref<engine::Object> _particles;
    float _scaleForce = 1;
};

} // namespace game
