#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace engine {

/// Ties its object to the weighted middle of other objects, each frame after animation. Sources that are gone do
/// not count, and with none left the object stays as it is.
class Constraint : public Component {
public:
    struct Source {
        Ref<Object> object;
        float weight = 1;
    };

    static void describe(Binding<Constraint>& bind);

    const std::vector<Source>& sources() const { return ownSources; }
    void setSources(std::vector<Source> sources);
    /// Makes it the only source.
    void setSource(Ref<Object> source) { setSources({{source}}); }
    void addSource(Ref<Object> source, float weight = 1);

    /// How far the object gives way: 0 leaves it at rest, 1 ties it fully.
    void setWeight(float weight) { ownWeight = weight; }
    float weight() const { return ownWeight; }
    void setActive(bool isActive) { active = isActive; }
    bool isActive() const { return active; }

private:
    void lateUpdate() override;
    virtual void pullTowards(Vec2 worldPoint) = 0;

    std::vector<Source> ownSources;
    float ownWeight = 1;
    bool active = true;
};

/// Keeps its object at its sources.
class FollowConstraint : public Constraint {
public:
    static void describe(Binding<FollowConstraint>& bind);

    /// In world units.
    Vec2 offset() const { return worldOffset; }
    void setOffset(Vec2 offset) { worldOffset = offset; }

private:
    void pullTowards(Vec2 worldPoint) override;

    Vec2 worldOffset{0};
    std::optional<Vec2> restPosition;
};

/// Turns its object to point at its sources.
class AimConstraint : public Constraint {
public:
    static void describe(Binding<AimConstraint>& bind);

private:
    void pullTowards(Vec2 worldPoint) override;

    /// Where the picture points when it is not turned: 0 is right, 90 is up.
    float angle = 0;
    std::optional<float> restRotation;
};

} // namespace engine
