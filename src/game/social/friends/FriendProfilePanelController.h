#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/social/leaderboards/ReloadTimeOut.h"
#include "game/social/profile/PlayerRecords.h"

namespace game {

/// One friend's profile: name, portrait, furthest district, cities reached and the income of each.
class FriendProfilePanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<FriendProfilePanelController>& bind);

    /// The panel on that object.
    static void show(engine::Object& panel, const PlayerProfileFriends& playerProfileFriends);
    void startDialog(const PlayerProfileFriends& playerProfileFriends);
    void OnExitButtonClicked() override;
};

/// The friends tab: a tile for each friend, the income that they add, the code that makes new ones and the rewards for
/// those who came by the player's code.
class FriendshipBoostPanelController : public engine::Component {
public:
    static void describe(engine::Binding<FriendshipBoostPanelController>& bind);

    void refreshPanel();
    void onReloadButtonClicked();
    void inviteFriend();
    void openRewardPanel();
    void closeAddFriendsPanel();
    /// Takes the code that another player passed on.
    void enterInvitationCode();
    void shareInvitation();

private:
    void start() override;
    void onEnable() override;
    void update() override;
    void initThisPanel();
    void setBar();
    void setReloadState(bool isReloading);
    engine::Routine endReloadAfterTimeOut();

    std::string tileTemplate = "social/FriendTile";
    engine::Ref<engine::Object> friendProfilePanel;
    engine::Ref<engine::Object> rankingContent;
    bool initializationNeeded = true;
    /// This tab waits for the leaderboards; its own time-out ends only its own wait.
    bool waitingForReply = false;
    ReloadTimeOut timeOut;
};

/// The ladder of rewards for players who came by the player's invitation code.
class CollectFriendRewardController : public engine::Component {
public:
    static void describe(engine::Binding<CollectFriendRewardController>& bind);

    void onCollectButtonClicked();

private:
    void start() override;
    void setPanelObjects();
};

/// The friends to pick from for a racketeering, each with portrait and name.
class InviteFriendsPanelController : public engine::Component {
public:
    static void describe(engine::Binding<InviteFriendsPanelController>& bind);

    void closePanel();

private:
    void start() override;
    void fillGrid();

    std::string tileTemplate = "social/InviteFriendTile";
    engine::Ref<engine::Object> friendsPanelGrid;
};

} // namespace game
