/*
 * Plays the kit's scenes and small windows built from XML, and checks what a player would meet:
 * text that fits, panels that close once, dialogs that hold back taps. A test loads a scene, lets
 * time pass with wait so that clips can run, and then looks at objects by their path. The log
 * component sits beside an Animator and gathers the clips' events into one string, which a test
 * compares as a whole.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

using namespace engine;

/// Notes the events of a panel's clips in the order in which they come.
class PanelEventLog : public Component {
public:
    static void describe(Binding<PanelEventLog>& bind) {
        ENGINE_BIND(OnIntro, AfterIntro, OnOutro, AfterOutro, UnloadScene, SelfDesctruct, DeactivatePanel);
    }

    // The first four notes end in a space and the three endings do not, so a panel that closes
    // once reads "OnIntro AfterIntro OnOutro AfterOutro UnloadScene", and a repeated event changes
    // the string.
    void OnIntro() { events += "OnIntro "; }
    void AfterIntro() { events += "AfterIntro "; }
    void OnOutro() { events += "OnOutro "; }
    void AfterOutro() { events += "AfterOutro "; }
    void UnloadScene() { events += "UnloadScene"; }
    void SelfDesctruct() { events += "SelfDesctruct"; }
    void DeactivatePanel() { events += "DeactivatePanel"; }

    std::string events;
};

ENGINE_COMPONENT(PanelEventLog);

class Kit : public support::GameTest {};

TEST_F(Kit, NoGalleryTextOverflowsOnTheShortestOrTheTallestScreen) {
    for (const float height : {Screen::leastHeight, Screen::mostHeight}) {
        screen().setHeight(height);
        for (const std::string_view scene : {"KitControls", "KitRewards", "KitPanel", "KitBusiness", "KitFight"}) {
            open(scene);
            wait(1);
            for (const Ref<Text>& text : getObject("Gallery").findAllInChildren<Text>()) {
                EXPECT_FALSE(text->overflows()) << text->object().path() << " at a height of " << height;
            }
        }
    }
}

TEST_F(Kit, APanelClosesOnceHoweverOftenItIsTold) {
    const std::pair<std::string, std::string> endings[] = {
        {"kit/panel", "UnloadScene"}, {"kit/panelDestroy", "SelfDesctruct"}, {"kit/panelHide", "DeactivatePanel"}};
    for (const auto& [controller, ending] : endings) {
        Scene& scene = loadXml(
            fmt::format(R"(<Window name="Window"><PanelEventLog/><Animator controller="{}"/></Window>)", controller));
        wait(0.3);
        // The triggers come 0.15 seconds apart, the last 0.6 seconds after the first, so later
        // ones can land while the panel closes or after it has.
        for (int tap = 0; tap < 5; ++tap) {
            scene.holder().get<Animator>("Window").setTrigger("ClosePanel");
            wait(0.15);
        }
        EXPECT_EQ(scene.holder().get<PanelEventLog>("Window").events,
                  "OnIntro AfterIntro OnOutro AfterOutro " + ending);
    }
}

TEST_F(Kit, ADialogKeepsTapsFromWhatIsBehindUntilItIsClosed) {
    open("KitControls");
    for (const std::string_view exit : {"Question/NoButton", "Question/ExitButton"}) {
        play("tap Ask\nwait 0.3");
        // The open question covers the Ask button, so this tap must throw. The second round's
        // first tap also shows that the first round's exit gave the button back.
        EXPECT_THROW(play("tap Ask"), std::exception);
        play(fmt::format("tap {}\nwait 0.3", exit));
        EXPECT_FALSE(isVisible("Question"));
    }
}

TEST_F(Kit, AnExitInsideAHeaderHidesTheWholeDialog) {
    loadXml(R"(<Canvas name="Canvas"><Dialog name="Hint" title="Hint" header="TopNav"/></Canvas>)");
    play("wait 0.3\ntap Hint/TopNav/ExitButton");
    EXPECT_FALSE(findObject("Hint"));
}

TEST_F(Kit, AWindowInsideAnotherLiesOverAllOfItsHead) {
    struct Holder {
        std::string_view open;
        std::string_view close;
        // Paths below the holder. The list does not own its array, which lives as long as
        // `holders` below, so a copy of a Holder must not outlive that.
        std::initializer_list<std::string_view> head;
    };
    const Holder holders[] = {
        {R"(<Panel name="Holder" title="Holder">)", "</Panel>", {"TitlePlate", "Title", "ExitButton"}},
        {R"(<Page name="Holder" title="Holder" controller="">)", "</Page>", {"TopNav/Title", "TopNav/ExitButton"}},
        {R"(<Dialog name="Holder" title="Holder" header="TopNav">)",
         "</Dialog>",
         {"TopNav/TitlePlate", "TopNav/ExitButton"}},
    };
    // Wherever it stands among the holder's parts, and in whatever kind of window.
    const std::pair<std::string_view, std::string_view> inners[] = {
        {R"(<Dialog name="Inner" title="Inner" size="600 400"/>)", "Inner"},
        {R"(<Object name="Content" anchor="fill"><Panel name="Inner" title="Inner" size="600 400"/></Object>)",
         "Content/Inner"},
        {R"(<Object name="Content" anchor="fill"><ConfirmDialog name="Inner" title="Inner"/></Object>)",
         "Content/Inner"},
    };
    for (const Holder& holder : holders) {
        for (const auto& [inner, path] : inners) {
            SCOPED_TRACE(fmt::format("{}{}", holder.open, inner));
            Scene& scene =
                loadXml(fmt::format(R"(<Canvas name="Canvas">{}{}{}</Canvas>)", holder.open, inner, holder.close));
            wait(0.5);
            expectDialogOverHead("Holder", path, holder.head);
            // All nine combinations use the name Holder, so each scene goes before the next one is
            // loaded.
            scenes().unload(scene);
            wait(0.1);
        }
    }
}

} // namespace
