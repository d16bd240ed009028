#pragma once

namespace game {

/// Gives the engine what it needs of the game: its texts, its order of hooks and the sound of its buttons. Call it once
/// the world and the platform exist.
void setUp();

/// `setUp`, and the first scene.
void boot();

} // namespace game
