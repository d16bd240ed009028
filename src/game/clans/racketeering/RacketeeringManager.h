#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/clans/racketeering/Racketeering.h"

#include <optional>
#include <vector>

namespace game {

/// The day's racketeerings: five offers, the one that runs, and how many were started or joined today. All of it is
/// class-wide and read from the save on first use; the component on "Scripts" makes the day's offers when a new UTC
/// day has begun, and counts down the running one.
class RacketeeringManager : public engine::Component {
public:
    static constexpr int offersPerDay = 5;
    static constexpr int racketeeringsPerDay = 5;

    /// Never below 0.
    static float getRemainingExpeditionTime();
    static float remainingRacketeeringTime() { return remaining; }

    static Racketeering createRacketeering(int id);
    static Rarity getExpeditionRarityType();
    static std::vector<Rarity> getItemRarityTypeList(Rarity rarityType);
    static int getDurationForExpeditionInSeconds(Rarity rarityType);
    static RacketeeringReward createRacketeeringReward(Rarity rarityType);
    /// Any index outside 1 to 6 gives boss money.
    static RacketeeringRewards getRewardTypeForRacketeering(int index);
    static int getTimeReductionForFriend(Rarity rarityType, int friendsAmount);

    /// Makes the day's offers when the saved day is over.
    static void resetRacketeerings();
    static void saveToJSONS();

    static const std::vector<Racketeering>& getAllRacketeerings() { return state().allRacketeerings; }
    static const std::optional<Racketeering>& getActiveRacketeering() { return state().activeRacketeering; }
    static int getAmountOfRacketeeringsToday() { return state().amountOfRacketeeringsToday; }
    static const std::vector<FriendRacketeering>& getFriendRacketeerings() { return friendRacketeerings; }
    static void setFriendRacketeerings(std::vector<FriendRacketeering> list) { friendRacketeerings = std::move(list); }
    static const std::vector<int>& getRacketeeringIdsAlreadyParticipated() {
        return state().racketeeringIdsParticipated;
    }

    static void removeRacketeering(int racketeeringId);
    static int GetIndexOfRacketeering(int racketeeringId);
    /// An own offer that the server took, or a friend's racketeering that the player joined.
    static void activateRacketeering(Racketeering racketeering, bool isPlayersRacketing, int newRacketeeringId);
    /// The server's list of those taking part; it shortens the running racketeering. Does not save.
    static void refreshActiveRacketeering(const std::vector<PlayerProfileDisplay>& allPlayersParticipating);
    static void rerollRacketeerings();
    static void addNewRacketeeringToCounter();
    /// Ends the running racketeering at once, as the Invite button does: its start moves to the first second of 1970.
    static void setRemainingRacketeeringTimeOn0();
    /// The running racketeering of that id was ended so.
    static bool isEndedAtOnce(int racketeeringId);
    /// The running racketeering was collected: it ends, its id is kept so that it is never joined again, and this
    /// saves.
    static void finishActiveRacketeering();

private:
    struct Day {
        std::vector<Racketeering> allRacketeerings;
        std::optional<Racketeering> activeRacketeering;
        int amountOfRacketeeringsToday = 0;
        engine::DateTime todayDate;
        std::vector<int> racketeeringIdsParticipated;
    };

    void start() override;
    void update() override;

    static void countDown();
    static Day& state();
    static Day loadFromJSONs();
    static void makeOffers();

    static inline auto& loaded = engine::state<std::optional<Day>>();
    static inline auto& friendRacketeerings = engine::state<std::vector<FriendRacketeering>>();
    static inline float& remaining = engine::state(0.f);
};

} // namespace game
