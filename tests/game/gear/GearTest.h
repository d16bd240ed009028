#pragma once

#include "engine/Engine.h"
#include "support/GameTest.h"

namespace game {

/// A bare base scene for the gear screens to open on.
class GearTest : public support::GameTest {
protected:
    GearTest() { open("CapoTable"); }

    void reopen(std::string_view scene = "CapoTable") {
        restart();
        open(scene);
    }

    void openPanel(std::string_view scene) {
        open(scene, engine::LoadMode::Added);
        play("wait 0.4");
    }

    /// Each is a path, with time for its window to open or close.
    void tap(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths)
            play("tap \"" + std::string(path) + "\"\nwait 0.4");
    }
};

} // namespace game
