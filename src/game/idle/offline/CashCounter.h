#pragma once

#include "engine/core/Component.h"

namespace game {

/// Counts the text on its object up to an amount.
class CashCounter : public engine::Component {
public:
    void StartCounting(double amount);

private:
    engine::Routine countTo(double amount);

    engine::RoutineHandle counting;
};

} // namespace game
