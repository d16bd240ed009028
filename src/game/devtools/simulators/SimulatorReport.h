#pragma once

#include "engine/base/State.h"

#include <string>
#include <vector>

namespace game {

/// What a simulator has found, once it has run: the texts of its labels in their order. The command line prints them.
struct SimulatorReport {
    static inline bool& finished = engine::state(false);
    static inline auto& labels = engine::state<std::vector<std::string>>();

    static void publish(std::vector<std::string> texts) {
        labels = std::move(texts);
        finished = true;
    }
};

} // namespace game
