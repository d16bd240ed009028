/*
 * Keeps the player's racketeering day: the offers, the one that runs, the day's counter and the
 * ids already finished. The first call of state loads the day from the save file, and the other
 * methods then work on that one copy. An offer is drawn by rarity, moves out of the list when
 * activateRacketeering starts it, and ends in finishActiveRacketeering, which records its id.
 * countDown derives the remaining seconds from the start and duration on each update, so time
 * spent away counts too.
 */
#include "game/clans/racketeering/RacketeeringManager.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/files/Preferences.h"
#include "wire/ClanRules.h"

#include <fmt/format.h>

#include "game/foundation/time/CalendarDays.h"
#include "game/foundation/time/GameClock.h"
#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

constexpr std::string_view rerollKey = "RerollButtonPressed";
/// The start of a racketeering ended at once.
constexpr double endedAtOnce = 1;

/// The save file. The date is ISO 8601 in UTC.
struct RacketeeringSaveData {
    int savedAmountOfRacketeeringsToday = 0;
    std::vector<Racketeering> allSavedRacketeering;
    std::optional<Racketeering> savedActiveRacketeering;
    std::string savedTodayDate;
    std::vector<int> savedRacketeeringIdsParticipated;

    SAVED_FIELDS(savedAmountOfRacketeeringsToday, allSavedRacketeering, savedActiveRacketeering, savedTodayDate,
                 savedRacketeeringIdsParticipated)
};

double unixNow() {
    return EventTrackingBase::getUnixTimestamp();
}

} // namespace

ENGINE_COMPONENT(RacketeeringManager);

void RacketeeringManager::start() {
    state();
    // The lambda captures nothing: the day is shared static state, so the reset doesn't depend on
    // this component.
    after(0, [] { resetRacketeerings(); });
}

void RacketeeringManager::update() {
    countDown();
}

// With a duration of 3600 and a start 1000 seconds ago, 2600 remain. The sum stays in double until
// the end, because a float near the present Unix time moves in steps of 128 seconds. The result
// may fall below zero, which getRemainingExpeditionTime hides. With nothing running, remaining
// keeps its old value.
void RacketeeringManager::countDown() {
    const std::optional<Racketeering>& active = state().activeRacketeering;
    // A start ahead of the clock, from a clock that once ran ahead, leaves no more than the whole duration.
    if (active)
        remaining =
            static_cast<float>(std::min<double>(active->duration, active->startDate + active->duration - unixNow()));
}

RacketeeringManager::Day& RacketeeringManager::state() {
    if (!loaded) loaded = loadFromJSONs();
    return *loaded;
}

// Must not call state, which is waiting for this result. Without a save the day keeps its
// defaults; an unreadable date is logged and left at its default, while the other fields still
// load.
RacketeeringManager::Day RacketeeringManager::loadFromJSONs() {
    Day day;
    const auto saved = SaveLoadManager::LoadFromJSon<RacketeeringSaveData>(FileType::Racketeering);
    if (!saved) return day;
    day.amountOfRacketeeringsToday = saved->savedAmountOfRacketeeringsToday;
    if (const auto date = engine::DateTime::parse(saved->savedTodayDate))
        day.todayDate = *date;
    else
        VexLogger::Error("Date not in correct date format" + saved->savedTodayDate);
    day.allRacketeerings = saved->allSavedRacketeering;
    day.activeRacketeering = saved->savedActiveRacketeering;
    day.racketeeringIdsParticipated = saved->savedRacketeeringIdsParticipated;
    return day;
}

void RacketeeringManager::saveToJSONS() {
    const Day& day = state();
    SaveLoadManager::SaveToJSon(
        FileType::Racketeering,
        RacketeeringSaveData{.savedAmountOfRacketeeringsToday = day.amountOfRacketeeringsToday,
                             .allSavedRacketeering = day.allRacketeerings,
                             .savedActiveRacketeering = day.activeRacketeering,
                             .savedTodayDate = day.todayDate.toIso(),
                             .savedRacketeeringIdsParticipated = day.racketeeringIdsParticipated});
}

// Does nothing until the UTC day has turned since todayDate. Setting that date to now makes
// further calls on the same day return early. The running racketeering and the finished ids are
// carried over to the new day.
void RacketeeringManager::resetRacketeerings() {
    Day& day = state();
    if (!hasDayTurnedSince(day.todayDate.ticks(), Calendar::Utc)) return;

    makeOffers();
    day.todayDate = GameClock::utcNow();
    day.amountOfRacketeeringsToday = 0;
    platform::preferences().deleteKey(rerollKey);
    saveToJSONS();
}

// Replaces the whole list in memory; both callers save afterwards. Ids start at 0 and equal the
// place in the list only until an offer is removed, so later lookups go by id.
void RacketeeringManager::makeOffers() {
    Day& day = state();
    day.allRacketeerings.clear();
    for (int id = 0; id < offersPerDay; ++id)
        day.allRacketeerings.push_back(createRacketeering(id));
}

// Leaves todayDate and the day's counter alone, so a reroll neither delays the next reset nor
// gives back used starts.
void RacketeeringManager::rerollRacketeerings() {
    makeOffers();
    saveToJSONS();
}

// The limits are cumulative percentages, which makes the chances about 80, 15, 4.8 and 0.2. A draw
// of 97 passes the first two limits and is Epic.
Rarity RacketeeringManager::getExpeditionRarityType() {
    const float draw = engine::random().range(0.f, 100.f);
    constexpr float commonUpTo = 80;
    constexpr float rareUpTo = 95;
    constexpr float epicUpTo = 99.8f;
    if (draw <= commonUpTo) return Rarity::Common;
    if (draw <= rareUpTo) return Rarity::Rare;
    return draw <= epicUpTo ? Rarity::Epic : Rarity::Legendary;
}

// The first reward has the rarity of the offer itself and the rest never exceed it. Lists must
// stay short enough for createRacketeering to find a different kind for each entry.
std::vector<Rarity> RacketeeringManager::getItemRarityTypeList(Rarity rarityType) {
    using enum Card::RarityType;
    switch (rarityType) {
    case Common: return {Common, Common};
    case Rare: return {Rare, Common, Common};
    case Epic: return {Epic, Rare, Rare, Common};
    case Legendary: return {Legendary, Epic, Epic, Rare, Rare};
    default: throw std::out_of_range("rarityType");
    }
}

int RacketeeringManager::getDurationForExpeditionInSeconds(Rarity rarityType) {
    return wire::clans::baseDurationOf(rarityNumber(rarityType));
}

int RacketeeringManager::getTimeReductionForFriend(Rarity rarityType, int friendsAmount) {
    return wire::clans::timeReductionOf(rarityNumber(rarityType), friendsAmount);
}

RacketeeringRewards RacketeeringManager::getRewardTypeForRacketeering(int index) {
    using enum RacketeeringRewards;
    // The order decides which kinds a rarity can draw, as createRacketeeringReward opens only the
    // first 5, 6 or 7. Ticket therefore needs at least Rare, and SkillPoint at least Epic.
    constexpr std::array kinds{BossMoney, Chest, InstantCash, Safe, PowerUp, Ticket, SkillPoint};
    return index >= 1 && index < std::ssize(kinds) ? kinds.at(static_cast<std::size_t>(index)) : BossMoney;
}

RacketeeringReward RacketeeringManager::createRacketeeringReward(Rarity rarityType) {
    constexpr int commonKinds = 5;
    constexpr int rareKinds = 6;
    constexpr int allKinds = 7;
    const int kinds = rarityType == Rarity::Common ? commonKinds : rarityType == Rarity::Rare ? rareKinds : allKinds;
    // Called for its check: an invalid rarity would otherwise pass as one that may draw all seven
    // kinds.
    rarityNumber(rarityType);
    return {rarityType, getRewardTypeForRacketeering(engine::random().range(0, kinds))};
}

Racketeering RacketeeringManager::createRacketeering(int id) {
    const Rarity rarity = getExpeditionRarityType();
    Racketeering offer{.duration = getDurationForExpeditionInSeconds(rarity),
                       .rarityType = rarity,
                       .startDate = std::floor(unixNow()),
                       .id = id};
    for (const Rarity rewardRarity : getItemRarityTypeList(rarity)) {
        RacketeeringReward reward = createRacketeeringReward(rewardRarity);
        // Draws again until the kind is new, since an upload holds one reward of each kind. This
        // can end because a kind is always left: the last Common reward of an Epic offer has 5
        // kinds to draw from and at most 3 taken.
        while (RacketeeringReward::getRewardIfInList(reward.racketeeringRewards, offer.expeditionRewards))
            reward = createRacketeeringReward(rewardRarity);
        offer.expeditionRewards.push_back(reward);
    }
    return offer;
}

float RacketeeringManager::getRemainingExpeditionTime() {
    return std::max(remaining, 0.f);
}

int RacketeeringManager::GetIndexOfRacketeering(int racketeeringId) {
    const std::vector<Racketeering>& offers = state().allRacketeerings;
    const auto found = std::ranges::find(offers, racketeeringId, &Racketeering::id);
    return found == offers.end() ? -1 : static_cast<int>(found - offers.begin());
}

void RacketeeringManager::removeRacketeering(int racketeeringId) {
    const int index = GetIndexOfRacketeering(racketeeringId);
    if (index < 0) {
        VexLogger::Error(fmt::format("Didn't found racketeeringId = {} in allRacketeerings", racketeeringId));
        return;
    }
    state().allRacketeerings.erase(state().allRacketeerings.begin() + index);
}

// The offer is removed first, while its id is still its own; after that the new id takes over. The
// copy is needed because erasing would shift a reference into the offers. startDate is kept as
// passed in, and countDown runs at once so that the remaining time is right before the next
// update.
void RacketeeringManager::activateRacketeering(Racketeering racketeering, bool isPlayersRacketing,
                                               int newRacketeeringId) {
    if (isPlayersRacketing) removeRacketeering(racketeering.id);
    racketeering.id = newRacketeeringId;
    racketeering.isActive = true;
    state().activeRacketeering = racketeering;
    countDown();
    saveToJSONS();
}

void RacketeeringManager::refreshActiveRacketeering(const std::vector<PlayerProfileDisplay>& allPlayersParticipating) {
    std::optional<Racketeering>& active = state().activeRacketeering;
    if (!active) return;
    const int friends = static_cast<int>(allPlayersParticipating.size());
    // Starts from the base duration and not from the current one, so repeated refreshes don't take
    // the friends' time off twice. The change stays in memory until the next save.
    active->duration =
        getDurationForExpeditionInSeconds(active->rarityType) - getTimeReductionForFriend(active->rarityType, friends);
    active->participatingFriends = allPlayersParticipating;
}

void RacketeeringManager::addNewRacketeeringToCounter() {
    ++state().amountOfRacketeeringsToday;
    saveToJSONS();
}

void RacketeeringManager::setRemainingRacketeeringTimeOn0() {
    std::optional<Racketeering>& active = state().activeRacketeering;
    if (!active) return;
    // A start of 1 puts the end far in the past, so the remaining time reads 0. It also serves as
    // the mark that isEndedAtOnce looks for.
    active->startDate = endedAtOnce;
    countDown();
    saveToJSONS();
}

bool RacketeeringManager::isEndedAtOnce(int racketeeringId) {
    const std::optional<Racketeering>& active = state().activeRacketeering;
    return active && active->id == racketeeringId && active->startDate == endedAtOnce;
}

void RacketeeringManager::finishActiveRacketeering() {
    Day& day = state();
    // The id has to be recorded before the reset drops it.
    if (day.activeRacketeering) day.racketeeringIdsParticipated.push_back(day.activeRacketeering->id);
    day.activeRacketeering.reset();
    // Cleared by hand, because countDown leaves the value alone once nothing runs.
    remaining = 0;
    saveToJSONS();
}

} // namespace game
