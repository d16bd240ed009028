#include "drive/Sight.h"
#include "engine/base/Json.h"
#include "engine/base/WallClock.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Text.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/text/ScriptTexts.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <rapidcheck/gtest.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;

/// Hides its object once its seconds have passed.
class Fuse : public engine::Component {
public:
    static void describe(engine::Binding<Fuse>& bind) { ENGINE_BIND(seconds); }

private:
    void update() override {
        seconds -= engine::clock().deltaTime();
        if (seconds <= 0) object().setActive(false);
    }

    float seconds = 1;
};

ENGINE_COMPONENT(Fuse);

class DriverTest : public support::GameTest {
protected:
    std::string errorOf(std::string_view script) {
        try {
            play(script);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    double secondsToPlay(std::string_view script) {
        const double start = engine::clock().unscaledTime();
        play(script);
        return engine::clock().unscaledTime() - start;
    }
};

class PlayDriver : public DriverTest {
protected:
    PlayDriver() { open("Widgets"); }
};

TEST_F(PlayDriver, OperatesEveryKindOfWidget) {
    play(R"(tap Buy                       # a comment
            until Receipt 0
            tap Name
            type "Ada \"#1\""
            expect Name/Text "Ada \"#1\""
            tap Role
            tap Option[3]
            until-gone DropdownList
            expect Role Lookout
            drag Row[2] Shelf
            until-gone Shelf 0
            wheel 540 1500 5
            until Shelf 2)");
}

TEST_F(PlayDriver, RefusesWhatAPlayerCouldNotDo) {
    const std::vector<std::pair<std::string, std::string>> refusals{
        {"tap Receipt", "nothing visible"},
        {"tap Row[14]", "nothing visible"},
        {"tap Row", "visible objects are at"},
        {"type Ada", "no field has the keyboard"},
        {"expect Role Boss", R"(shows "Driver")"},
        {"until Receipt 0.5", "not visible after 0.5 s"},
        {"\n\nwait soon", ":3: \"soon\" is not a number"},
        {"set cash 5", "no command"},
        {"tap Role\ntap Buy", "would take the tap"},
        {"repeat 2\nwait 1", ":1: the block has no end"},
        {"wait 1\nend", ":2: this end closes no block"},
        {"repeat 1.5\nend", "a whole number"},
        {"repeat 1\n\nwait soon\nend", ":3: \"soon\" is not a number"},
        {"while Buy 0.5\n  wait 0.2\nend", ":1: \"Buy\" is still visible after 0.5 s"},
        {"minimise\nback", "minimised"},
    };
    for (const auto& [script, reason] : refusals)
        EXPECT_THAT(errorOf(script), HasSubstr(reason));
}

// The part of the screen below a path reads as the same entries of the whole screen, and nothing else.
TEST_F(PlayDriver, ListsThePartOfTheScreenBelowAPath) {
    const engine::Json whole = engine::Json::parse(drive::describeScreen());
    for (const std::string tail : {"Buttons", "Board/Piece", "Row[2]"}) {
        std::vector<engine::Json> expected;
        std::string top;
        for (const engine::Json& entry : whole["objects"]) {
            const std::string& path = entry["path"].asString();
            if (top.empty() && path.ends_with("/" + tail)) top = path;
            if (!top.empty() && (path == top || path.starts_with(top + "/"))) expected.push_back(entry);
        }
        const engine::Json part = engine::Json::parse(drive::describeScreen(tail));
        ASSERT_GT(expected.size(), 0U) << tail;
        EXPECT_EQ(std::vector(part["objects"].begin(), part["objects"].end()), expected) << tail;
        EXPECT_EQ(part["scenes"], whole["scenes"]);
    }
    EXPECT_TRUE(engine::Json::parse(drive::describeScreen("Nowhere"))["objects"].empty());
}

// One script for many businesses: the includer names what differs.
TEST_F(PlayDriver, AnIncludedScriptReadsTheValuesItIsGiven) {
    const support::TemporaryFolder scripts;
    scripts.write("_buy.play", "tap {button}\nuntil {shown} 0\n");
    const std::string include = "include " + (scripts.path() / "_buy.play").string();

    EXPECT_THAT(errorOf(include + " Buy"), HasSubstr("\"Buy\" is not a NAME=VALUE"));
    EXPECT_THAT(errorOf(include + " button=Buy shown=Receipt colour=red"), HasSubstr("has no {colour}"));
    EXPECT_FALSE(isVisible("Receipt"));
    play(include + " button=Buy shown=Receipt");
}

TEST_F(PlayDriver, OnlyTheWallClockMovesWhileMinimised) {
    const engine::DateTime before = engine::WallClock::utcNow();
    const std::int64_t frame = engine::clock().frameCount();
    play("minimise\nwait 60\nclock +3600\nclock -30");
    EXPECT_EQ(engine::WallClock::utcNow(), before.addSeconds(3630));
    EXPECT_EQ(engine::clock().frameCount(), frame);
}

// A lamp that goes out after a second: a `while` on it is left in the middle of a wait, and of an `until` that would
// fail, once it is out.
TEST_F(DriverTest, BlocksRepeatAndLeaveALoopOnceItsPathIsGone) {
    loadXml(R"(
      <Object name="Bench">
        <Canvas/>
        <Object name="Lamp" size="100 100"><Image/><Fuse seconds="1"/></Object>
      </Object>)");

    EXPECT_NEAR(secondsToPlay("repeat 3\n  if Lamp\n    wait 0.1\n  end\nend"), 0.3, 0.01);
    EXPECT_NEAR(secondsToPlay("while Lamp 5\n  wait 0.25\n  until Nothing 3\nend"), 0.7, 0.05);
    EXPECT_NEAR(secondsToPlay("if Lamp\n  wait 1\nend\nwhile Lamp\n  wait 1\nend"), 0, 0.01);
}

// A target behind a low wall with a button over the middle of its top, and another wholly behind the wall, under the
// clear ground that takes the presses: `aim` fires where the target's own collider is on top.
TEST_F(DriverTest, AimsWhereAShotStrikesTheTargetPastCoverAndButtons) {
    loadXml(R"(
      <Object name="Range">
        <Canvas/>
        <Object name="Target" size="200 300" position="0 100">
          <Image color="#E0AE4C"/>
          <BoxCollider/>
          <Object name="Sign" size="40 40" position="0 130"><Image/></Object>
        </Object>
        <Object name="Buried" size="100 100" position="300 0"><Image/><BoxCollider/></Object>
        <Object name="Wall" size="900 200"><Image color="#5A3B22"/><BoxCollider/></Object>
        <Object name="Ground" anchor="fill"><Image color="clear" takesTaps="true"/><PointerEvents/></Object>
        <Object name="Menu" size="100 100" position="0 200"><Image/><Button/></Object>
      </Object>)");
    auto& ground = engine::getObject("Range/Ground").get<engine::PointerEvents>();
    std::vector<engine::Vec2> presses;
    ground.onDown.add(&ground, [&](const engine::PointerEvent& event) { presses.push_back(event.worldPosition); });
    frames();

    play("aim Target/Sign");
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(engine::colliderAt(presses.front())->object().name(), "Target");
    EXPECT_THAT(errorOf("aim Buried"), HasSubstr("no shot can strike what is at \"Buried\""));
    EXPECT_THAT(errorOf("aim Menu"), HasSubstr("no shot can strike"));
    EXPECT_EQ(presses.size(), 1);
}

class ScreenCheck : public DriverTest {
protected:
    /// What the check finds once the scene has been drawn.
    std::string faultsOn(std::string_view xml) {
        loadXml(xml);
        frames();
        return errorOf("check");
    }
};

// A bar's button under a speech bubble's tap-anywhere ground, with a tutorial's arrow that its own canvas draws over
// the bubble; on the bubble a button in full view and one half off the screen.
TEST_F(ScreenCheck, SparesControlsUnderAGroundAndFindsOnesHalfOffTheScreen) {
    const std::string faults = faultsOn(R"(
      <Object name="Screen">
        <Canvas/>
        <Object name="Quarter" anchor="bottom-right" size="150 150">
          <Image color="#263A55"/>
          <Button/>
          <Object name="Arrow" position="0 -600" size="380 450"><Canvas order="5"/><Image color="#E0AE4C"/></Object>
        </Object>
        <Object name="Bubble" anchor="fill">
          <Image color="#0E142080"/>
          <Button/>
          <Object name="Next" anchor="bottom-left" position="40 40" size="300 110"><Image/><Button/></Object>
          <Object name="Back" anchor="bottom-left" position="-200 40" size="300 110"><Image/><Button/></Object>
        </Object>
      </Object>)");
    EXPECT_THAT(faults, HasSubstr("Bubble/Back: lies half off the screen"));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Quarter")));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Next")));
}

// A line too long for its box, a key that no text file has, and a button that another one on top of it hides.
TEST_F(ScreenCheck, FindsTextOutOfItsBoxARawKeyAndACoveredControl) {
    loadXml(R"(
      <Object name="Screen">
        <Canvas/>
        <Text name="Long" style="body" anchor="top" size="160 40" position="0 -100"
              text="Far too many words for so narrow a box, whatever size it shrinks to"/>
        <Text name="Fits" style="body" anchor="top" size="600 60" position="0 -200" text="Short"/>
        <Text name="Raw" style="body" anchor="top" size="600 60" position="0 -300" text=" "/>
        <Text name="Missing" style="body" anchor="top" size="600 60" position="0 -400" text=" "/>
        <Object name="Hidden" size="300 110" position="0 100"><Image/><Button/></Object>
        <Object name="Cover" size="400 200" position="0 100"><Image/><Button/></Object>
      </Object>)");
    engine::getObject("Screen").get<engine::Text>("Raw").setText("@NoSuchKey");
    engine::getObject("Screen").get<engine::Text>("Missing").setText(game::ScriptTexts::Localize("NoSuchKey"));
    takeFaults();
    frames();
    const std::string faults = errorOf("check");
    EXPECT_THAT(faults, HasSubstr("Long: \"Far too many words"));
    EXPECT_THAT(faults, HasSubstr("leaves its box of 160x40"));
    EXPECT_THAT(faults, HasSubstr("Raw: shows the key \"@NoSuchKey\""));
    EXPECT_THAT(faults, HasSubstr("Missing: shows the key"));
    EXPECT_THAT(faults, HasSubstr("Hidden: is covered at its centre by"));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Fits")));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Cover:")));
}

// A notice badge over the end of a sign and a strip of another layer over a fighter's bar hide them in part; a lock
// over a whole price, a bar's own label and a frame with an empty middle hide nothing that the player wants to read.
TEST_F(ScreenCheck, FindsTextsAndBarsThatAnotherWidgetHidesInPart) {
    const std::string faults = faultsOn(R"(
      <Object name="Screen">
        <Object name="Board"><Canvas/>
          <Object name="Fighter" size="320 60" position="0 -300">
            <Image name="Track" color="#0E1420" anchor="fill">
              <Image name="Fill" color="#3FA468" fill="left" fillAmount="0.8" anchor="fill"/>
            </Image>
            <Text name="Label" style="label" text="2.18B" anchor="fill"/>
          </Object>
        </Object>
        <Object name="Bars"><Canvas order="10"/>
          <Image name="Strip" color="#263A55" size="1080 40" position="0 -290"/>
          <Object name="Sign" size="400 80" position="0 300">
            <Text name="Text" style="label" text="Daily reward" anchor="fill"/>
            <Image name="Badge" color="#B5342F" size="72 72" anchor="top-right" position="-100 -20"/>
          </Object>
          <Object name="Item" size="300 100" position="0 100">
            <Text name="Price" style="label" text="1,500" anchor="fill"/>
            <Image name="Lock" color="#172338" anchor="fill" inset="-8"/>
          </Object>
          <Object name="Card" size="400 100" position="0 -100">
            <Text name="Name" style="label" text="Slingshot" anchor="fill"/>
            <Image name="Frame" sprite="kit/frameRare" anchor="fill" inset="-20"/>
          </Object>
        </Object>
      </Object>)");
    EXPECT_THAT(faults, HasSubstr("Sign/Text: its text is drawn over by Screen/Bars/Sign/Badge"));
    EXPECT_THAT(faults, HasSubstr("Fighter/Track/Fill: its bar is drawn over by Screen/Bars/Strip"));
    EXPECT_THAT(faults, HasSubstr("Fighter/Label: its text is drawn over by Screen/Bars/Strip"));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Price")));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Card/Name")));
}

// A seal over the middle of a card's progress bar covers it however deep the card holds the bar; the bar's own label
// stands on it.
TEST_F(ScreenCheck, FindsABarThatAPictureBesideItsProgressBarCovers) {
    for (const int depth : {0, 1, 2}) {
        std::string bar = R"(<ProgressBar name="Bar" value="0.8" text="3/4" size="640 48"/>)";
        for (int holder = 0; holder < depth; ++holder)
            bar = fmt::format(R"(<Object name="Holder{}" size="640 48">{}</Object>)", holder, bar);
        engine::Scene& scene = loadXml(fmt::format(R"(
          <Object name="Screen">
            <Canvas/>
            <Object name="Card" size="700 200">{}<Image name="Seal" color="#B5342F" size="120 80"/></Object>
            <Object name="Close" size="100 100" position="0 -700"><Image/><Button/></Object>
          </Object>)",
                                                   bar));
        frames();
        const std::string faults = errorOf("check");
        EXPECT_THAT(faults, HasSubstr("/Bar/Fill: its bar is drawn over by Screen/Card/Seal")) << "at depth " << depth;
        EXPECT_THAT(faults, testing::Not(HasSubstr("drawn over by Screen/Card/Bar"))) << "at depth " << depth;
        engine::scenes().unload(scene);
        frames();
    }
}

// A bar that a row holds as it holds its other parts: the row's own picture drawn over the bar's middle covers it,
// though it stands beside the bar's fill in the same row; the frame around the bar has an empty middle.
TEST_F(ScreenCheck, FindsABarThatAPictureOfTheRowHoldingItsFillCovers) {
    const std::string faults = faultsOn(R"(
      <Object name="Screen">
        <Canvas/>
        <Image name="Row" color="#263A55" size="864 208">
          <Image name="Track" color="#0E1420" anchor="fill-bottom" size="0 40" inset="192 0 256 0" position="0 20"/>
          <Image name="Fill" color="#3FA468" fill="left" fillAmount="0.9" anchor="fill-bottom" size="0 30"
                 inset="197 0 261 0" position="0 25"/>
          <Image name="Frame" sprite="kit/frameRare" anchor="fill-bottom" size="0 40" inset="192 0 256 0" position="0 20"/>
          <Image name="Seal" color="#B5342F" size="80 80" position="-40 -40"/>
        </Image>
        <Object name="Close" size="100 100" position="0 -700"><Image/><Button/></Object>
      </Object>)");
    EXPECT_THAT(faults, HasSubstr("Row/Fill: its bar is drawn over by Screen/Row/Seal"));
    EXPECT_THAT(faults, testing::Not(HasSubstr("drawn over by Screen/Row/Frame")));
}

// A plate of the sign's own layer that hides its whole name, with the sign in sight around it, leaves the player a sign
// that cannot be read, whether the plate stands apart or beside the board that holds the name; a lock that stands
// beside a price marks it as a whole, words on the lock included, and a card laid over a whole hint puts the hint out
// of sight with its text.
TEST_F(ScreenCheck, FindsATextThatAPictureOfItsOwnLayerHidesWhole) {
    const std::string faults = faultsOn(R"(
      <Object name="Screen">
        <Canvas/>
        <Image name="Sign" color="#263A55" size="900 80" position="0 300">
          <Text name="Name" style="label" text="Daily reward" anchor="fill"/>
        </Image>
        <Object name="Item" size="300 100" position="0 -100">
          <Text name="Price" style="label" text="1,500" anchor="fill"/>
          <Image name="Lock" color="#172338" anchor="fill" inset="-8">
            <Text name="Words" style="label" text="Locked" anchor="fill"/>
          </Image>
        </Object>
        <Image name="Hint" color="#263A55" size="600 200" position="0 -400">
          <Text name="Text" style="label" text="Tap a card" anchor="fill"/>
        </Image>
        <Image name="Board" color="#263A55" size="900 80" position="0 500">
          <Text name="Name" style="label" text="Milestones" anchor="fill"/>
        </Image>
        <Object name="Plates"><Image name="Plate" color="#172338" size="500 120" position="0 300"/></Object>
        <Image name="Bubble" color="#172338" size="500 120" position="0 500"/>
        <Image name="Card" color="#172338" size="640 240" position="0 -400"/>
        <Object name="Close" size="100 100" position="0 -700"><Image/><Button/></Object>
      </Object>)");
    EXPECT_THAT(faults, HasSubstr("Sign/Name: its text is drawn over by Screen/Plates/Plate"));
    EXPECT_THAT(faults, HasSubstr("Board/Name: its text is drawn over by Screen/Bubble"));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Price")));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Hint")));
}

// The sentence of docs/testing.md: a text hidden whole is as unreadable as one hidden in part while the widget that
// shows it stays in sight, and a picture that hides that whole widget puts it out of sight.
RC_GTEST_FIXTURE_PROP(ScreenCheck, ATextIsCoveredWhereAPlateHidesItButNotItsWholeSign, ()) {
    // One plate in four is about as large as the sign, to lie over all of it or over a part.
    const bool aboutTheSign = *rc::gen::inRange(0, 4) == 0;
    const int reach = aboutTheSign ? 20 : 400;
    const engine::Vec2 place{static_cast<float>(*rc::gen::inRange(-reach, reach + 1)),
                             static_cast<float>(*rc::gen::inRange(-reach / 5, reach / 5 + 1))};
    const engine::Vec2 size{
        static_cast<float>(aboutTheSign ? *rc::gen::inRange(920, 1001) : *rc::gen::inRange(20, 1001)),
        static_cast<float>(aboutTheSign ? *rc::gen::inRange(110, 201) : *rc::gen::inRange(20, 201))};
    const std::string text = *rc::gen::element<std::string>("Daily reward", "TAGESBELOHNUNG", "Mail", "Chests");
    // The plate stands in a holder of its own, or beside the sign on the screen that holds them both.
    const std::string plates = *rc::gen::element<std::string>("Screen/Plates", "Screen");
    const std::string plateXml = fmt::format(R"(<Image name="Plate" color="#172338" size="{} {}" position="{} {}"/>)",
                                             size.x, size.y, place.x, place.y);
    engine::Scene& scene = loadXml(fmt::format(
        R"(
      <Object name="Screen">
        <Canvas/>
        <Image name="Sign" color="#263A55" size="900 80"><Text name="Text" style="label" text="{}" anchor="fill"/></Image>
        {}
        <Object name="Close" size="100 100" position="0 -700"><Image/><Button/></Object>
      </Object>)",
        text, plates == "Screen" ? plateXml : fmt::format(R"(<Object name="Plates">{}</Object>)", plateXml)));
    frames();

    const engine::Object& sign = engine::getObject("Screen/Sign");
    const engine::Rect signRect = engine::screenRectOf(sign);
    const engine::Rect plate{signRect.center() + place - size / 2.0f, signRect.center() + place + size / 2.0f};
    const auto& label = sign.get<engine::Text>("Text");
    const auto graphics = engine::stage().visibleGraphics();
    const auto drawn =
        std::ranges::find_if(graphics, [&](const auto& visible) { return visible.graphic.get() == &label; });
    RC_ASSERT(drawn != graphics.end());
    const engine::Rect letters = drawn->toScreen.bounds(label.letterBounds());
    const engine::Rect overlap = plate.intersection(letters);
    const float length = overlap.isEmpty() ? 0 : overlap.size().x;
    const bool acrossAll = plate.min.y <= letters.min.y && plate.max.y >= letters.max.y;
    const bool acrossNone = plate.max.y < letters.min.y || plate.min.y > letters.max.y;
    const auto near = [](float a, float b) { return std::abs(a - b) < 8; };
    const bool nearTheSignsEdge = near(plate.min.x, signRect.min.x) || near(plate.max.x, signRect.max.x) ||
                                  near(plate.min.y, signRect.min.y) || near(plate.max.y, signRect.max.y);
    const std::string faults = errorOf("check");
    engine::scenes().unload(scene);
    frames();
    RC_PRE((acrossAll || acrossNone) && (length <= 4 || length >= 28) && !nearTheSignsEdge);
    const bool hidesTheSign = plate.min.x < signRect.min.x && plate.min.y < signRect.min.y &&
                              plate.max.x > signRect.max.x && plate.max.y > signRect.max.y;
    const bool covered = acrossAll && length >= 28 && !hidesTheSign;
    RC_TAG(covered ? "covered" : hidesTheSign ? "sign hidden" : "clear");
    const bool found = faults.find("Sign/Text: its text is drawn over by " + plates + "/Plate") != std::string::npos;
    RC_ASSERT(found == covered);
}

// A worker walks in front of what stands on his way, a floor's sign with its words among it, and lets the taps through
// to it: his figure covers no reading.
TEST_F(ScreenCheck, AWorkerWalksOverWhatStandsOnHisWay) {
    loadXml(R"(
      <Object name="Screen">
        <Canvas/>
        <Image name="Sign" color="#263A55" size="600 80" position="0 40">
          <Text name="Text" style="label" text="Daily reward" anchor="fill"/>
        </Image>
        <Object name="Way" size="600 200" position="0 0">
          <Use name="Worker" template="idle/WorkerFigure" who="Floor_WorkerA"/>
        </Object>
        <Object name="Close" size="100 100" position="0 -700"><Image/><Button/></Object>
      </Object>)");
    frames();
    const engine::Rect worker = engine::screenRectOf(engine::getObject("Screen/Way/Worker"));
    ASSERT_TRUE(worker.overlaps(engine::screenRectOf(engine::getObject("Screen/Sign/Text"))));
    EXPECT_THAT(errorOf("check"), testing::Not(HasSubstr("drawn over by Screen/Way/Worker")));
}

// A notice mark that stands clear of its sign in this frame and bounces down over the end of its text in its loop;
// one that bounces beside the sign passes over nothing.
TEST_F(ScreenCheck, FindsATextThatABouncingMarkCoversAtAnyMomentOfItsLoop) {
    const std::string faults = faultsOn(R"(
      <Object name="Screen">
        <Canvas/>
        <Object name="Sign" size="400 80" position="0 300">
          <Text name="Text" style="label" text="Daily reward" anchor="fill"/>
          <Object name="Mark" anchor="top-right" Animator.controller="fixtures/bounce">
            <Image name="Badge" color="#B5342F" size="72 72" position="-100 60"/>
          </Object>
        </Object>
        <Object name="Other" size="400 80" position="0 -300">
          <Text name="Text" style="label" text="Daily reward" anchor="fill"/>
          <Object name="Mark" anchor="top-right" Animator.controller="fixtures/bounce">
            <Image name="Badge" color="#B5342F" size="72 72" position="100 60"/>
          </Object>
        </Object>
        <Object name="Close" size="100 100" position="0 -700"><Image/><Button/></Object>
      </Object>)");
    EXPECT_THAT(faults, HasSubstr("Sign/Text: its text is drawn over by Screen/Sign/Mark/Badge"));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Other/Text")));
}

/// A mark that a looping track moves along one axis, from its place at rest through the track's offsets, in the units
/// of a holder drawn at some scale.
struct Bounce {
    engine::Vec2 place;
    engine::Vec2 size;
    float scale = 1;
    bool alongX = false;
    std::vector<float> times;
    std::vector<int> offsets;
    std::vector<std::string> eases;

    std::string keys() const {
        std::string written = fmt::format("0: {}", offsets.front());
        for (std::size_t key = 1; key < offsets.size(); ++key)
            written += fmt::format("; {} {}: {}", times[key], eases[key], offsets[key]);
        return written;
    }

    /// All that the mark passes over in its loop: eases that overshoot none of their keys move it no further than
    /// the farthest of them.
    engine::Rect swept(engine::Vec2 origin) const {
        const engine::Vec2 axis = alongX ? engine::Vec2{1, 0} : engine::Vec2{0, 1};
        const auto [least, most] = std::ranges::minmax(offsets);
        const engine::Rect rest{origin + (place - size / 2.0f) * scale, origin + (place + size / 2.0f) * scale};
        return {rest.min + axis * (static_cast<float>(least) * scale),
                rest.max + axis * (static_cast<float>(most) * scale)};
    }
};

void showValue(const Bounce& bounce, std::ostream& out) {
    out << "a mark of " << bounce.size.x << "x" << bounce.size.y << " at " << bounce.place.x << " " << bounce.place.y
        << " at scale " << bounce.scale << (bounce.alongX ? " moved along x by " : " moved along y by ")
        << bounce.keys();
}

rc::Gen<Bounce> someBounce() {
    return rc::gen::exec([] {
        Bounce bounce;
        bounce.place = {static_cast<float>(*rc::gen::inRange(-150, 151)),
                        static_cast<float>(*rc::gen::inRange(-40, 41))};
        bounce.size = {static_cast<float>(*rc::gen::inRange(20, 141)), static_cast<float>(*rc::gen::inRange(20, 141))};
        bounce.scale = *rc::gen::element(0.5f, 1.0f, 1.5f);
        bounce.alongX = *rc::gen::arbitrary<bool>();
        const int keys = *rc::gen::inRange(2, 5);
        float time = 0;
        for (int key = 0; key < keys; ++key) {
            bounce.times.push_back(time);
            time += static_cast<float>(*rc::gen::inRange(2, 13)) * 0.05f;
            bounce.offsets.push_back(*rc::gen::inRange(-150, 151));
            bounce.eases.push_back(
                *rc::gen::element<std::string>("linear", "inQuad", "outQuad", "inOutQuad", "outCubic", "inSine"));
        }
        return bounce;
    });
}

// The sentence of docs/testing.md: a picture that a looping offset track moves hides all that it passes over in its
// loop, so that a text is found covered at whatever moment of a mark's bounce the check comes.
RC_GTEST_FIXTURE_PROP(ScreenCheck, ATextIsCoveredWhereverAMovingMarkPassesInItsLoop, ()) {
    static int made = 0;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("corvado-bounces-{}", getpid());
    std::filesystem::create_directories(folder / "animations/bounces");
    engine::addAssetRoot(folder);

    const Bounce bounce = *someBounce();
    const std::string text = *rc::gen::element<std::string>("Daily reward", "TAGESBELOHNUNG", "Mail", "Chests");
    const int waited = *rc::gen::inRange(0, 90);
    const std::string address = fmt::format("bounces/{}", ++made);
    std::ofstream(folder / fmt::format("animations/{}.xml", address))
        << fmt::format(R"(<Animation loop="true"><Track path="Badge" {}="{}"/></Animation>)",
                       bounce.alongX ? "offsetX" : "offsetY", bounce.keys());
    engine::Scene& scene =
        loadXml(fmt::format(R"(
      <Object name="Screen">
        <Object name="Board"><Canvas/>
          <Object name="Sign" size="600 80"><Text name="Text" style="label" text="{}" anchor="fill"/></Object>
        </Object>
        <Object name="Marks"><Canvas order="10"/>
          <Object name="Mark" Animator.controller="{}" scale="{}">
            <Image name="Badge" color="#B5342F" size="{} {}" position="{} {}"/>
          </Object>
        </Object>
      </Object>)",
                            text, address, bounce.scale, bounce.size.x, bounce.size.y, bounce.place.x, bounce.place.y));
    frames(waited + 1);
    // The animation is read by now.
    std::filesystem::remove_all(folder);

    const engine::Object& sign = engine::getObject("Screen/Board/Sign");
    const engine::Rect swept = bounce.swept(engine::screenRectOf(sign).center());
    const auto& label = sign.get<engine::Text>("Text");
    const auto graphics = engine::stage().visibleGraphics();
    const auto drawn =
        std::ranges::find_if(graphics, [&](const auto& visible) { return visible.graphic.get() == &label; });
    RC_ASSERT(drawn != graphics.end());
    const engine::Rect letters = drawn->toScreen.bounds(label.letterBounds());
    const engine::Rect overlap = swept.intersection(letters);
    const float length = overlap.isEmpty() ? 0 : overlap.size().x;
    const bool acrossAll = swept.min.y <= letters.min.y && swept.max.y >= letters.max.y;
    const bool acrossNone = swept.max.y < letters.min.y || swept.min.y > letters.max.y;
    const std::string faults = errorOf("check");
    engine::scenes().unload(scene);
    frames();
    // Near the least length that counts, or across a part of the letters' height, the probes' steps decide.
    RC_PRE(acrossAll || acrossNone);
    RC_PRE(length <= 4 || length >= 28);
    const bool covered = acrossAll && length >= 28;
    RC_TAG(covered ? "covered" : "clear");
    RC_LOG() << "keys " << bounce.keys() << ", swept " << swept.min.x << " " << swept.min.y << " " << swept.max.x << " "
             << swept.max.y << ", letters " << letters.min.x << " " << letters.min.y << " " << letters.max.x << " "
             << letters.max.y << '\n';
    const bool found = faults.find("Sign/Text: its text is drawn over by Screen/Marks/Mark/Badge") != std::string::npos;
    RC_ASSERT(found == covered);
}

// A text that a frame without a scroll view cuts, one that stands beside what its page scrolls through, and
// a button cut at rest by a page that scrolls too little to look like a list; the long list's last row, cut by its edge
// until the player drags, is fine.
TEST_F(ScreenCheck, FindsTextsThatNoScrollingBringsIntoSight) {
    const std::string faults = faultsOn(R"(
      <Object name="Screen">
        <Canvas/>
        <Object name="Frame" size="600 200" position="0 600">
          <Mask/>
          <Text name="Cut" style="label" text="Income of each city" size="600 60" position="0 -110"/>
        </Object>
        <ScrollView name="Page" size="600 400" position="0 200">
          <Object name="Viewport">
            <Column name="Content" fit="height">
              <Object name="Card" size="600 340"/>
              <Button name="Shop" style="primary" text="Family shop" size="600 120"/>
              <Text name="Beyond" style="label free" text="Secret chest" size="600 60" position="250 0"/>
            </Column>
          </Object>
        </ScrollView>
        <ScrollView name="List" size="600 400" position="0 -400">
          <Object name="Viewport">
            <Column name="Content" fit="height">
              <Repeat in="1 2 3 4 5 6 7 8" as="n"><Button name="Row$n" style="secondary" text="Row $n" size="600 110"/></Repeat>
            </Column>
          </Object>
        </ScrollView>
      </Object>)");
    EXPECT_THAT(faults, HasSubstr("Frame/Cut: is cut by a frame that does not scroll"));
    EXPECT_THAT(faults, HasSubstr("Beyond: stands outside what Screen/Page scrolls through"));
    EXPECT_THAT(faults, HasSubstr("Shop/Text: is cut by the edge of Screen/Page, a page that scrolls too little"));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Row")));
}

// A speech bubble that stands across the right edge of its panel's frame; the panel's own plate that hangs below it,
// and the faint rays behind its reward, are fine.
TEST_F(ScreenCheck, FindsAPictureAcrossItsPanelsFrame) {
    const std::string faults = faultsOn(R"(
      <Object name="Screen">
        <Canvas/>
        <Object name="Panel" size="800 900">
          <WindowLayer/>
          <Image name="Body" color="#172338" anchor="fill"/>
          <Image name="Bubble" color="#F4E9CF" size="500 200" position="200 100"/>
          <Image name="Rays" color="#E0AE4C30" size="1200 1200"/>
          <Image name="Plate" color="#263A55" size="760 160" position="0 -560"/>
        </Object>
      </Object>)");
    EXPECT_THAT(faults, HasSubstr("Panel/Bubble: passes the frame of Screen/Panel"));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Rays")));
    EXPECT_THAT(faults, testing::Not(HasSubstr("Plate")));
}

} // namespace
