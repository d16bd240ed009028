#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"

#include <deque>

namespace game {

/// Pops the numbers of a fighter or a cover one after another, so that each can be read. The show behind the hub has
/// none.
class PopNumberQueue : public engine::Component {
public:
    static constexpr std::string_view poolLabel = "PopText";

    static void describe(engine::Binding<PopNumberQueue>& bind);

    void add(std::string text, engine::Color color, bool isHit);

    /// The number of a hit appears.
    engine::Event<> onHitShown;

private:
    struct Damage {
        std::string text;
        engine::Color color;
        bool isHit = false;
    };

    engine::Routine showAll();
    void pop(const Damage& entry);

    /// Seconds before the first number, which lets the shot arrive.
    float attackOffset = 0;
    /// Real seconds between two.
    float damageNumberDelay = 0.2f;

    std::deque<Damage> waiting;
    engine::RoutineHandle counting;
};

} // namespace game
