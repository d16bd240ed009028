#pragma once

#include "engine/core/Component.h"

namespace game {

/// Starts the fight scene: opens the pools of its effects, and brings up the hub or a new player's first fight.
class FightSceneController : public engine::Component {
public:
    /// "GUIOverlayCanvas", which holds the hub and every panel of the scene.
    static engine::Object& overlay();
    /// Puts the first chapter's enemy on the board, for the player's capo to face alone.
    static void initFirstFight();

private:
    void start() override;
};

} // namespace game
