#pragma once

#include "engine/core/Component.h"

namespace game {

/// Always shows what its parent shows, as a shadow or a highlight does.
class ImageFromParent : public engine::Component {
    void update() override;
};

} // namespace game
