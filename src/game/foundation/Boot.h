#pragma once

namespace game {

/// Joins the game to a new world and platform, and loads no scene.
void setUp();
/// The same, and then the first scene.
void boot();

} // namespace game
