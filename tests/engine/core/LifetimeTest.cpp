/*
 * Follows objects, components, routines and listeners from creation to their end, including when
 * they destroy themselves or throw on the way. A Witness writes each of its hooks into a shared
 * diary and can run an action inside one of them. The tests then advance frames and compare the
 * diary, the handles and the reported faults. Frames must pass before results are read, because
 * hooks and routines run as the world advances.
 */
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its hooks, and does whatever the test gives it in one of them.
class Witness : public Component {
public:
    // One diary serves all witnesses, so it shows the order between objects as well as within one.
    // It outlives each test and is emptied by the fixture's constructor.
    static inline std::vector<std::string> diary;

    std::string actsIn;
    std::function<void()> action;
    Event<int> rang;

    Routine actAfter(Wait wait) {
        // Lives in the coroutine's frame, so a routine stopped at a wait frees it only if that
        // frame is destroyed; a leak checker would show one that is not.
        const auto heldByTheFrame = std::make_unique<int>();
        co_await std::move(wait);
        note("routine");
        co_await nextFrame();
        note("routine again");
    }

private:
    void note(const std::string& hook) {
        diary.push_back(name() + " " + hook);
        // The entry is written first, so it stands even if the action throws. An empty actsIn
        // matches no hook, and the action may then stay unset.
        if (hook == actsIn) action();
    }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// A type with its own name, which the hook order can put ahead of Witness.
class EarlyWitness : public Witness {};

ENGINE_COMPONENT(Witness);
ENGINE_COMPONENT(EarlyWitness);

class Lifetime : public support::WorldTest {
protected:
    Lifetime() { Witness::diary.clear(); }

    static Witness& witness(const std::string& name) { return createObject(name).add<Witness>(); }
    // Empties the diary as it reads, so the next check sees only what came after.
    static std::vector<std::string> readDiary() { return std::exchange(Witness::diary, {}); }
    static bool diaryHas(const std::string& entry) { return std::ranges::count(Witness::diary, entry) > 0; }
};

TEST_F(Lifetime, HooksFollowTheSetOrderAndWaitForActivation) {
    world().setHookOrder({"EarlyWitness"});
    Scene& scene = loadXml(R"(<Witness name="A"/><EarlyWitness name="B"/><Witness name="C" active="false"/>)");
    frames();
    // B comes second in the scene but its type is first in the order. C is inactive and gets no
    // hook at all, not even destroy when the scene is unloaded.
    EXPECT_THAT(readDiary(), ElementsAre("B create", "B enable", "A create", "A enable", "B start", "A start",
                                         "B update", "A update"));

    getObject("A").setActive(false);
    scenes().unload(scene);
    frames();
    EXPECT_THAT(readDiary(), ElementsAre("A disable", "A destroy", "B disable", "B destroy"));
}

TEST_F(Lifetime, AnObjectMayDestroyItselfAndThrowInAnyHook) {
    for (const std::string hook : {"start", "update", "routine", "disable", "destroy"}) {
        const Ref<Witness> victim = witness("Victim");
        victim->actsIn = hook;
        victim->action = [victim] {
            victim->object().destroy();
            throw std::runtime_error("boom");
        };
        victim->run(victim->actAfter(nextFrame()));
        frames(2);
        // In the first three rounds the victim has already destroyed itself. For "disable" and
        // "destroy" the end has to come from outside, and the action then asks for destruction a
        // second time while it is under way.
        if (victim) victim->object().destroy();
        frames();

        EXPECT_FALSE(victim) << hook;
        // A Ref turns false when its component is gone, and using it then throws instead of
        // reaching freed memory.
        EXPECT_THROW(victim->name(), std::logic_error);
        EXPECT_THAT(takeFaults(), HasSubstr("Victim")) << hook;
    }
}

TEST_F(Lifetime, RoutinesEndWithTheirOwnerAndTasksOutliveDeactivation) {
    Witness& sleeper = witness("Sleeper");
    Witness& dying = witness("Dying");
    // A routine started with run ends when its object is deactivated; one started with
    // runUntilDestroyed goes on until the object is destroyed.
    const RoutineHandle ordinary = sleeper.run(sleeper.actAfter(seconds(1)));
    const RoutineHandle lasting = sleeper.runUntilDestroyed(sleeper.actAfter(seconds(1)));
    const RoutineHandle doomed = dying.runUntilDestroyed(dying.actAfter(seconds(1)));
    sleeper.object().setActive(false);
    dying.object().destroy();

    // One frame short of the second that the routines wait for; the next one wakes the lasting
    // routine, which then still has its nextFrame to wait for.
    frames(59);
    EXPECT_FALSE(ordinary.isRunning());
    EXPECT_FALSE(doomed.isRunning());
    EXPECT_FALSE(diaryHas("Sleeper routine"));
    frames();
    EXPECT_TRUE(lasting.isRunning());
    EXPECT_TRUE(diaryHas("Sleeper routine"));
}

TEST_F(Lifetime, ARoutineThatDeactivatesItsOwnerEndsAtItsNextWait) {
    Witness& owner = witness("Owner");
    owner.actsIn = "routine";
    // The routine is running while its owner is switched off, so it finishes the current step and
    // is dropped at the following co_await.
    owner.action = [&owner] { owner.object().setActive(false); };
    // Real seconds pass even with the time scale at 0, so the routine still wakes.
    owner.run(owner.actAfter(realSeconds(0.5)));
    clock().setTimeScale(0);
    wait(1);
    EXPECT_TRUE(diaryHas("Owner routine"));
    EXPECT_FALSE(diaryHas("Owner routine again"));
}

Task<int> halveLater(int number) {
    co_await nextFrame();
    if (number % 2 != 0) throw std::runtime_error("odd");
    co_return number / 2;
}

// Writes through the pointer after each halving, so the number must outlive the routine.
Routine halveUntilOdd(int* number) {
    while (true)
        *number = co_await halveLater(*number);
}

TEST_F(Lifetime, ATaskHandsItsResultOrExceptionToItsCaller) {
    int number = 12;
    witness("Owner").run(halveUntilOdd(&number));
    frames(5);
    // 12 becomes 6, then 3; halving 3 throws before anything is assigned, so 3 stays and the
    // exception ends the routine as a fault.
    EXPECT_EQ(number, 3);
    EXPECT_THAT(takeFaults(), HasSubstr("odd"));
}

TEST_F(Lifetime, AListenerMayUnloadItsSceneOrThrowAndGoesWithItsOwner) {
    Witness& bell = witness("Bell");
    // The bell has to survive the unloading of scenes, or it could not ring a second time.
    bell.object().keepAcrossScenes();
    Scene& scene = loadXml(R"(<Witness name="Listener"/>)");
    auto* listener = &getComponent<Witness>("Listener");
    int heard = 0;
    // Unloads the scene that holds its own owner and then throws, in the middle of a ring. The
    // second listener must still hear that ring, which adds 2; by the ring of 5 the owner is gone
    // and nothing is added.
    bell.rang.add(listener, [&scene] {
        scenes().unload(scene);
        throw std::runtime_error("boom");
    });
    bell.rang.add(listener, [&heard](int times) { heard += times; });

    bell.rang(2);
    frames();
    bell.rang(5);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(scenes().count(), 0);
    EXPECT_THAT(takeFaults(), HasSubstr("boom"));
}

// Each kind of change counts for the object and all above it, and for no other tree of the scene.
TEST_F(Lifetime, AChangeCountsWithinItsOwnTreeAlone) {
    loadXml(R"(
        <Object name="Board"><Object name="Free"><Object name="Shot" active="false"/></Object></Object>
        <Object name="Menu"><Object name="Card"/></Object>)");
    frames();
    const Object& board = getObject("Board");
    const Object& menu = getObject("Menu");
    const std::uint64_t menuBefore = menu.lastChangeWithin();

    Object& shot = getObject("Free").child("Shot");
    // The order matters: each change works on what the one before left, and destroying the shot
    // comes last because the others still use the reference to it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"switched on", [&shot] { shot.setActive(true); }},
        {"moved", [&shot] { shot.setParent(getObject("Board")); }},
        {"given a component", [&shot] { shot.add<Witness>(); }},
        {"a component destroyed", [&shot] { shot.get<Witness>().destroyComponent(); }},
        {"destroyed", [&shot] { shot.destroy(); }},
    };
    for (const auto& [change, make] : changes) {
        const std::uint64_t boardBefore = board.lastChangeWithin();
        make();
        frames();
        EXPECT_GT(board.lastChangeWithin(), boardBefore) << change;
        // Being equal to the world's version shows that the board carries the latest change, not
        // just some newer one.
        EXPECT_EQ(board.lastChangeWithin(), world().treeVersion()) << change;
    }
    EXPECT_EQ(menu.lastChangeWithin(), menuBefore);

    // Shows that the menu's count does move for a change of its own, so the equality above means
    // something.
    getObject("Card").setActive(false);
    EXPECT_GT(menu.lastChangeWithin(), menuBefore);
}

} // namespace
} // namespace engine
