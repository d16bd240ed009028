/*
 * Passes the removal of a manager on to each floor, because their indexes all point into one
 * shared list.
 */
#include "game/idle/state/FloorIdleProps.h"

#include "game/idle/IdleManager.h"

namespace game {

void FloorIdleProps::HandleManagerIndexDeleted(int deletedIndex) {
    for (FloorIdleProps& floor : IdleManager::current()->HellIdles)
        floor.OnManagerIndexDeleted(deletedIndex);
}

} // namespace game
