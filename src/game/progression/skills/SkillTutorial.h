#pragma once

#include "platform/files/Preferences.h"

namespace game {

/// The arrows that lead to the first skill. The quarter's introduction starts them, and the first level ends them.
namespace SkillTutorial {

enum class Step { None, PressLearn, BuyPoints, PressLearnAgain };

constexpr std::string_view key = "SkilltreeTut";

inline bool isRunning() {
    return platform::preferences().hasKey(key);
}

inline Step step() {
    return static_cast<Step>(platform::preferences().getInt(key));
}

inline void goTo(Step next) {
    platform::preferences().setInt(key, static_cast<int>(next));
}

inline void end() {
    platform::preferences().deleteKey(key);
}

} // namespace SkillTutorial

} // namespace game
