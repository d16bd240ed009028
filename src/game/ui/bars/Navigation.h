#pragma once

#include <string_view>

namespace game {

/// The ways between the game's main places, as a tap on a bar takes them. Each ignores a double click.
namespace navigation {

enum class MapView { City, World };

/// A full switch; before the quarter it tells the quarter's guide and the analytics that the player is on the way.
void loadScene(std::string_view sceneName);
void goToFights();
void goToBusiness();
void goToQuarter();
void goToMap(MapView view);
/// The shop, over the screen.
void loadSceneAdditive();

bool isInFightScene();
/// The daily reward, a chest or a milestone.
bool somethingWaitsInQuarter();

} // namespace navigation

} // namespace game
