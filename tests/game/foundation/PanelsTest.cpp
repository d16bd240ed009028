/*
 * Opens and closes panels through the scene manager and scripted key presses, then checks which
 * scenes are loaded, what the back stack holds and what is visible. The fixture opens TestYard
 * first, so a scene count of 1 means that nothing lies over it. Two small components help: one
 * counts exit clicks and keeps the argument that its dialog got, the other reports pictures as
 * still being read until a given time. Opening and closing take frames, so a test waits before it
 * looks.
 */
#include "FoundationTest.h"
#include "engine/base/Clock.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/DrawList.h"
#include "game/foundation/panels/BackStack.h"
#include "game/foundation/panels/DefaultPanel.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/panels/UIManager.h"
#include "game/foundation/scenes/LoadingPanelController.h"

namespace game {
namespace {

using engine::scenes;

// Its fields are static, so a test can read them after the panel's scene has gone. Two tests each
// expect exactly one exit, so the count has to start from 0 in each.
class CountingPanel : public PanelControllerBase, public IStartDialog<int> {
public:
    static inline int& exits = engine::state(0);
    static inline int& argument = engine::state(0);

    void startDialog(int given) override { argument = given; }
    // Overrides the base class's handler, so it has to close the panel itself besides counting the
    // click.
    void OnExitButtonClicked() override {
        ++exits;
        closePanel();
    }
};
ENGINE_COMPONENT(CountingPanel);

/// A window's renderer, which has the pictures that it was asked for still on their way until `readsUntil`.
class ReadingRenderer : public engine::Component {
public:
    static inline double& readsUntil = engine::state(0.0);

    // Reports on each frame, whether reading or not, and by unscaled time, so a changed time scale
    // does not stretch the reading.
    void update() override { engine::pagesAhead().noteReading(engine::clock().unscaledTime() < readsUntil); }
};
ENGINE_COMPONENT(ReadingRenderer);

class Panels : public FoundationTest {
protected:
    Panels() { open("TestYard"); }

    // Asks for the upper panel twice in one frame. The second request must be dropped, so three
    // scenes are open afterwards, and the dialog's argument is 7, not 8.
    static void openBoth() {
        SceneChangeManager::LoadSceneAdditive("TestLowerPanel");
        SceneChangeManager::LoadSceneAndStartDialog<int>("TestUpperPanel", 7);
        SceneChangeManager::LoadSceneAndStartDialog<int>("TestUpperPanel", 8);
        wait(0.5);
    }
};

TEST_F(Panels, BackKeyClosesOnePanelAPress) {
    openBoth();
    EXPECT_EQ(scenes().count(), 3);
    EXPECT_EQ(CountingPanel::argument, 7);
    EXPECT_EQ(engine::getComponent<engine::CanvasGroup>("Canvas").alpha(), 0);

    // Three presses without a pause count as one: the upper panel closes and the lower one stays.
    // In the next round the second press must not bring up the question whether to quit.
    play("back\nback\nback\nwait 2");
    EXPECT_EQ(CountingPanel::exits, 1);
    EXPECT_EQ(scenes().active().name(), "TestLowerPanel");

    play("back\nback\nwait 0.5");
    EXPECT_EQ(scenes().count(), 1);
    EXPECT_TRUE(backStack().isEmpty());
    EXPECT_EQ(engine::getComponent<engine::CanvasGroup>("Canvas").alpha(), 1);
}

TEST_F(Panels, BackKeyWithNoPanelAsksToQuitOnceHoweverFastItComes) {
    for (int press = 0; press < 40; ++press) {
        play("back\nwait 0.05");
        EXPECT_LE(engine::scenes().base().holder().findAllInChildren<PanelControllerBase>().size(), 1U);
    }
    wait(1);
    // The 40 presses may end with the question open or closed, so it is opened here only if the
    // stack is empty.
    if (backStack().isEmpty()) play("back\nwait 0.5");
    EXPECT_TRUE(backStack().top()->name().starts_with("CloseGame"));
    play("back\nwait 0.5");
    EXPECT_TRUE(backStack().isEmpty());
    EXPECT_FALSE(engine::world().isQuitRequested());
}

TEST_F(Panels, DamageIsToldOnce) {
    writeRaw("Christmas.dat", "rubbish");
    SaveFiles::LoadJSon(FileType::Christmas);
    play("until-scene MessageScene\nwait 0.5\nback\nwait 0.5");
    SaveFiles::LoadJSon(FileType::Christmas);
    wait(0.5);
    EXPECT_EQ(scenes().count(), 1);
}

TEST_F(Panels, FastTapsOnTheExitCloseOnce) {
    openBoth();
    // The first tap finds the button by its name, the other two go to a fixed point whatever has
    // become of the button. Two scenes are left, the yard and the lower panel.
    play("tap Upper/ExitButton\ntap 916 704\ntap 916 704\nwait 1");
    EXPECT_EQ(CountingPanel::exits, 1);
    EXPECT_EQ(scenes().count(), 2);
}

TEST_F(Panels, EachUnloadsItsOwnScene) {
    openBoth();
    // Closes the panel that is not on top: its own scene has to go, not the topmost one.
    engine::getComponent<PanelControllerBase>("Lower").closePanel();
    wait(0.5);
    EXPECT_FALSE(scenes().isLoaded("TestLowerPanel"));
    EXPECT_EQ(backStack().top()->name(), "Upper");

    SceneChangeManager::UnloadScene();
    frames(2);
    // Only one panel was left for two calls, so this one must spare the base scene.
    SceneChangeManager::UnloadScene();
    frames(2);
    EXPECT_TRUE(backStack().isEmpty());
    EXPECT_EQ(scenes().count(), 1);
}

TEST_F(Panels, OneThatStaysOpenReturnsToTheStack) {
    openBoth();
    backStack().clearPanelAndScenesDictionary();
    EXPECT_TRUE(backStack().isEmpty());
    // The stack was emptied while both panels stayed open. They are back on it within this time,
    // with the upper one on top again.
    wait(1.1);
    EXPECT_EQ(backStack().top()->name(), "Upper");
}

TEST_F(Panels, OneCanBeReplacedByItself) {
    openBoth();
    // The new scene has the same name as the old, so only this reference, which turns false when
    // its scene goes, tells them apart.
    const engine::Ref first(scenes().last());
    SceneChangeManager::UnloadAllAdditiveScenesAndLoadNewAdditive("TestUpperPanel");
    frames(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(scenes().count(), 2);
    EXPECT_EQ(backStack().top()->name(), "Upper");
}

TEST_F(Panels, MiniPanelSlidesInAndOut) {
    loadXml(R"(<Object name="Mini">
                 <Animator controller="foundation/miniPanel"/>
                 <DefaultPanel lerpStart="0 -500" lerpEnd="0 100"/>
                 <PanelControllerBase/>
               </Object>)");
    wait(0.5);
    EXPECT_EQ(engine::getObject("Mini").position().y, 100);
    // The slide covers 600 units, from -500 to 100. Being below 0 after 0.1 s shows that the panel
    // is moving out while its object still exists.
    play("back\nwait 0.1");
    EXPECT_LT(engine::getObject("Mini").position().y, 0);
    wait(0.3);
    EXPECT_FALSE(engine::findObject("Mini"));
}

TEST_F(Panels, FindItsSlidingPanelAsItComesAndGoes) {
    loadXml(R"(<Object name="Outer">
                 <PanelControllerBase/>
                 <Object name="Inner" active="false"><DefaultPanel/></Object>
               </Object>)");
    const auto& outer = engine::getComponent<PanelControllerBase>("Outer");
    engine::Object& inner = outer.object().child("Inner");
    EXPECT_FALSE(outer.defaultPanel());

    inner.setActive(true);
    EXPECT_EQ(outer.defaultPanel().get(), &inner.get<DefaultPanel>());

    inner.destroy();
    // The destruction needs a frame to go through before the panel is asked again.
    frames(1);
    EXPECT_FALSE(outer.defaultPanel());

    engine::getObject("Outer").add<DefaultPanel>();
    EXPECT_EQ(outer.defaultPanel().get(), &engine::getComponent<DefaultPanel>("Outer"));
}

TEST_F(Panels, MenusShowOneAtATimeAndTheBackKeyLeadsToTheFirst) {
    // The scene starts on the menu that was open when it was left.
    UIManager::currentMenu = 1;
    loadXml(R"(<Object name="Menus"><UIManager uiObjects="A, B"/><Object name="A" active="false"/><Object name="B"/>
               </Object>)");
    // An inactive menu is not found by findObject, so what it returns tells which menu shows.
    play("wait 0.1\nback\nwait 0.1");
    EXPECT_TRUE(engine::findObject("Menus/A"));
    EXPECT_FALSE(engine::findObject("Menus/B"));
    EXPECT_EQ(UIManager::currentMenu, 0);

    engine::getComponent<UIManager>("Menus").ChangeUI(1);
    EXPECT_FALSE(engine::findObject("Menus/A"));
    EXPECT_TRUE(engine::findObject("Menus/B"));
}

TEST_F(Panels, FullSwitchSavesAndLoadsOnceHoweverOftenItIsAskedFor) {
    openBoth();
    GameManager::setDiamonds(3);
    engine::clock().setTimeScale(4);
    for (int tap = 0; tap < 3; ++tap) {
        SceneChangeManager::LoadScene("TestLane");
        play("back");
    }
    // The yard, the two panels and a single loading scene: the repeated requests added none, and
    // the back key closed no panel.
    EXPECT_EQ(scenes().count(), 4);
    play("until-scene TestLane");
    EXPECT_TRUE(LoadingPanelController::IsAnimating());
    EXPECT_EQ(scenes().count(), 1);
    EXPECT_EQ(GameManager::getDiamonds(), 3);
    EXPECT_EQ(engine::clock().timeScale(), 1);

    wait(4);
    EXPECT_FALSE(LoadingPanelController::Instance());
}

// The loading screen stays over the scene that it brought until the renderer has its pictures in hand, and no longer
// than 1.5 s however long they take; a renderer that has stopped drawing holds nothing back.
TEST_F(Panels, TheLoadingScreenStaysOverTheNextSceneUntilItsPicturesAreRead) {
    struct Case {
        std::string scene;
        double reading;
        double covered;
        bool drawing;
    };
    // A request for the scene that is already open is ignored, so the cases alternate, starting
    // from the fixture's TestYard. With 5 s of reading and 1.5 s of cover, the screen must be
    // opaque at 1.4 s and fading by 1.8 s.
    for (const auto& [scene, reading, covered, drawing] :
         {Case{"TestLane", 0.6, 0.6, true}, Case{"TestYard", 5, 1.5, true}, Case{"TestLane", 5, 0, false}}) {
        SCOPED_TRACE(scene + (drawing ? "" : ", the renderer gone"));
        engine::Object& renderer = engine::createObject("Renderer");
        // Without this the renderer would go with the old scene and report nothing over the new
        // one.
        renderer.keepAcrossScenes();
        renderer.add<ReadingRenderer>();
        // Long enough to outlast the loading; the case's own reading time starts only when the
        // scene has come.
        ReadingRenderer::readsUntil = engine::clock().unscaledTime() + 60;
        SceneChangeManager::LoadScene(scene);
        play("until-scene " + scene);
        ReadingRenderer::readsUntil = engine::clock().unscaledTime() + reading;
        if (!drawing) renderer.destroy();
        const auto& cover = LoadingPanelController::Instance()->get<engine::CanvasGroup>();

        if (covered > 0) {
            wait(covered - 0.1);
            EXPECT_EQ(cover.alpha(), 1) << "the pictures are still being read";
        }
        wait(0.4);
        EXPECT_LT(cover.alpha(), 1) << "the screen fades out";

        if (drawing) renderer.destroy();
        wait(4);
        EXPECT_FALSE(LoadingPanelController::Instance());
    }
}

// A window that fills the screen and whose opening stalls before it shows is opened by its fail-safe, which lets what
// lies below it be drawn as it is again: until then each frame holds back the pages read ahead, for the picture that
// the opening would take.
TEST_F(Panels, TheFailSafeOfAWindowWhoseOpeningStallsLetsGoOfThePictureBelowIt) {
    SceneChangeManager::LoadSceneAdditive("TestStalledPage");
    const auto isStillComing = [] {
        engine::DrawList list;
        engine::stage().draw(list, {540, 1080});
        return list.isStillComing();
    };
    wait(1);
    EXPECT_TRUE(isStillComing()) << "the opening has not shown the window yet";
    // The checks fall at 1 s and 2.5 s after the request, so the fail-safe has to act between
    // them.
    wait(1.5);
    EXPECT_FALSE(isStillComing()) << "the fail-safe has opened the window";
}

TEST_F(Panels, OpenSceneIsReloadedOnlyOnRequest) {
    const engine::Ref first(scenes().base());
    SceneChangeManager::LoadScene("TestYard");
    wait(1);
    EXPECT_TRUE(first);

    // The mark counts for one request: the reload destroys the old scene and removes the key.
    platform::preferences().setInt("ReloadSameScene", 1);
    SceneChangeManager::LoadScene("TestYard");
    wait(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(platform::preferences().hasKey("ReloadSameScene"));
}

TEST_F(Panels, PendingStoryHoldsEverythingBack) {
    // While this is set, neither a full switch nor an added panel may take effect.
    SceneChangeManager::waitingForStorySceneToLoad = true;
    SceneChangeManager::LoadScene("TestLane");
    SceneChangeManager::LoadSceneAdditive("TestLowerPanel");
    wait(1);
    EXPECT_EQ(scenes().last().name(), "TestYard");
}

} // namespace
} // namespace game
