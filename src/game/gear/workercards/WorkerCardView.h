#pragma once

#include "engine/core/Component.h"
#include "game/gear/workercards/Card.h"

namespace game {

/// A worker in the outfit of one card, with the level, copies and factor that the player holds of it.
class WorkerCardView : public engine::Component {
public:
    static void describe(engine::Binding<WorkerCardView>& bind);

    /// A card that is not owned shows as locked.
    void show(const Card& card, bool selected = false);

private:
    /// Between the copies held and those needed: the chest's tiles write them closer than the card panel does.
    std::string countSeparator = " / ";
};

} // namespace game
