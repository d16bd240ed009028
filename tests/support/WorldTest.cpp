/*
 * Puts the engine's shared state back to a known start before each test, and builds scenes and
 * runs frames on it. Time moves only by whole steps of frameSeconds, so a test's length in frames
 * doesn't depend on the machine.
 */
#include "support/WorldTest.h"

#include "engine/base/Random.h"
#include "engine/base/State.h"
#include "engine/scenefile/Assets.h"
#include "engine/scenefile/BlueprintReader.h"
#include "engine/scenefile/SceneBuilder.h"

#include <cmath>
#include <fmt/format.h>

namespace support {

SceneTest::SceneTest() {
    engine::addAssetRoot(engine::programFolder() / "tests/assets");
    engine::resetAllState();
    engine::clock().reset();
    engine::clearFaults();
    engine::random().seed(1);
}

SceneTest::~SceneTest() {
    // Members of derived fixtures, such as WorldTest's world, are gone by now, so a fault recorded
    // while they end counts too.
    EXPECT_EQ(takeFaults(), "");
}

engine::Scene& SceneTest::loadXml(std::string_view elements) {
    const auto file = engine::parseXml(fmt::format("<Scene>{}</Scene>", elements), "Test.xml");
    const auto blueprint = engine::BlueprintReader::readScene(file);
    engine::Scene& scene = engine::scenes().create("Test");
    engine::SceneBuilder::fill(scene, blueprint);
    return scene;
}

void SceneTest::frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        engine::world().step(frameSeconds);
}

void SceneTest::wait(double seconds) {
    // Rounds to the nearest frame, since a quotient just under a whole number would lose one if
    // cut: 0.5 seconds are 30 frames.
    frames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

std::string SceneTest::takeFaults() {
    std::string lines;
    for (const engine::Fault& fault : engine::faults())
        lines += fmt::format("{}: {}\n", fault.where, fault.what);
    engine::clearFaults();
    return lines;
}

} // namespace support
