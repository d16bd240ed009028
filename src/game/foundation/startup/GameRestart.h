#pragma once

#include "engine/core/Component.h"

namespace game {

/// Forgets the game in memory and begins again from the files, as after a reset or a cloud restore. Nothing is saved on
/// the way, and no object or class-wide value of the old game is left.
class GameRestart : public engine::Component {
public:
    /// `inBetween` runs when the old game is gone and can write nothing more.
    static void from(std::string_view firstScene, std::function<void()> inBetween = {});

private:
    engine::Routine restart(std::string firstScene, std::function<void()> inBetween);
};

} // namespace game
