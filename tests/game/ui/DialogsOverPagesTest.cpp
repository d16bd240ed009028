/*
 * Opens pages that have a top bar, shows their dialogs one at a time and checks that each dialog
 * lies over the bar's title and exit button. The dialogs are switched on directly in the object
 * tree, not through the game's own flow, so the tests must also show every parent on the way.
 */
#include "engine/core/Scenes.h"
#include "support/GameTest.h"

namespace game {
namespace {

using DialogsOverPages = support::GameTest;

TEST_F(DialogsOverPages, APagesTopBarLiesUnderTheDialogsShownOnThePage) {
    struct Case {
        std::string_view scene;
        std::string_view page;
        /// Below the page; each part of the way is shown, as the page's own code would show it.
        std::string_view dialog;
        // Paths of the top bar's parts, also counted from the page, which the dialog has to cover.
        std::initializer_list<std::string_view> head;
        /// What the page shows by itself on a first visit, over the rest.
        std::string_view firstVisit = "";
    };
    const Case cases[] = {
        {"RevolverScene",
         "RevolverPanel",
         "Dialogs/RewardPanel",
         {"TopNav/Title", "TopNav/ExitButton"},
         "Dialogs/InformationPanel"},
        {"RevolverScene",
         "RevolverPanel",
         "Dialogs/CongratulationsPanel",
         {"TopNav/Title", "TopNav/ExitButton"},
         "Dialogs/InformationPanel"},
        {"SeasonScene", "SeasonPassPanel", "SeasonEndPanel", {"TopNav/Title", "TopNav/Exit"}},
        {"PlayerProfile", "PlayerProfile", "StatisticsPanel", {"Header/Title", "Header/Exit"}},
        {"PlayerProfile", "PlayerProfile", "Boost/ReferFriendReward", {"Header/Title", "Header/Exit"}},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.dialog);
        // Opening the scene for each case keeps the dialog of the case before from staying on the
        // page.
        open(shown.scene);
        play("wait 0.5");
        engine::Object& page = engine::getObject(shown.page);
        if (!shown.firstVisit.empty()) page.child(shown.firstVisit).setActive(false);
        // Switches on every parent before the dialog itself: for "Dialogs/RewardPanel" the slash
        // at 7 gives "Dialogs". A path without a slash, such as "StatisticsPanel", skips the loop.
        for (std::size_t end = shown.dialog.find('/'); end != std::string_view::npos;
             end = shown.dialog.find('/', end + 1)) {
            page.child(shown.dialog.substr(0, end)).setActive(true);
        }
        page.child(shown.dialog).setActive(true);
        play("wait 0.5");
        expectDialogOverHead(shown.page, shown.dialog, shown.head);
    }
}

TEST_F(DialogsOverPages, TheLeaguesDialogsLieOverItsTopBar) {
    open("BarsBusiness");
    engine::Object& league = engine::instantiate("social/RankingEventPanel", engine::getObject("Canvas"));
    play("wait 0.5");
    for (const std::string_view dialog : {"InformationPanel", "EventRewardPanel"}) {
        SCOPED_TRACE(dialog);
        league.child("EventPanel").child(dialog).setActive(true);
        play("wait 0.5");
        expectDialogOverHead("EventPanel", dialog, {"Header/Title", "Header/ExitButton"});
        // Closed again so that the next dialog is checked alone.
        league.child("EventPanel").child(dialog).setActive(false);
    }
}

} // namespace
} // namespace game
