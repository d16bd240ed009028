/*
 * Runs the game inside a test and drives it through scripts and taps. begin ends the run before it
 * and builds a new game and then its driver, which works on that game; restart and boot go through
 * it, while kill ends a run without the orderly quit. The remaining helpers look at what the
 * player would see, or step frames until something has happened.
 */
#include "support/GameTest.h"

#include "drive/Sight.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scenefile/Assets.h"
#include "engine/widgets/Control.h"
#include "game/foundation/saves/GameSaveData.h"
#include "platform/files/DataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace support {

// Starts from a default save, so a test names only the members it cares about. A member given here
// replaces the whole top-level one: an object isn't merged with the default's.
std::string gameSaveWith(std::string_view members) {
    engine::Json save = engine::toJson(game::GameSaveData{});
    const engine::Json changes = engine::Json::parse(members);
    for (std::size_t position = 0; position < changes.size(); ++position)
        save.set(changes.keyAt(position), changes.at(position));
    return save.dump();
}

GameTest::GameTest() {
    begin(false);
}

GameTest::~GameTest() = default;

void GameTest::restart() {
    begin(false);
}

void GameTest::kill() {
    platform::Disk& disk = platform::dataFolder().disk();
    // Writes already under way are finished first, and only then is the disk made full, so that
    // nothing written while the game is torn down reaches it. Unlike quit, this never calls the
    // run's own quit.
    disk.awaitAll();
    disk.setFull(true);
    driver.reset();
    run.reset();
}

void GameTest::stopDiskAfter(platform::Disk::Step step, int nth) {
    platform::Disk& disk = platform::dataFolder().disk();
    disk.bringEachInItsOwnStep(true);
    disk.stopAfter(step, nth);
}

// The trial is to return true as long as an nth rename took place. With three renames in a change,
// trials 1 to 3 return true and the fourth false, which ends the loop. False on the first trial is
// a failure, since nothing was tested.
void GameTest::killAfterEachRename(const std::function<bool(int nth)>& trial) {
    // Far more than any one change of the game writes.
    constexpr int mostRenames = 60;
    for (int nth = 1; nth <= mostRenames; ++nth) {
        if (trial(nth)) continue;
        if (nth == 1) ADD_FAILURE() << "the disk renamed nothing in the trial, so no kill fell inside it";
        return;
    }
    ADD_FAILURE() << "the disk still renamed after " << mostRenames << " renames";
}

void GameTest::boot() {
    begin(true);
}

void GameTest::quit() {
    // There is no run yet when the constructor calls begin, nor after a kill.
    if (run) run->quit();
    // The driver holds on to the run, so it goes first.
    driver.reset();
    run.reset();
}

void GameTest::begin(bool booting) {
    quit();

    const std::filesystem::path data = otherDataFolder.empty() ? folder.path() : otherDataFolder;
    run = std::make_unique<app::GameRun>(app::GameRun::Options{data, serverOption, false, booting});
    driver = std::make_unique<drive::Driver>(*run, windowSize);
}

void GameTest::open(std::string_view scene, engine::LoadMode mode) {
    engine::scenes().setActive(engine::scenes().loadNow(scene, mode));
    frames(2);
}

void GameTest::play(std::string_view script) {
    // As if it stood beside the play scripts, so that it can include them.
    driver->playScript(script, engine::programFolder() / "tests/play/(in a test)");
}

bool GameTest::isVisible(std::string_view path) {
    return !drive::seenAt(path).empty();
}

std::string GameTest::textAt(std::string_view path) {
    // Needs exactly one visible object at the path, and one that has a label.
    return drive::labelOf(*drive::theOneSeenAt(path).object).value();
}

bool GameTest::looksGrey(std::string_view path) {
    return drive::theOneSeenAt(path).object->get<engine::Control>().looksGrey();
}

void GameTest::untilAnswered(const std::function<bool()>& done) {
    // Waits at most 600 frames of at least 5 ms, some three seconds, and the pause gives threads
    // outside the frame loop time to work. done is asked again after the loop, so it must bear
    // repeated calls.
    for (int frame = 0; frame < 600 && !done(); ++frame) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(done());
}

void GameTest::showEverySideButton() {
    for (const auto& button : engine::getObject("LeftButtonPanel").children()) {
        // A city offers one package at most.
        const std::string_view name = button->name();
        button->setActive(name != "Hollywood Pack" && name != "LasVegasPack" && name != "MiamiPack");
    }
    frames(2);
}

void GameTest::expectDialogOverHead(std::string_view window, std::string_view dialog,
                                    std::initializer_list<std::string_view> head) {
    // Both the dialog and the head's parts are looked up under the window. A tap on the middle of
    // each part must land on the dialog or something inside it; a tap that nothing takes fails as
    // well.
    engine::Object& holder = engine::getObject(window);
    const engine::Object& over = holder.child(dialog);
    ASSERT_TRUE(over.isActive()) << dialog;
    for (const std::string_view part : head) {
        const engine::Ref<engine::Object> taker =
            engine::input().tapTargetAt(engine::screenRectOf(holder.child(part)).center());
        EXPECT_TRUE(taker && taker->isWithin(over)) << dialog << " lies under " << window << "/" << part << ", which "
                                                    << (taker ? taker->path() : "nothing") << " takes";
    }
}

} // namespace support
