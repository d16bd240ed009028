/*
 * Keeps which city is on show in state shared by all instances, so that other code can ask for it
 * without holding a component.
 */
#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"

namespace game {

/// Switches between the four cities' maps, for their buttons: `MapShowNotShow.showMap(2)`.
class MapShowNotShow : public engine::Component {
public:
    static void describe(engine::Binding<MapShowNotShow>& bind);
    static Location getLocationShown() { return locationShown; }

    /// From 1.
    void showMap(int city) const;

private:
    void start() override;
    void update() override;

    // A reference into engine state, which is why the const showMap can change it.
    static inline Location& locationShown = engine::state(Location::Location1);

    // Paired by index with markers, which must be at least as long.
    std::vector<engine::Ref<engine::Object>> maps;
    std::vector<engine::Ref<engine::Object>> markers;
};

} // namespace game
