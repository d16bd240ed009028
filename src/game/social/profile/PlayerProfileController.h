#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/capos/collection/Capo.h"
#include "game/social/profile/PlayerRecords.h"

#include <optional>

namespace game {

/// The player's public profile, with the friends and referrals that go with it. All of it is class-wide and read on
/// first use; the component on "Scripts" sends the server whatever it has not accepted yet.
class PlayerProfileController : public engine::Component {
public:
    /// Since this scene began, the server has taken new figures.
    static inline bool& profileHasBeenUpdated = engine::state(false);
    /// The server has refused the name, as another player holds it.
    static inline auto& nameAlreadyExists = engine::state<engine::Event<>>();
    /// The leaderboards have been asked for, and no panel has shown the answer yet.
    static inline bool& waitingForFriendRequestResponse = engine::state(false);

    static const PlayerProfileFriends& getPlayerProfile() { return record().playerProfile; }
    static const PlayerProfileDisplay& display() { return getPlayerProfile().playerProfileDisplay; }
    /// Empty until the player has been created.
    static const std::string& getNickName() { return display().nickName; }
    static Capo::CapoClass getCapoClass() { return record().selectedCapoClass; }
    static bool isProfilePictureIndexLocked(int index);

    // These four save and upload, except at the player's creation, which ends with `handlePlayerProfileUpload` and
    // `saveToJsons`.
    static void changeProfileName(const std::string& newName, bool firstCreation);
    static void changeNickName(const std::string& newName, bool firstCreation);
    static void changeProfilePicture(int index, bool firstCreation);
    static void setCapoClass(Capo::CapoClass capoClass, bool firstCreation);

    // These three only save.
    static void setVIPIndex(int newIndex);
    static void setNewLastUnlockedLocation(std::string_view sceneId);
    static void restoreProfileName(const std::string& name);

    /// Sends a profile that the server has not accepted yet, named after the nickname and the user id. Without an
    /// account it waits for one.
    static void handlePlayerProfileUpload();
    /// Reads the figures from the game anew and sends them. It does not save.
    static void refreshScoreOfPlayerProfile();
    static bool getPlayerProfileUploadedState() { return record().playerProfileUploaded; }
    static void handlePlayerProfileUploaded();
    static void saveToJsons();

    // Friends and referrals. A change is saved at once.
    static const std::vector<PlayerProfileFriends>& getFriendList() { return record().friendList; }
    static void addAllFriends(std::vector<PlayerProfileFriends> friends);
    /// From 1 with no friends to 2 with twenty.
    static float getFriendBoostFactor() { return 1 + friendBoostShare(); }
    static float friendBoostShare();
    static int getPlayersInvitedToGame() { return record().playersInvited; }
    static void setAmountOfInvitedPlayers(int amount);
    static int getRewardCollectedForReferrals() { return record().amountOfRefferalRewardsCollected; }
    static void setNextRewardCollectedForReferrals();

private:
    struct PlayerSaveData {
        PlayerProfileFriends playerProfile;
        bool playerProfileUploaded = false;
        int playersInvited = 0;
        int amountOfRefferalRewardsCollected = 0;
        std::vector<PlayerProfileFriends> friendList;
        Capo::CapoClass selectedCapoClass = Capo::CapoClass::Fighter;

        SAVED_FIELDS(playerProfile, playerProfileUploaded, playersInvited, amountOfRefferalRewardsCollected, friendList,
                     selectedCapoClass)
    };

    void start() override;
    void update() override;

    static PlayerSaveData& record();
    static PlayerProfileDisplay& ownDisplay() { return record().playerProfile.playerProfileDisplay; }
    static void refreshPlayerProfileIdleCashStats();
    static void sendPlayerProfile();
    static void publish(bool firstCreation);

    static inline auto& loaded = engine::state<std::optional<PlayerSaveData>>();
    /// The first upload waits for the player's account.
    static inline bool& playerProfileRequestNeeded = engine::state(false);
};

} // namespace game
