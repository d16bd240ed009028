#pragma once

#include "engine/Engine.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace support {

/// Fresh state, seed 1 and a simulated clock, with tests/assets/ laid over the game's assets. The test fails if a fault
/// is left that it has not taken.
class SceneTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    SceneTest();
    ~SceneTest() override;

    /// Adds a scene made of these elements, as they would stand inside <Scene>.
    static engine::Scene& loadXml(std::string_view elements);

    static void frames(int count = 1);
    static void wait(double seconds);

    /// The faults so far, a line each; they no longer fail the test.
    static std::string takeFaults();
};

/// The same with a world, and nothing of the game or the platform.
class WorldTest : public SceneTest {
    engine::World ownWorld;
};

} // namespace support
