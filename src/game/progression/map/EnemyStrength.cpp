/*
 * Adds up a line-up's firepower and health and writes both sums, shortened, into two texts found
 * by path below the panel.
 */
#include "game/progression/map/EnemyStrength.h"

#include "engine/graphics/Text.h"
#include "game/foundation/util/IdleNumber.h"

namespace game {

void showEnemyStrength(const engine::Object& panel, const LineUp& enemies) {
    panel.get<engine::Text>("FightPanel/FirePowerText").setText(shortAmount(totalFirepower(enemies)));
    panel.get<engine::Text>("HpPanel/HealthText").setText(shortAmount(totalHealth(enemies)));
}

} // namespace game
