#pragma once

namespace game {

/// The ways between the game's main places, as a tap on a bar takes them. Each ignores a double click.
namespace navigation {

enum class MapView { City, World };

void goToFights();
void goToBusiness();
void goToQuarter();
void goToMap(MapView view);
void openShop();

bool isInFightScene();
/// The daily reward, a chest or a milestone.
bool somethingWaitsInQuarter();

} // namespace navigation

} // namespace game
