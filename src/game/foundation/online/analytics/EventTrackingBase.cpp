// Sessions and posting. The events themselves are put together in EventStreams.cpp.

#include "game/foundation/online/analytics/EventTrackingBase.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/foundation/Scripts.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventBody.h"
#include "game/foundation/online/analytics/EventTrackingPersistency.h"
#include "game/foundation/online/analytics/LocationTracking.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/accounts/Consent.h"
#include "platform/accounts/SignIn.h"
#include "platform/desktop/Device.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

#include "game/foundation/time/GameClock.h"
#include "game/idle/overview/IdleCashProgressController.h"
#include "game/minigames/gallery/Entry.h"
#include "game/shop/offers/IAPOfferManager.h"
#include <array>
#include <optional>
#include <utility>

namespace game {
namespace {

/// The gateway's address up to the stream's name; if it is empty, the game server takes the events.
const wire::Setting<std::string> apiGateway{"apiGateway", ""};

// Ties a city to the session field that keeps its last cash rate and to its key in the logout
// event. The pointer to member lets one loop serve all cities.
struct TrackedCity {
    Location location;
    double AnalyticsSession::* lastCashRate;
    std::string_view progressKey;
};

// The order here is the order of the keys in the logout event. A city added to the table is
// sampled at session start and reported at logout without further code.
constexpr std::array<TrackedCity, 5> trackedCities{{
    {Location::Location1, &AnalyticsSession::idleCashNewYork, "idleCashProgressNewYork"},
    {Location::Location2, &AnalyticsSession::idleCashChicago, "idleCashProgressChicago"},
    {Location::Location3, &AnalyticsSession::idleCashHollywood, "idleCashProgressHollywood"},
    {Location::Location4, &AnalyticsSession::idleCashLasVegas, "idleCashProgressLasVegas"},
    {Location::Location5, &AnalyticsSession::idleCashMiami, "idleCashProgressMiami"},
}};

double cashRateOf(const TrackedCity& city) {
    return IdleCashProgressController::getTotalIdleCashForLocation(city.location);
}

/// In per cent; for a city that earned nothing before, the new rate itself.
double cashProgress(double before, double now) {
    // A rise from 200 to 250 gives 25, a fall from 200 to 150 gives -25. With 0 before and 80 now
    // the result is 80, which avoids a division by zero.
    return before == 0 ? now : (now / before - 1) * 100;
}

/// None for a game that plays without a server and has no gateway of its own for events.
std::optional<std::string> streamUrl(std::string_view dataStream) {
    const std::string gateway = apiGateway.get();
    // Joined without a separator, so the setting must bring its own final slash or whatever else
    // stands before the stream's name.
    if (!gateway.empty()) return gateway + std::string(dataStream);
    if (wire::serverAddress.get().empty()) return std::nullopt;
    return fmt::format("{}{}{}", wire::serverOrigin(), wire::eventPath, dataStream);
}

} // namespace

ENGINE_COMPONENT(EventTrackingBase);

double EventTrackingBase::getUnixTimestamp() {
    return static_cast<double>(GameClock::utcNow().unixSeconds());
}

std::string EventTrackingBase::getPlatform() {
    return std::string(platform::Device::platformName);
}

// Contains the user id, so the same machine gets another device id under another account.
std::string EventTrackingBase::getDeviceId() {
    return UserController::GetUserId() + "_" + platform::device().name;
}

std::string EventTrackingBase::getUsername() {
    const std::optional<platform::LocalUser>& user = platform::signIn().user();
    return user ? user->name : "";
}

// The conditions run from the earliest stage to the latest, and the first one not met decides. If
// A1 has passed its first blockade and B1 and A2 are open but A4 is not, the result is LateGame.
EventTrackingBase::GameStage EventTrackingBase::GetGameStage() {
    if (!findScripts<GameManager>()) return GameStage::Default;

    const SceneInfo* firstBusiness = GameManager::getSceneInfo("A1");
    if (!firstBusiness || firstBusiness->BlockadeNumber < 1) return GameStage::SuperEarlyGame;
    if (!GameManager::isSceneAvailable("B1")) return GameStage::EarlyGame;
    if (!GameManager::isSceneAvailable("A2")) return GameStage::MidGame;
    return GameManager::isSceneAvailable("A4") ? GameStage::EndGame : GameStage::LateGame;
}

void EventTrackingBase::TrackAnalyticsEvent(const GameEvent& gameEvent) {
    if (!current || !current->_inited) engine::log::warning("Not yet inited. event:" + gameEvent.name);
}

void EventTrackingBase::start() {
    // Set before the consent request, whose callback takes its reference from here.
    current = this;
    // The answer may come after this component has gone with its scene, hence the test of the
    // reference before it is used.
    platform::consent().requestAnalyticsRequirement([self = current](bool /*required*/) {
        if (self) self->_inited = true;
    });
    // Must precede startSessionIfDue, because loading decides whether a new session is needed.
    EventTrackingPersistency::loadSessionFromJSON();
    startSessionIfDue();
}

// The frame's time is counted before a session may start, so it falls to the session that is
// ending. The waiting login is tried last, and can therefore go out in the same frame in which its
// session began.
void EventTrackingBase::update() {
    const float realSeconds = engine::clock().unscaledDeltaTime();
    session.timePlayingSinceNewSession += realSeconds;
    sampleFrameRate(realSeconds);
    if (!hasUserConsent) bringUpAttribution();
    startSessionIfDue();
    sendLoginOnceTheAccountStands();
}

// Frames run only while the game draws them, never while it is minimised, and the first after a pause took no time.
void EventTrackingBase::sampleFrameRate(float realSeconds) {
    if (realSeconds <= 0) return;
    ++session.framesSinceSample;
    session.secondsSinceSample += realSeconds;
    if (session.secondsSinceSample < 1) return;

    // Both counters are emptied as they are read, so the next sample starts from nothing. 30
    // frames in 1.2 seconds add a rate of 25 to the sum.
    const auto frames = static_cast<float>(std::exchange(session.framesSinceSample, 0));
    session.sumOfAllFPSCounted += frames / std::exchange(session.secondsSinceSample, 0.0F);
    ++session.timesFPSCounted;
}

void EventTrackingBase::bringUpAttribution() {
    // Set first, so that update calls this once for each component.
    hasUserConsent = true;
    engine::Object& holder = keptObject("Attribution");
    // Has to be read before getOrAdd, after which the component would be found in any case.
    madeAttribution = !holder.find<AttributionStart>();
    holder.getOrAdd<AttributionStart>();
}

// Each condition covers a different wait: the attribution service, the location lookup, an earlier
// success and a request still on its way. A scene that found the attribution object already made
// is refused too.
bool EventTrackingBase::canCreateUser() {
    const bool attributionIsReady = current && current->madeAttribution && platform::attribution().isStarted();
    return attributionIsReady && session.locationRequestIsDone && !session.userHasBeenCreatedAndSaved &&
           !session.createUserEventIsUnderWay;
}

// Called at start and on each frame, so a session that is due simply waits until there is an
// account.
void EventTrackingBase::startSessionIfDue() {
    if (session.initializationNeeded && UserController::hasAccount()) startNewSession();
}

// The new id and number must be in place before the events below, which carry them.
void EventTrackingBase::startNewSession() {
    session.initializationNeeded = false;
    session.sessionId = engine::random().guid();
    // Moves the time instead of dropping it: 600 seconds in total and 90 in the session become 690
    // and 0, and getActualTotalTimePlayed gives 690 before and after.
    session.totalSecondsPlaying += std::exchange(session.timePlayingSinceNewSession, 0);
    ++session.currentSession;
    // Sets the base from which the next logout measures each city's progress.
    for (const TrackedCity& city : trackedCities)
        session.*city.lastCashRate = cashRateOf(city);
    MiniGameInitiator::resetTimerForMiniGame();

    // Asked for before the user event, which canCreateUser holds back until the lookup is done.
    if (LocationTracking::isLookupNeeded()) LocationTracking::getInstance().Request();
    startCreateUserEventRequest();
    startDeviceEventRequest();
    startLoginEventRequest();

    IAPOfferManager::newSessionStarted = true;
    AttributionStart::sendEvent("SessionStarted", "SessionStarted", "SessionStarted");
}

void EventTrackingBase::startLogoutEventRequest() {
    // This is what makes the next update open a new session. The event below still carries the old
    // session's id.
    session.initializationNeeded = true;

    EventBody body;
    body.session().text("deviceId", getDeviceId()).seconds("totalSessionTime", getActualTotalTimePlayed());
    for (const TrackedCity& city : trackedCities) {
        const double now = cashRateOf(city);
        // Stores the present rate as it takes out the old one, so a second logout without a new
        // session reports only the change since the first.
        body.twoDecimals(city.progressKey, cashProgress(std::exchange(session.*city.lastCashRate, now), now));
    }
    body.integer("systemMemorySize", platform::device().memoryMegabytes);
    body.integer("graphicsMemorySize", platform::device().graphicsMemoryMegabytes);
    // Sum and count are emptied together, or the next average would mix two periods. A sum of 180
    // from 3 samples gives 60; no samples give 0.
    const float samples = std::exchange(session.timesFPSCounted, 0);
    const float sum = std::exchange(session.sumOfAllFPSCounted, 0);
    body.twoDecimals("averageFPS", samples > 0 ? sum / samples : 0);
    sendEventRequest("LogoutEventTrackingStreamCorvado", body);
}

// Calls onDone exactly once for a request that cannot be sent, and does so before returning.
// Callers must therefore finish their own bookkeeping before they call. An empty onDone is
// allowed.
void EventTrackingBase::sendEventRequest(std::string_view dataStream, const EventBody& body,
                                         std::function<void(bool accepted)> onDone) {
    std::optional<std::string> url = streamUrl(dataStream);
    if (!url) {
        if (onDone) onDone(false);
        return;
    }
    platform::HttpRequest request{std::move(*url),
                                  body.toString(),
                                  {{"Content-Type", "application/json"},
                                   {"userId", UserController::GetUserId()},
                                   {"secret", UserController::GetAPISecret()}}};
    // The stream's name is copied into a string because the response may arrive after the view's
    // text is gone.
    auto onResponse = [stream = std::string(dataStream), onDone](const platform::HttpResponse& response) {
        if (!response.succeeded()) {
            VexLogger::Error(fmt::format("Event request failed for {}, with error = {}", stream, response.error));
        }
        if (onDone) onDone(response.succeeded());
    };
    platform::http().send(std::move(request), std::move(onResponse));
}

} // namespace game
