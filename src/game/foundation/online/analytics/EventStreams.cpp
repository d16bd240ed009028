// The analytics streams. The gateway relies on their names, keys and order, odd spellings included.

#include "game/foundation/online/analytics/EventTrackingBase.h"

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Screen.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/online/analytics/EventBody.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/foundation/util/VexLogger.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "platform/accounts/Attribution.h"
#include "platform/desktop/Device.h"
#include "platform/files/Preferences.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

// A fight event carries this many fighters for each side, whether or not the slots were filled, so
// its set of keys is the same for every fight.
constexpr std::size_t slotsPerSide = 5;
constexpr std::size_t gearSlots = 3;
// Only the presence of this preference counts, not its value. It is written once the server has
// accepted the device event.
constexpr const char* deviceRegisteredKey = "DeviceRegistered";

/// The session has begun, and its login waits for the player's account to stand on the server: a save's account may
/// be one that this server has never known, or knows by another secret, until the game has made it anew.
auto& isLoginDue = engine::state(false);

// Copies what is kept in the preferences about where the player came from. The values are read
// afresh on each call, so anything stored later shows up only in a later event.
void addAttribution(EventBody& body) {
    const auto kept = [](std::string_view key) { return platform::preferences().getString(key); };
    // These five are stored under the same names that the event uses.
    for (const char* key : {"trackerName", "network", "campaign", "adgroup", "creative"})
        body.text(key, kept(key));
    // The first of these is stored under another name than it is sent: "clickLabel" goes out as
    // "clickable".
    body.text("clickable", kept("clickLabel")).text("adid", kept("adid")).text("costType", kept("costType"));
    // The amount is stored as text but sent as a number; text that cannot be parsed counts as 0.
    body.number("costAmount", engine::parseDouble(kept("costAmount")).value_or(0));
    body.text("costCurrency", kept("costCurrency"));
}

// Returns a reference into the session, so that the caller can compare with the record and
// overwrite it in place. The id is searched for "1" before "2": "A2" picks the Chicago record, an
// id holding both digits picks New York, and an id with neither falls to Hollywood.
int& deepestFloorReported(std::string_view sceneId) {
    AnalyticsSession& session = EventTrackingBase::session;
    if (engine::contains(sceneId, "1")) return session.lastTrackedFloorNewYork;
    return engine::contains(sceneId, "2") ? session.lastTrackedFloorChicago : session.lastTrackedFloorHollywood;
}

/// Slots count from 1.
void addFighter(EventBody& body, std::string_view side, std::size_t slot, const FighterEndingStats& fighter) {
    // Quotation marks are taken out of the name rather than left for text to escape, so a capo
    // called Al "Ace" is reported as Al Ace.
    body.text(fmt::format("{}Name{}", side, slot), engine::replaceAll(fighter.capoName, "\"", ""));
    body.text(fmt::format("{}RarityType{}", side, slot), fighter.capoRarityType);
    body.number(fmt::format("{}MaxHp{}", side, slot), fighter.capoMaxHp);
    body.number(fmt::format("{}CurrentHp{}", side, slot), fighter.capoCurrentHp);
}

// Takes the list by value because it is resized and padded here, and the caller's form must stay
// as it was. Each capo yields eight fields: four from addFighter, the level, and three gear cards.
void addCapos(EventBody& body, std::vector<FighterEndingStats> capos) {
    // Fighters beyond the fifth are dropped, and missing ones are filled in with default entries.
    capos.resize(slotsPerSide);
    for (std::size_t slot = 1; FighterEndingStats & capo : capos) {
        addFighter(body, "capo", slot, capo);
        body.integer(fmt::format("capoLevel{}", slot), capo.capoLevel);
        // A capo with one card reports that card and then "None" twice; cards beyond the third are
        // dropped.
        capo.capoGear.resize(gearSlots, "None");
        for (std::size_t card = 1; const std::string& gear : capo.capoGear) {
            body.text(fmt::format("capo{}GearCard{}", slot, card++), gear);
        }
        // Raised only here, at the end of the round, because the gear keys above still need the
        // number of the present slot.
        ++slot;
    }
}

// Enemies are reported by kind instead of by name. The list is a copy, so the names in the
// caller's form are not touched.
void addEnemies(EventBody& body, std::vector<FighterEndingStats> enemies) {
    for (FighterEndingStats& enemy : enemies)
        enemy.capoName = enemy.isBoss ? "Boss" : "Normal";
    // Must come after the renaming. With two enemies, slots 1 and 2 say "Boss" or "Normal" while
    // slots 3 to 5 keep the default name; padding first would turn the empty slots into "Normal"
    // enemies.
    enemies.resize(slotsPerSide);
    for (std::size_t slot = 1; const FighterEndingStats& enemy : enemies)
        addFighter(body, "enemy", slot++, enemy);
}

} // namespace

// Called at each session start and again by each tutorial event, so it must be cheap to refuse.
// Calls go on trying until canCreateUser finds everything ready, and stop having an effect once
// the server has accepted the user.
void EventTrackingBase::startCreateUserEventRequest() {
    if (!canCreateUser()) return;

    // The answer comes too late for this event, which takes what earlier answers have stored.
    platform::attribution().requestConversionData();

    const platform::Device& device = platform::device();
    EventBody body;
    body.user().timestamp().text("appVersion", platform::Device::appVersion);
    body.text("operatingSystem", device.operatingSystem).text("deviceName", device.name);
    body.text("countryCode", session.countryCode).text("username", getUsername());
    addAttribution(body);
    VexLogger::Info(body.toString());

    // Has to be set before sending. Without an address sendEventRequest calls the callback at
    // once, and setting the flag afterwards would leave it on and block every later attempt. While
    // it is on, canCreateUser turns down a second request.
    session.createUserEventIsUnderWay = true;
    // A refused or failed event leaves both flags off, so the next session start or tutorial step
    // tries again.
    sendEventRequest("CreateUserEventTrackingStreamCorvado", body, [](bool accepted) {
        session.createUserEventIsUnderWay = false;
        session.userHasBeenCreatedAndSaved = accepted;
    });
}

// Runs at each session start until one attempt succeeds. The preference is not written on failure,
// so the event is put together anew the next time.
void EventTrackingBase::startDeviceEventRequest() {
    if (platform::preferences().hasKey(deviceRegisteredKey)) return;

    const platform::Device& device = platform::device();
    EventBody body;
    body.user().text("deviceId", getDeviceId()).text("deviceName", device.name).text("deviceModel", device.model);
    body.text("deviceType", "Desktop").integer("maxTextureSize", device.maxTextureSize);
    const engine::Vec2 screen = engine::screen().size();
    body.integer("screenWidth", engine::roundToInt(screen.x)).integer("screenHeight", engine::roundToInt(screen.y));
    sendEventRequest("DeviceEventTrackingStreamCorvado", body, [](bool accepted) {
        if (accepted) platform::preferences().setInt(deviceRegisteredKey, 1);
    });
}

// Marks the login as due and tries at once. If the account does not stand yet, the flag stays set
// and update tries again on each frame.
void EventTrackingBase::startLoginEventRequest() {
    isLoginDue = true;
    UserController::checkAgainIfUnanswered();
    sendLoginOnceTheAccountStands();
}

// Called on each frame, so the flag is what limits it to one login. If another session begins
// while the login is still waiting, a single event goes out, with the id and number of the later
// session.
void EventTrackingBase::sendLoginOnceTheAccountStands() {
    if (!isLoginDue || !UserController::accountStands()) return;
    // Cleared before sending and without a callback, so a login that fails to arrive is not
    // repeated.
    isLoginDue = false;

    const platform::Device& device = platform::device();
    EventBody body;
    body.session().text("country", session.countryCode).text("platform", getPlatform()).timestamp();
    // The running number of the session serves as the total, since startNewSession has raised it
    // before the login is requested.
    body.integer("totalSessions", session.currentSession).text("operatingSystem", device.operatingSystem);
    body.text("appVersion", platform::Device::appVersion).text("deviceName", device.name);
    sendEventRequest("LoginEventTrackingStreamCorvado", body);
}

// The share of fulfilled quests is rounded before twoDecimals sees it: 0.125 becomes 0.13 and
// stays so, while twoDecimals alone would make it 0.12.
void EventTrackingBase::startPaymentEventRequest(const PaymentsDataForm& form) {
    const InAppPurchase& purchase = form.purchase;
    EventBody body;
    body.session().region().timestamp().playTimes();
    body.flag("offered", form.offered).text("paymentId", form.paymentId).text("transactionId", form.transactionId);
    body.text("item", purchase.item).twoDecimals("price", purchase.price).text("currency", purchase.currency);
    body.integer("units", purchase.units).text("cartType", purchase.cartType);
    body.integer("storyChapter", form.storyChapter);
    body.integer("lostStoryFights", form.lostStoryFights).integer("lostFunFights", form.lostFunFights);
    body.integer("lostHeistFights", form.lostHeistFights).integer("lostEventFights", form.lostEventFights);
    // The one share whose halves go away from zero.
    body.twoDecimals("storyQuestsFulfilled", engine::roundAway(form.storyQuestsFulfilled, 2));
    sendEventRequest("PaymentsEventTrackingStreamCorvado", body);
}

void EventTrackingBase::startAdsetsEventRequest(engine::EnumName videoRequestor, bool offered, bool click, bool show,
                                                bool completed) {
    EventBody body;
    body.session().region().timestamp().playTimes();
    // Placement and "fakead" are constants here; what tells one ad from another is the requestor's
    // name and the four flags.
    body.text("bonusType", videoRequestor.text).text("placement", "RewardedAd").flag("fakead", false);
    body.flag("offered", offered).flag("show", show).flag("click", click).flag("complete", completed);
    body.flag("hasRemoveAdsPackage", ShopItemsManager::removeads);
    sendEventRequest("AdsetsEventTrackingStreamCorvado", body);
}

void EventTrackingBase::startTutorialEventRequest(const TutorialProgressDataForm& form) {
    // On a first start the location is not known yet when the session begins, so the tutorial makes up for it.
    startCreateUserEventRequest();

    EventBody body;
    body.session().timestamp().playTimes();
    body.text("tutorialStep", engine::enumName(form.tutorialStep)).text("scene", form.scene);
    body.text("devicetype", SystemSettings::GetDeviceTypeAsString());
    sendEventRequest("NewTutorialDeliveryStreamCorvado", body);
}

void EventTrackingBase::startBossMoneyPurchaseEventRequest(const BossMoneyPurchaseDataForm& form) {
    EventBody body;
    body.session().timestamp().playTimes().integer("amount", form.amount);
    body.text("BossMoneyPurchase", engine::enumName(form.bossMoneyPurchase)).text("scene", form.scene);
    sendEventRequest("BossMoneyPurchaseEventTrackingStreamCorvado", body);
}

void EventTrackingBase::startDonBonusEventRequest(const DonBonusDataForm& form) {
    EventBody body;
    body.session().region().playTimes().text("bonusType", form.donBonusType);
    body.flag("offerTaken", form.offerTaken).flag("epicBonus", form.epicBonus);
    body.twoDecimals("reactionTime", form.reactionTime);
    sendEventRequest("DonBonusEventTrackingStreamCorvado", body);
}

// Sends on every call. Use unlockedNewFloorEventRequest for floors, which filters out those
// already reported before it comes here.
void EventTrackingBase::startGameProgressEventRequest(const GameProgressDataForm& form) {
    EventBody body;
    body.session().playTimes().text("gameProgress", engine::enumName(form.gameProgress));
    body.text("scene", form.scene).integer("specialIndicator", form.specialIndicator);
    sendEventRequest("GameProgressEventTrackingStreamCorvado", body);
}

// Deeper floors have smaller numbers. With a record of -2, floor -3 is reported and becomes the
// record, while -2 and -1 are ignored.
void EventTrackingBase::unlockedNewFloorEventRequest(const GameProgressDataForm& form) {
    int& deepest = deepestFloorReported(form.scene);
    if (form.specialIndicator >= deepest) return;

    // Written through the reference into the session, and before the post, so a floor whose event
    // is lost is not reported again.
    deepest = form.specialIndicator;
    startGameProgressEventRequest(form);
}

void EventTrackingBase::startRateGameEventRequest(const RatedGameDataForm& form) {
    EventBody body;
    body.session().playTimes().text("rateValue", form.rateValue);
    sendEventRequest("RateGameEventTrackingStreamCorvado", body);
}

// Writes its times by hand instead of calling playTimes, because this stream names the total
// "totalTimePlayed" and not "totalTimePlaying".
void EventTrackingBase::startRevolverSpinEventRequest(const RouletteDataForm& form) {
    engine::Json rewards = engine::Json::array();
    for (const SavedSpinReward& reward : form.rewardsEarnedForRounds) {
        rewards.push(engine::Json::object({{"round", reward.round}, {"rewardEarned", reward.rewardEarned}}));
    }

    EventBody body;
    body.session().seconds("timeInSession", session.timePlayingSinceNewSession);
    body.seconds("totalTimePlayed", getActualTotalTimePlayed()).integer("currentSession", session.currentSession);
    body.integer("roundsPlayed", form.roundsPlayed).flag("rewardEarned", form.rewardEarned);
    // The array is JSON already and must go through json; text would quote and escape it into a
    // single string. Without rewards it is an empty array.
    body.json("rewardlist", rewards.dump());
    sendEventRequest("RevolverSpinEventTrackingStreamCorvado", body);
}

void EventTrackingBase::startBlockadeRemoverRequest(const BlockadeRemoverDataForm& form) {
    EventBody body;
    body.session().playTimes().integer("blockadeNumber", form.blockadeNumber).text("scene", form.scene);
    sendEventRequest("BlockadeRemoverEventTrackingStreamCorvado", body);
}

void EventTrackingBase::startRacketeeringEventRequest(const RacketeeringDataForm& form) {
    EventBody body;
    body.session().playTimes().timestamp().integer("racketeeringId", form.racketeeringId);
    body.flag("isUserCreatorOfRacketeering", form.isUserCreatorOfRacketeering).integer("duration", form.duration);
    body.text("racketeeringRewards", form.racketeeringRewards.text).text("rarityType", form.rarityType.text);
    body.integer("amountOfFriendsParticipating", form.amountOfFriendsParticipating);
    sendEventRequest("RacketeeringEventTrackingStreamCorvado", body);
}

void EventTrackingBase::startMiniGameEventTrackingRequest(int levelReached, double pointsReached, int gameMode) {
    EventBody body;
    body.session().playTimes().integer("levelReached", levelReached).number("pointsReached", pointsReached);
    body.text("gameMode", gameMode == 0 ? "attack" : "defend");
    sendEventRequest("MiniGameDataStream", body);
}

void EventTrackingBase::startStoryMiniGameEventTrackingRequest(double pointsReached, int numTries) {
    EventBody body;
    body.session().playTimes().integer("triesNeeded", numTries).number("pointsReached", pointsReached);
    sendEventRequest("StoryMiniGameEventStream", body);
}

// Carries only the total play time, without the session's own time or number.
void EventTrackingBase::startEventEventRequest(int rewardStage) {
    EventBody body;
    body.session().integer("stageReached", rewardStage).seconds("totalTimePlaying", getActualTotalTimePlayed());
    sendEventRequest("EventDataEventStream", body);
}

// The chapter is not passed in but read from StoryQuestManager during the call, so this must be
// called before the counter moves on to the next chapter.
void EventTrackingBase::startStoryDialogueEventRequest(int episode, double timeSpent, bool skipped, int skippedAt,
                                                       int totalDialogues) {
    EventBody body;
    body.session().playTimes().integer("chapter", StoryQuestManager::chapterCounter).integer("episode", episode);
    body.twoDecimals("totalTime", timeSpent).flag("skipped", skipped);
    body.integer("totalDialogues", totalDialogues).integer("skippedAt", skippedAt);
    sendEventRequest("StoryDialogueEventtrackingStream", body);
}

// The fighters come last and add a fixed 60 fields: eight for each of five capos and four for each
// of five enemies. Both lists are copied, so the form stays unchanged.
void EventTrackingBase::startFightSystemEventRequest(const FightSystemDataForm& form) {
    EventBody body;
    body.session().fightTimes().text("fightId", form.fightId).flag("fightWon", form.fightWon);
    body.integer("stage", form.stage).text("battleType", form.battleType).integer("fightRound", form.fightRound);
    body.integer("totalAbilitiesUsed", form.totalAbilitiesUsed);
    body.integer("totalPointsGenerated", engine::toInt(form.totalPointsGenerated));
    body.integer("totalPointsUsed", form.totalPointsUsed);
    addCapos(body, form.friendlyFighters);
    addEnemies(body, form.enemyFighters);
    sendEventRequest("FightSystemNewEventTrackingCorvado", body);
}

// Sends the id under the same key, "fightId", as the fight event does, which lets the two be
// matched if callers pass the same id to both.
void EventTrackingBase::startActiveAbilityEventRequest(std::string_view fightId, int fightRound,
                                                       engine::EnumName abilityName) {
    EventBody body;
    body.session().fightTimes().text("fightId", fightId).integer("fightRound", fightRound);
    body.text("abilityName", abilityName.text);
    sendEventRequest("ActiveAbilityEventrTrackingStreamCorvado", body);
}

} // namespace game
