#pragma once

#include "engine/core/Component.h"

namespace game {

/// The first scene: it settles the player's consent to advertising while the logo shows, then starts the intro.
class LogoController : public engine::Component {
private:
    void onCreate() override;
    void start() override;
};

} // namespace game
