/*
 * Loads scene markup and whole scenes, then checks the objects that come out: their fields,
 * references, listeners, places and names. One probe component has a field for each kind of value
 * that the markup must fill, from plain text to lists, references and events. Faulty markup is
 * expected to end as a fault that names its place. The last tests follow scenes as they replace or
 * join one another, where the order of loads and frames decides what is left.
 */
#include "engine/graphics/PagesAhead.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Corner { TopLeft, BottomRight };

struct Stock {
    static void describe(Binding<Stock>& bind) { ENGINE_BIND(name, amounts); }

    std::string name;
    std::vector<int> amounts;
};

struct Probe : Component {
    static void describe(Binding<Probe>& bind) { ENGINE_BIND(label, tint, corner, peer, parts, stock, rang, pour); }

    // Adds up instead of overwriting, so a listener called twice shows as a wrong total.
    void pour(int glasses) { poured += glasses; }

    std::string label;
    Color tint;
    Corner corner = Corner::TopLeft;
    Ref<Probe> peer;
    std::vector<Ref<Object>> parts;
    std::vector<Stock> stock;
    Event<int> rang;
    int poured = 0;
};

ENGINE_COMPONENT(Probe);

// Follows each reference without a check, so all of them must point to living objects.
std::vector<std::string> namesOf(const std::vector<Ref<Object>>& objects) {
    std::vector<std::string> names;
    std::ranges::transform(objects, std::back_inserter(names), [](const auto& object) { return object->name(); });
    return names;
}

using SceneFile = support::WorldTest;

// Wine names Beer before Beer is written, so references can only be resolved once the later
// objects exist. Bottle1 is renamed in its place, Bottle2 is gone, and the added Cork comes before
// the template's own Glass. Beer, made with a count of 1 and no label, has just Bottle1 and Glass
// for the pattern to match.
TEST_F(SceneFile, TemplatesTakeParametersStylesEditsAndChildren) {
    loadXml(R"(<Shelf name="Wine" style="wineRack" label="Red" corner="bottom-right" peer="Beer" parts="Beer/*">
                 <stock name="Port" amounts="1 2"/>
                 <Edit path="Bottle1" name="Best"/>
                 <Remove path="Bottle2"/>
                 <Object name="Cork"/>
               </Shelf>
               <Use template="core/Shelf" name="Beer" count="1"/>)");

    const auto& wine = getComponent<Probe>("Wine");
    EXPECT_THAT(namesOf(wine.object().children()), ElementsAre("Label", "Best", "Bottle3", "Cork", "Glass"));
    EXPECT_THAT(namesOf(wine.parts), ElementsAre("Bottle1", "Glass"));
    EXPECT_EQ(wine.label, "Red");
    EXPECT_EQ(wine.tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(wine.corner, Corner::BottomRight);
    EXPECT_EQ(wine.peer->name(), "Beer");
    EXPECT_THAT(wine.stock.at(0).amounts, ElementsAre(1, 2));
}

TEST_F(SceneFile, ListenersOfAFileSurviveRemovalAndFollowACopy) {
    // The delimiter x is needed because the text itself holds a bracket followed by a quote, after
    // pour(10, which would end a plain raw string.
    loadXml(R"x(<Probe name="Bar"><Probe name="Bell" rang="Bar:Probe.pour; Probe.pour(10)"/></Probe>)x");
    auto& copy = instantiate(getObject("Bar/Bell"), getObject("Bar")).get<Probe>();
    // Drops listeners added by code, while the two from the file stay. The call with 3 then passes
    // 3 on to Bar, whereas the listener with its own argument pours 10 into the copy itself and
    // not into the Bell it was copied from.
    copy.rang.removeAll();
    copy.rang(3);
    EXPECT_EQ(copy.name(), "Bell(Clone)");
    EXPECT_EQ(copy.poured, 10);
    EXPECT_EQ(getComponent<Probe>("Bar").poured, 3);
}

TEST_F(SceneFile, MistakesNameFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {R"(<Nothing name="A"/>)", "Nothing"},
        {R"(<Probe name="A" colour="red"/>)", "colour"},
        {R"(<Probe name="A" tint="mauve"/>)", "mauve"},
        {R"(<Probe name="A" peer="Nowhere"/>)", "Nowhere"},
        {R"(<Probe name="A" rang="Probe.spill"/>)", "spill"},
        {R"(<Probe name="A" size="big"/>)", "big"},
        {R"(<Probe name="A" style="rococo"/>)", "rococo"},
        {R"(<Probe name="A" label="$unset"/>)", "unset"},
        {R"(<Probe name="A"><stock weight="1"/></Probe>)", "weight"},
        {R"(<Shelf name="A"><Edit path="Lid"/></Shelf>)", "Lid"},
        {R"(<Probe name="A"></Object>)", "mismatch"},
    };
    for (const auto& [xml, word] : mistakes) {
        guarded("test", [&] { loadXml("\n" + xml); });
        EXPECT_THAT(takeFaults(), testing::AllOf(HasSubstr("Test.xml:2:"), HasSubstr(word)));
    }
}

TEST_F(SceneFile, LookupsAcrossScenesSeeActiveObjectsAndRootsFirst) {
    loadXml(R"(
        <Object name="Street">
          <Object name="Till" tag="Loot"/>
          <Object name="Crate" tag="Loot" active="false"/>
        </Object>
        <Object name="Till" tag="Loot"/>)");

    // The root Till wins although Street's Till comes first in the file; a path is needed to reach
    // the other.
    EXPECT_EQ(findObject("Till")->parent(), nullptr);
    EXPECT_EQ(findObject("Street/Till")->parent()->name(), "Street");
    EXPECT_EQ(findObject("Crate"), nullptr);
    EXPECT_THAT(namesOf(findTagged("Loot")), ElementsAre("Till", "Till"));

    // A global lookup passes over the inactive Crate, so it is reached through its parent. Once
    // active, it is the third object with the tag.
    getObject("Street").child("Crate").setActive(true);
    EXPECT_EQ(findTagged("Loot").size(), 3);
    EXPECT_TRUE(findTagged("Nobody").empty());
}

TEST_F(SceneFile, ChildrenFollowTheirParentsRectangle) {
    Object& shelf = instantiate("Shelf");
    Object& glass = shelf.child("Glass");
    EXPECT_EQ(glass.worldRect(), (Rect{{-290, -60}, {270, 80}}));

    shelf.setSize({100, 100});
    shelf.setScale(2);
    shelf.setPosition({1000, 0});
    const Rect before = glass.worldRect();
    // The glass keeps 10 and 30 from the shelf's left and right, 40 and 20 from its low and high
    // y. In a shelf of 100 by 100 that is -40 to 20 by -10 to 30; doubled and moved by 1000 it
    // becomes 920 to 1040 by -20 to 60.
    EXPECT_EQ(before, (Rect{{920, -20}, {1040, 60}}));

    glass.setParent(createObject("Table"), Keep::WorldPlace);
    EXPECT_EQ(glass.worldRect(), before);
}

TEST_F(SceneFile, ScenesLoadOnALaterFrameAndAMissingOneLeavesTheRest) {
    scenes().loadNow("Cellar");
    createObject("Key").keepAcrossScenes();
    const SceneRequest attic = scenes().load("attic");
    // Must come before the next frame, or Attic would take over at once. Held back, it stops at
    // 0.9 and Cellar stays, while the request for the missing scene still finishes with a fault.
    attic.allowActivation(false);
    const SceneRequest missing = scenes().load("Garden");
    frames();
    EXPECT_TRUE(missing.isDone());
    EXPECT_THAT(takeFaults(), HasSubstr("Garden"));
    EXPECT_FLOAT_EQ(attic.progress(), 0.9f);
    EXPECT_TRUE(findObject("Cellar"));

    attic.allowActivation(true);
    frames();
    EXPECT_EQ(scenes().active().name(), "Attic");
    EXPECT_FALSE(findObject("Cellar"));
    EXPECT_TRUE(findObject("Key"));
}

// The renderer lets go of the pages of the scenes that a scene loaded alone replaces, and of no others.
TEST_F(SceneFile, ASceneLoadedAloneInPlaceOfOthersTellsThePagesAheadWhen) {
    scenes().loadNow("Cellar");
    EXPECT_FALSE(pagesAhead().takeScenesReplaced()) << "the first scene replaces none";
    scenes().loadNow("Attic", LoadMode::Added);
    EXPECT_FALSE(pagesAhead().takeScenesReplaced()) << "a scene added leaves the others";

    // Moves the time on from that of the earlier loads, so that the time told can only be that of
    // this one.
    clock().advance(2);
    scenes().loadNow("Cellar");
    EXPECT_EQ(pagesAhead().takeScenesReplaced(), clock().unscaledTime());
    EXPECT_FALSE(pagesAhead().takeScenesReplaced()) << "told once";
}

} // namespace
} // namespace engine
