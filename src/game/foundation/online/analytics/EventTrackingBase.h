#pragma once

#include "engine/base/Json.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/foundation/online/analytics/AnalyticsSession.h"
#include "game/foundation/online/analytics/DataForms.h"

#include <string>
#include <string_view>

namespace game {

class EventBody;

/// A named event with parameters, for `TrackAnalyticsEvent`: `{"adStart", {{"adLocation", "Chest"}, {"amount", 1}}}`.
struct GameEvent {
    std::string name;
    std::vector<std::pair<std::string, engine::Json>> parameters;
};

/// The game's analytics client. The component on each scene's "Scripts" counts play time and starts sessions. Events
/// are sent through the class, from anywhere; each is posted once, and dropped if that fails.
class EventTrackingBase : public engine::Component {
public:
    enum class GameStage { SuperEarlyGame, EarlyGame, MidGame, LateGame, EndGame, Default };

    static inline AnalyticsSession& session = engine::state<AnalyticsSession>();

    /// Real seconds, of all sessions.
    static float getActualTotalTimePlayed() { return session.totalSecondsPlaying + session.timePlayingSinceNewSession; }
    /// Whole seconds.
    static double getUnixTimestamp();
    static std::string getPlatform();
    static std::string getDeviceId();
    static std::string getUsername();
    static GameStage GetGameStage();

    /// On pause and quit. The next frame after that starts a new session.
    static void startLogoutEventRequest();
    static void startPaymentEventRequest(const PaymentsDataForm& form);
    static void startAdsetsEventRequest(engine::EnumName videoRequestor, bool offered, bool click, bool show,
                                        bool completed);
    static void startTutorialEventRequest(const TutorialProgressDataForm& form);
    static void startBossMoneyPurchaseEventRequest(const BossMoneyPurchaseDataForm& form);
    static void startDonBonusEventRequest(const DonBonusDataForm& form);
    static void startGameProgressEventRequest(const GameProgressDataForm& form);
    /// Reports only a floor deeper than any reported for its city.
    static void unlockedNewFloorEventRequest(const GameProgressDataForm& form);
    static void startRateGameEventRequest(const RatedGameDataForm& form);
    static void startRevolverSpinEventRequest(const RouletteDataForm& form);
    static void startBlockadeRemoverRequest(const BlockadeRemoverDataForm& form);
    static void startRacketeeringEventRequest(const RacketeeringDataForm& form);
    /// Mode 0 is the attack; any other is the defence.
    static void startMiniGameEventTrackingRequest(int levelReached, double pointsReached, int gameMode);
    static void startStoryMiniGameEventTrackingRequest(double pointsReached, int numTries);
    static void startEventEventRequest(int rewardStage);
    /// `skippedAt` is -1 for a dialogue that was played to its end.
    static void startStoryDialogueEventRequest(int episode, double timeSpent, bool skipped, int skippedAt,
                                               int totalDialogues);
    static void startFightSystemEventRequest(const FightSystemDataForm& form);
    static void startActiveAbilityEventRequest(std::string_view fightId, int fightRound, engine::EnumName abilityName);

    /// The hook for an outside analytics service. None is connected, so it only warns of an event that comes too early.
    static void TrackAnalyticsEvent(const GameEvent& gameEvent);

private:
    void start() override;
    void update() override;

    /// Once a second, the frame rate of that second joins the average that the logout reports.
    static void sampleFrameRate(float realSeconds);
    void bringUpAttribution();
    static void startSessionIfDue();
    static void startNewSession();
    static bool canCreateUser();
    // These two send nothing once their event has been accepted.
    static void startCreateUserEventRequest();
    static void startDeviceEventRequest();
    static void startLoginEventRequest();
    static void sendLoginOnceTheAccountStands();
    static void sendEventRequest(std::string_view dataStream, const EventBody& body,
                                 std::function<void(bool accepted)> onDone = {});

    /// The component of the present scene.
    static inline auto& current = engine::state<engine::Ref<EventTrackingBase>>();

    bool hasUserConsent = false;
    /// Only the scene that made the attribution object registers the user.
    bool madeAttribution = false;
    bool _inited = false;
};

} // namespace game
