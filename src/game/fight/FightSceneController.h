#pragma once

#include "engine/core/Component.h"

namespace game {

class FightSystemLibrary;

/// Starts the fight scene: opens the pools of its effects, and brings up the hub or a new player's first fight.
class FightSceneController : public engine::Component {
public:
    /// "GUIOverlayCanvas", which holds the hub and every panel of the scene.
    static engine::Object& overlay();
    /// The scene's library of fighters, clips and effects.
    static const FightSystemLibrary& GetFightSystemLibrary();
    /// Opens the pools of pop-up numbers and plain shots, unless they are open. Every fight asks again.
    static void ActivatePools();
    /// Puts the first chapter's enemy on the board, for the player's capo to face alone.
    static void initFirstFight();

private:
    void start() override;
};

} // namespace game
