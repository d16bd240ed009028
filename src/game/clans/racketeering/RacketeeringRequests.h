#pragma once

#include "engine/base/State.h"
#include "game/clans/racketeering/Racketeering.h"
#include "game/foundation/online/Claims.h"
#include "game/foundation/online/FormBase.h"

#include <functional>
#include <optional>

// The racketeering's requests to the game server, on the kept object "RacketeeringGO". What an answer means for the
// day's racketeering is applied even if the panel that asked has closed; only the showing waits for the panel.

namespace game {

/// What the racketeering panel hears from these forms, while it is there.
struct RacketeeringScreen {
    engine::Ref<engine::Object> panel;
    std::function<void()> openFailedRequestPanel;
    std::function<void()> openMaxUsersJoinedPanel;
    /// Another game on the same account has collected the racketeering.
    std::function<void()> openTakenElsewhereNote;
    /// The model has changed: the view follows it.
    std::function<void()> refresh;

    void tell(const std::function<void()>& hook) const {
        if (panel && hook) hook();
    }
};

template <class Form>
Form& racketeeringForm() {
    return keptObject("RacketeeringGO").getOrAdd<Form>();
}

/// Starts one of the player's own offers.
class CreateRacketeeringRequest : public FormBase {
public:
    static CreateRacketeeringRequest& GetInstance() { return racketeeringForm<CreateRacketeeringRequest>(); }
    CreateRacketeeringRequest() : FormBase("create_racketeering") {}

    /// The upload of an offer: its duration, when it was made, its rarity and its rewards.
    static std::string createRacketeeringJSON(const Racketeering& offer);
    /// On "added" the offer becomes the running racketeering and counts for the day.
    void createRackteeringRequest(const Racketeering& offer, RacketeeringScreen screen);
    bool isWaitingForResponse() const { return waitingForResponseOnRacketeeringRequest; }

private:
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;

    bool waitingForResponseOnRacketeeringRequest = false;
    Racketeering offer;
    RacketeeringScreen screen;
};

/// Tells the server that the player has ended his racketeering at once, as the Invite button does, so that it pays on
/// collecting before its time has run.
class EndRacketeeringRequest : public FormBase {
public:
    static EndRacketeeringRequest& GetInstance() { return racketeeringForm<EndRacketeeringRequest>(); }
    EndRacketeeringRequest() : FormBase("end_racketeering") {}

    /// Ends whatever the answer, which the collect after it reads: "ended", or "racketeering_not_found" for one that
    /// has been collected.
    engine::RoutineHandle requestEndRacketeering(int id) { return sendGet(accountPath(id)); }
};

/// Collects the running racketeering, by a claim that the server answers only once its time has run or once it was
/// ended at once: the server hears of such an end again first, in case its first word was lost.
class DeleteRacketeeringRequest : public FormBase {
public:
    static DeleteRacketeeringRequest& GetInstance() { return racketeeringForm<DeleteRacketeeringRequest>(); }
    DeleteRacketeeringRequest() : FormBase("delete_racketeering") {}

    /// On "deleted" every reward is granted and the racketeering ends, once. One that another game on the same
    /// account has collected ends with a note and pays nothing; one whose time has not run yet goes on.
    void requestDeactivateRacketeering(int id, RacketeeringScreen screen,
                                       std::function<void(const Racketeering&)> onCollected);
    bool isWaitingForResponse() const { return waitingForResponse; }
    /// Sends a pending claim on a racketeering again, unless a request is under way.
    static void resend(const PendingClaim& claim);

private:
    void send(const PendingClaim& claim);
    engine::Routine endAtOnceAndCollect(std::int64_t racketeering, std::string claim);
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;

    int racketeeringId = 0;
    std::string claimId;
    bool waitingForResponse = false;
    RacketeeringScreen screen;
    std::function<void(const Racketeering&)> onCollected;
};

class GetFriendsRacketeering : public FormBase {
public:
    static GetFriendsRacketeering& GetInstance() { return racketeeringForm<GetFriendsRacketeering>(); }
    GetFriendsRacketeering() : FormBase("friends_racketeering") {}

    void requestFriendRacketeerings();
    bool isDoneRequesting() const { return hasResult; }
    /// None for a racketeering that the player has collected.
    static std::optional<FriendRacketeering> createFriendRacketeerings(const engine::Json& entry);
    static Rarity getRarityByName(std::string_view name);

private:
    void parseResult(const std::string& text) override;

    bool hasResult = true;
};

class GetPlayerRacketeeringRequest : public FormBase {
public:
    static GetPlayerRacketeeringRequest& GetInstance() { return racketeeringForm<GetPlayerRacketeeringRequest>(); }
    GetPlayerRacketeeringRequest() : FormBase("player_racketeering") {}

    void requestActiveRacketeering();
    bool playerRacketeeringRequestAvailable() const { return hasResult; }

private:
    void parseResult(const std::string& text) override;

    bool hasResult = true;
};

/// Joins a friend's racketeering.
class JoinRacketeeringRequest : public FormBase {
public:
    static JoinRacketeeringRequest& GetInstance() { return racketeeringForm<JoinRacketeeringRequest>(); }
    JoinRacketeeringRequest() : FormBase("update_racketeering") {}

    /// On "updated" it becomes the running racketeering and counts for the day.
    void requestJoinRacketeering(const Racketeering& racketeering, RacketeeringScreen screen);
    bool isWaitingForResponse() const { return waitingForResponse; }

private:
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;

    Racketeering racketeeringToJoin;
    bool waitingForResponse = false;
    RacketeeringScreen screen;
};

/// Participants as the server lists them: name, picture and VIP index.
std::vector<PlayerProfileDisplay> readParticipants(const engine::Json& data);

} // namespace game
