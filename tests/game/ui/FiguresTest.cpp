/*
 * Checks how figures pick their sprite frames and how progress moves walkers and money. The
 * fixture puts one picture under a house object and hands that object to a sprite controller;
 * step() then lets time pass, animates once and reads back the picture's name. Walks and transfers
 * need no such picture: a test starts them on the house or sets their progress directly, then
 * compares positions and counted calls. The static name functions are tested on plain strings.
 */
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "game/ui/figures/AnimationController.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using Direction = SpriteController::Direction;

class Figures : public support::WorldTest {
protected:
    // Each call replaces body, and step() reads the picture from body. A test with two figures
    // must therefore make the one it steps last.
    std::shared_ptr<SpriteController> figure(const std::string& picture, std::string_view customSet = {}) {
        body = house.createChild("Body").add<engine::Image>();
        body->setSprite(picture);
        return SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(body->object(), customSet);
    }

    /// The name of the picture after one step.
    std::string step(SpriteController& controller, Direction direction) {
        // Time has to pass between steps: a second Animate in the same frame leaves the frame
        // number where it was.
        wait(0.12);
        controller.Animate(direction);
        return body->sprite().name();
    }

    engine::Object& house = loadXml("").createRoot("House");
    engine::Ref<engine::Image> body;
};

// Counts the calls at both ends of a transfer, so a test can tell once from twice or not at all.
// With flying left empty the transfer carries no text.
struct CountedTransfer : MoneyTransfer {
    void startTransfer(float) override { ++starts; }
    void handleProgress(float) override {}
    void transferMoneyEnd() override { ++ends; }
    float moneyEmptyTimeInSeconds() const override { return seconds; }
    std::optional<FlyingText> flyingText() const override { return flying; }

    float seconds = 1;
    std::optional<FlyingText> flying;
    int starts = 0;
    int ends = 0;
};

TEST(SpriteSheet, KnowsAFrameByItsName) {
    EXPECT_EQ(spriteSheet::baseName("BaseWorker03_RightHanded_12(Clone)", ""), "BaseWorker03");
    // The leading "Loaded" goes, but the underscore inside Floor_Worker01 stays, so the name is
    // not simply cut at its first underscore.
    EXPECT_EQ(spriteSheet::baseName("LoadedFloor_Worker01_Idle_0", ""), "Floor_Worker01");
    // A set such as _earning is recognised when the caller names it; the same picture without it
    // gives no base name.
    EXPECT_EQ(spriteSheet::baseName("Cook_earning_3", "_earning"), "Cook");
    EXPECT_EQ(spriteSheet::baseName("Cook_earning_3", ""), std::nullopt);
    EXPECT_EQ(spriteSheet::baseName("Sign_Big", ""), std::nullopt);
}

TEST(SpriteSheet, FramesEndAtTheFirstGapAndLeaveOutOverlays) {
    std::vector<engine::Sprite> atlas;
    for (const char* name : {"A_Idle_1", "A_Idle_0", "A_Idle_3", "A_Idle_x", "A_Idle_99", "A_Idle_color_2"}) {
        atlas.emplace_back(name, nullptr, engine::SpriteShape{});
    }
    // atlas[1] is frame 0 and atlas[0] is frame 1, so frames come in number order. Frame 2 is
    // missing, which shuts out 3 and 99.
    EXPECT_EQ(spriteSheet::framesOf(atlas, "A_Idle"), (spriteSheet::Frames{atlas[1], atlas[0]}));
}

TEST_F(Figures, AOneSidedFigureTurnsToWalkLeftAndStaysTurned) {
    const auto worker = figure("people/workers/BaseWorkerA/BaseWorkerA_Idle_0");
    // The left walk uses the right-handed frames and mirrors the object to scale -1, which idling
    // keeps until a step to the right.
    EXPECT_EQ(step(*worker, Direction::Left), "BaseWorkerA_RightHanded_1");
    worker->Animate(Direction::Left);
    EXPECT_EQ(worker->ActSprite, 1) << "two steps in one frame";

    EXPECT_EQ(step(*worker, Direction::Idle), "BaseWorkerA_Idle_0");
    EXPECT_EQ(body->object().scale().x, -1);
    step(*worker, Direction::Right);
    EXPECT_EQ(body->object().scale().x, 1);
}

TEST_F(Figures, TheOverlayComesToRestWithTheWorkerAndOutlivesOtherFigures) {
    const std::string picture = "people/workers/Floor_WorkerA/Floor_WorkerA_Idle_0";
    const auto other = figure(picture);
    const auto worker = figure(picture, "_earning");
    auto& overlay = house.createChild("Coloring").add<engine::Image>();
    worker->attachImage(overlay, "_color");
    // Clearing one figure must not detach the other's overlay, or the names below would stop
    // following the worker.
    other->clearInstance();

    step(*worker, Direction::Custom);
    EXPECT_EQ(overlay.sprite().name(), "Floor_WorkerA_earning_color_1");
    step(*worker, Direction::Idle);
    EXPECT_EQ(overlay.sprite().name(), "Floor_WorkerA_Idle_color_0");
}

TEST_F(Figures, ADoorOpensInThreeStepsAndClosesInNine) {
    const auto door = figure("places/doors/FloorDoor_Idle_0");
    // Opening skips ahead three frames a step, 0 to 3, 6 and 9, even though the direction passed
    // is Idle.
    door->startOneShot(1);
    for (const char* frame : {"FloorDoor_Idle_3", "FloorDoor_Idle_6", "FloorDoor_Idle_9"}) {
        EXPECT_EQ(step(*door, Direction::Idle), frame);
    }
    EXPECT_FALSE(door->oneShotAnimationInProgress());

    // Closing holds frame 9 for eight steps; the ninth shows frame 1 and ends the shot.
    door->startOneShot(-1);
    for (int steps = 0; steps < 8; ++steps)
        EXPECT_EQ(step(*door, Direction::Idle), "FloorDoor_Idle_9");
    EXPECT_EQ(step(*door, Direction::Idle), "FloorDoor_Idle_1");
    EXPECT_FALSE(door->oneShotAnimationInProgress());
}

TEST_F(Figures, EachBusinessHasItsWorkerCards) {
    EXPECT_EQ(SpriteController::loadSpriteByName("card_worker_floor", "B2").address(),
              "people/cards/FloorWorkerChest10/card_worker_floor");
    EXPECT_EQ(SpriteController::loadSpriteByName("card_worker_elevator_color", "D1").address(),
              "people/cards/LiftBoyChest04/card_worker_elevator_color");
    EXPECT_FALSE(SpriteController::loadSpriteByName("card_worker_base", "Scene_Event"));
}

TEST_F(Figures, AWalkGoesOutWaitsAndComesBack) {
    AnimationController walk;
    // Each leg takes 0.2 of the progress: 0.1 is halfway out, and 0.95 leaves 0.05 / 0.2, a
    // quarter of the way, hence 25.
    for (const auto [progress, x] : {std::pair{0.1f, 50.0f}, {0.2f, 100}, {0.7f, 100}, {0.95f, 25}}) {
        walk.setProgress(progress);
        EXPECT_NEAR(walk.getPositionOfProgress(0, 100, 0.2f), x, 0.01) << progress;
    }
    walk.setProgress(0.3f);
    // With legs of 0.5, both 0.3 and 0.7 lie 60% of the way out, so turning round causes no jump.
    walk.changeDirectionBySettingProgress(0.5f);
    EXPECT_FLOAT_EQ(walk.getProgress(), 0.7f);
}

TEST_F(Figures, AWalkerEndsAtHomeWhereverTheHouseWasScrolled) {
    engine::Object& walker = house.createChild("Walker");
    AnimationController walk;
    walk.startAnimation(house);
    // The house moves after the start, yet the walk ends at its home of 10 inside the house: 40 +
    // 10 = 50.
    house.setX(40);
    while (walk.animationInProgress()) {
        frames();
        walk.animateXaxisAndReturnNextProgress({10, 0}, {300, 0}, 0.5f, walker, 1);
    }
    EXPECT_FLOAT_EQ(walker.worldPosition().x, 50);
}

TEST_F(Figures, ATransferOfNoDurationStillStartsAndEnds) {
    CountedTransfer transfer;
    transfer.seconds = 0;
    AnimationController move;
    move.startAnimation(house);
    // One call has to do both ends, since a duration of zero leaves no later progress to wait for.
    move.animateMoneyTransfer(transfer);

    EXPECT_FALSE(move.animationInProgress());
    EXPECT_EQ(transfer.starts, 1);
    EXPECT_EQ(transfer.ends, 1);
}

TEST_F(Figures, TheFlyingTextArcsAndPulsesEvenStraightUp) {
    auto& text = house.createChild("Amount").add<engine::Text>();
    // Set before the transfer begins, because these are the values that stopping has to bring
    // back.
    text.setOutline(2);
    text.setFontSize(30);
    CountedTransfer transfer;
    transfer.flying = {.text = text, .from = {0, 0}, .to = {0, 200}};
    AnimationController move;
    move.startAnimation(house);
    move.animateMoneyTransfer(transfer);

    // Halfway between y 0 and 200 is 100; the arc adds 150 to that, and the pulse takes the size
    // from 30 to 50.
    move.setProgress(0.5f);
    move.animateMoneyTransfer(transfer);
    EXPECT_FLOAT_EQ(text.object().worldPosition().y, 250);
    EXPECT_EQ(text.fontSize(), 50);

    move.stopAnimation(&transfer);
    EXPECT_EQ(text.fontSize(), 30);
    EXPECT_EQ(text.outline(), 2);
}

} // namespace
} // namespace game
