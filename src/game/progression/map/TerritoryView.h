#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace game {

/// A window on one business's territory. While it is open, the rest of that city's battle map is put away.
class TerritoryView : public engine::Component {
public:
    void show(std::string_view sceneId, bool withPrestiges);

private:
    void lateUpdate() override;

    engine::Ref<engine::Camera> hexagonCamera;
};

} // namespace game
