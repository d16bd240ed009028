/*
 * Sends messages by name through a small tree of objects and checks who answers, in what order,
 * and what becomes of calls put off until later. Each object in the tree carries a bell, and each
 * ring adds a line to one shared list, so comparing that list shows both the receivers and their
 * order.
 */
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Answers a message by name, as a key frame or another object sends it.
class Bell : public Component {
public:
    static void describe(Binding<Bell>& bind) { ENGINE_BIND(ring, crack); }

    static inline std::vector<std::string> heard;

    void ring(std::string_view how) { heard.push_back(object().name() + " " + std::string(how)); }
    void crack() { throw std::runtime_error("cracked"); }
};

ENGINE_COMPONENT(Bell);

class Messages : public support::WorldTest {
protected:
    Messages() {
        // The list is static and outlives a single test, so rings from an earlier one would
        // otherwise be counted here.
        Bell::heard.clear();
        loadXml(R"(<Object name="Tower"><Bell/>
                     <Object name="Loft"><Bell/>
                       <Object name="Clapper"><Bell/></Object>
                       <Object name="Asleep" active="false"><Bell/></Object>
                     </Object>
                   </Object>)");
    }

    static Object& loft() { return getObject("Tower/Loft"); }
};

TEST_F(Messages, GoToTheObjectItsParentsOrItsActiveChildren) {
    EXPECT_TRUE(loft().send("ring", "once"));
    EXPECT_TRUE(loft().sendUp("ring", "up"));
    EXPECT_TRUE(loft().sendDown("ring", "down"));
    EXPECT_THAT(Bell::heard, ElementsAre("Loft once", "Loft up", "Tower up", "Loft down", "Clapper down"));
    EXPECT_FALSE(loft().sendDown("toll"));
}

// A handler that throws still counts as an answer, and its error goes to the faults instead of to
// the sender.
TEST_F(Messages, AnAnswerThatThrowsSparesTheOthers) {
    EXPECT_TRUE(loft().sendUp("crack"));
    EXPECT_THAT(takeFaults(), HasSubstr("cracked"));
    loft().sendUp("ring", "after");
    EXPECT_THAT(Bell::heard, ElementsAre("Loft after", "Tower after"));
}

TEST_F(Messages, ALaterCallWaitsForGameTimeOnAnInactiveObjectButNotADestroyedOne) {
    Bell& loftBell = loft().get<Bell>();
    Bell& clapperBell = getObject("Tower/Loft/Clapper").get<Bell>();
    // Both calls fall due at 0.5, between the checks at 0.4 and 0.6. The first still comes
    // although Loft is inactive by then; the second must not run, as it holds a bell by reference
    // whose object is destroyed.
    loftBell.after(0.5, [&] { loftBell.ring("late"); });
    clapperBell.after(0.5, [&] { clapperBell.ring("late"); });
    loft().setActive(false);
    clapperBell.object().destroy();

    wait(0.4);
    EXPECT_TRUE(Bell::heard.empty());
    wait(0.2);
    EXPECT_THAT(Bell::heard, ElementsAre("Loft late"));
}

} // namespace
} // namespace engine
