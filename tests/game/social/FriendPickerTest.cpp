/*
 * Opens the panel for choosing a friend on a bare canvas and checks the tiles it builds from the
 * friends held by PlayerProfileController. Friends have to be added before the panel is opened,
 * since the tests read the grid without any refresh.
 */
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "game/social/profile/PlayerProfileController.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Fills in only the display part of the record, with zero and an empty text for what the tests do
// not look at.
PlayerProfileFriends friendNamed(std::string name, int pictureIndex) {
    PlayerProfileFriends record;
    record.playerProfileDisplay = PlayerProfileDisplay(std::move(name), pictureIndex, 0, "");
    return record;
}

class FriendPicker : public support::GameTest {
protected:
    static engine::Object& openPicker() {
        loadXml(R"(<Object name="Scripts"/><Canvas name="Canvas"/>)");
        // The canvas must be loaded first, because it is looked up here as the panel's parent.
        engine::Object& picker = engine::instantiate("social/InviteFriendsPanel", engine::findObject("Canvas"));
        frames(30);
        return picker;
    }

    static engine::Object& grid(engine::Object& picker) {
        return picker.child("LevelPopupPanel/FriendsPanel/ScrollView/ViewPort/PanelGrid");
    }
};

TEST_F(FriendPicker, ListsEveryFriendWithPortraitAndNameAndCloses) {
    // A portrait index from another game may lie outside the portraits, and a name may look like markup.
    PlayerProfileController::addAllFriends({friendNamed("Lena", 3), friendNamed("<b>Max</b>", 99)});
    engine::Object& picker = openPicker();

    engine::Object& tiles = grid(picker);
    // Stops the test on a wrong count, as the lines below reach for tiles 0 and 1.
    ASSERT_EQ(tiles.childCount(), 2);
    const auto picture = [&](int index) {
        return tiles.child(index).get<engine::Image>("FriendProfile/ProfilePicture").sprite().name();
    };
    const auto name = [&](int index) { return tiles.child(index).get<engine::Text>("FriendsText").text(); };
    EXPECT_EQ(name(0), "Lena");
    EXPECT_EQ(name(1), "<b>Max</b>");
    EXPECT_EQ(picture(0), "Player3");
    // Index 99 has no portrait and falls back to the first one, while index 3 is used as it is.
    EXPECT_EQ(picture(1), "Player0");

    play("tap LevelPopupPanel/ExitButton\nwait 0.3");
    // The panel is switched off and not destroyed, so the reference from openPicker() can still be
    // read here.
    EXPECT_FALSE(picker.isActiveSelf());
}

TEST_F(FriendPicker, WithoutFriendsTheGridStaysEmpty) {
    EXPECT_EQ(grid(openPicker()).childCount(), 0);
}

} // namespace
} // namespace game
