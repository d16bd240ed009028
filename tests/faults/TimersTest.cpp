#include "FaultsTest.h"
#include "engine/Engine.h"
#include "game/capos/safes/Safes.h"
#include "game/capos/shards/KeyShop.h"
#include "game/clans/racketeering/RacketeeringManager.h"
#include "game/fight/results/RaidRetries.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletGrant.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/time/GameClock.h"
#include "game/foundation/time/StoredTime.h"
#include "game/idle/boosts/BoostInfo.h"
#include "game/idle/offline/OfflineManager.h"
#include "game/minigames/gallery/Entry.h"
#include "game/minigames/revolver/RevolverGUIController.h"
#include "game/progression/daily/DailyCalendar.h"
#include "game/progression/don/DonBonusController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/OfferWindows.h"
#include "game/shop/offers/VezazClubPanelController.h"
#include "game/shop/offers/server/ShopOffer.h"
#include "game/social/league/EventInfoController.h"
#include "game/social/league/EventRankingController.h"
#include "game/social/league/SeasonPass.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/special/SpecialTaskRefreshPanelController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace faults {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::GameClock;

/// Something that falls due with time, taken as the player takes it.
struct Timer {
    std::string name;
    std::function<bool()> isDue;
    /// Where only a panel's button takes it, the stamps that the button writes.
    std::function<void()> take;
    /// The longest that it may wait once taken.
    TimeSpan length;
    /// A subscription runs out, and a clock that ran ahead takes it there for good.
    bool runsOut = false;
    /// It pays once a local calendar day, so a move east across the date line, which skips a local date, may pay it.
    bool followsLocalDays = false;
};

/// Opens the fight scene's managers, as the player does to look at the heist, and tells whether a new heist began.
bool opensFightsOnANewHeist() {
    const auto saved = game::SaveLoadManager::LoadFromJSon<game::HeistSaveData>(game::FileType::Heist);
    const std::int64_t began = saved ? saved->heistDate : 0;
    engine::Object& fightScripts = engine::createObject("FightScripts");
    fightScripts.add<game::HeistManager>();
    fightScripts.destroy();
    return game::HeistManager::heistDate != began;
}

/// The login days that the player had seen counted when he last looked.
int& loginDaysSeen() {
    static int seen = 0;
    return seen;
}

/// Counts a login day as each scene's start does, and tells whether one was counted since the player last looked:
/// by that start, where the game started again, or by this look.
bool countsANewLoginDay() {
    game::GameManager::CheckIfNewDayStarted();
    return game::GameManager::GetLoginDays() > loginDaysSeen();
}

/// Opens the league's panel, which gives the day's fights back, and tells whether it did.
bool givesTheLeaguesFightsBack() {
    const std::int64_t before = game::EventRankingController::record().lastDay;
    (void)game::EventRankingController::InitRankingEvent();
    return game::EventRankingController::record().lastDay != before;
}

const std::vector<Timer>& timers() {
    static const std::vector<Timer> all{
        {"the daily reward", game::DailyCalendar::IsRewardReady, [] { game::DailyCalendar::collect(1); },
         TimeSpan::fromDays(1)},
        {"the free safe", game::Safes::isFreeSafeReady, [] { (void)game::Safes::openFreeSafe(); },
         TimeSpan::fromDays(1)},
        {"the bullets' grant", game::BulletGrant::isReady, game::BulletGrant::take, TimeSpan::fromHours(4)},
        {"the special quest's swap", game::SpecialTaskRefreshPanelController::IsButtonReady,
         game::SpecialTaskRefreshPanelController::FreeButtonClick, TimeSpan::fromHours(4)},
        {"the daily delivery", [] { return game::ShopItemsManager::GetDailyDelivery().isDeliveryAvailable(); },
         [] {
             (void)game::ShopItemsManager::GetDailyDelivery().settle();
             game::ShopItemsManager::SaveShopItemsToJSON();
         },
         TimeSpan::fromDays(1), true},
        {"the gallery's free start", [] { return game::MiniGameStartPanelController::secondsUntilFreeStart() < 0; },
         [] { game::StoredTime{"FreeMiniGame"}.setToNow(); }, TimeSpan::fromDays(1)},
        // Only the fight scene's opening begins a new heist, and it saves the heist itself.
        // The offer's end writes no more than its stamp.
        {"the Don bonus", game::DonBonusController::IsButtonReady, [] { game::StoredTime{"LastDonBonus"}.setToNow(); },
         TimeSpan::fromMinutes(2)},
        {"the heist", opensFightsOnANewHeist, [] {}, TimeSpan::fromDays(1)},
        {"the key shop's offers", game::KeyShop::resetOffers, [] { (void)game::KeyShop::renewOffersIfDue(); },
         TimeSpan::fromDays(1)},
        {"the revolver's half-price spin", game::RevolverGUIController::isDailyOfferAvailable,
         [] {
             game::GameManager::timeSinceLastFreeSpin = GameClock::utcNow().ticks();
             game::SaveLoadManager::saveGameAndScene();
         },
         TimeSpan::fromDays(1)},
        {"the loyalty", game::ShopItemsManager::isLoyaltyAvailable,
         [] {
             game::ShopItemsManager::loyaltyDate = GameClock::localNow().ticks();
             ++game::ShopItemsManager::loyaltyDays;
             game::ShopItemsManager::SaveShopItemsToJSON();
         },
         TimeSpan::fromDays(1), false, true},
        {"the club", [] { return game::VezazClubPanelController::getTotalDaysSinceLastCollect() >= 1; },
         [] {
             game::ShopItemsManager::timeSinceLastLoginVezazClub = GameClock::localNow().ticks();
             game::ShopItemsManager::SaveShopItemsToJSON();
         },
         TimeSpan::fromDays(1), false, true},
        // The shop's chest button reads no more than its stamp.
        {"the free chest", [] { return game::StoredTime{"FreeChestOpened"}.elapsedSpan() >= TimeSpan::fromHours(4); },
         [] { game::StoredTime{"FreeChestOpened"}.setToNow(); }, TimeSpan::fromHours(4)},
        // The quest panel draws a new special quest once the one shown has stood a day.
        {"the special quest's refresh",
         [] {
             // The quests are read as the city's scene reads them, which a fresh start has not opened.
             if (!game::StoryQuestManager::isSpecialQuestActive()) game::StoryQuestManager::loadJsons();
             const double since = game::StoryQuestManager::activeSpecialQuest->timestampSinceQuestActive;
             return GameClock::since(static_cast<std::int64_t>(since)) >= TimeSpan::fromDays(1);
         },
         [] {
             game::StoryQuestManager::reloadActiveSpecialQuest(game::SpecialQuest::specialQuests.back());
             game::StoryQuestManager::saveQuestsToJson();
         },
         TimeSpan::fromDays(1)},
        {"the raids' free retry",
         [] {
             game::RaidRetries::resetOnNewDay();
             return game::RaidRetries::nextPrice() == game::RaidRetries::Price::Free;
         },
         [] {
             // The lost raid's end saves the fight with the day's stamp before the retry is counted.
             game::FightSystemPersistency::saveToJson();
             game::SaveLoadManager::saveGameAndScene();
             game::RaidRetries::count();
         },
         TimeSpan::fromDays(1), false, true},
        {"the login day", countsANewLoginDay,
         [] {
             game::SaveLoadManager::saveGameAndScene();
             loginDaysSeen() = game::GameManager::GetLoginDays();
         },
         TimeSpan::fromDays(1)},
        // The panel saves the league itself.
        {"the league's daily fights", givesTheLeaguesFightsBack, [] {}, TimeSpan::fromDays(1)},
        // The season's panel ends a season whose month is over, and saves the league itself.
        {"the season pass's month", game::SeasonPass::endSeasonIfDue, [] {}, TimeSpan::fromDays(31)},
        {"the racketeerings' day",
         [] {
             game::RacketeeringManager::resetRacketeerings();
             return game::RacketeeringManager::getAmountOfRacketeeringsToday() == 0;
         },
         game::RacketeeringManager::addNewRacketeeringToCounter, TimeSpan::fromDays(1)},
    };
    return all;
}

/// Something that runs for its length from when it begins, and is then over.
struct Countdown {
    std::string name;
    std::function<void()> begin;
    std::function<bool()> isOver;
};

game::BoostInfo& boostOfSixHours() {
    static game::BoostInfo boost;
    return boost;
}

game::ShopOffer& serverOffer() {
    static game::ShopOffer offer;
    return offer;
}

const std::vector<Countdown>& runs() {
    static const std::vector<Countdown> all{
        {"a boost of six hours",
         [] {
             boostOfSixHours() = game::BoostInfo::videoBoost();
             boostOfSixHours().addBoostDurationAndStartBoost(6 * 3600);
         },
         [] { return boostOfSixHours().timeEnded(); }},
        {"the capo offer's day",
         [] {
             game::ShopItemsManager::setPackageTimeStamp(GameClock::utcNow().addDays(1), game::IAPOffers::CapoOffer);
             game::ShopItemsManager::SaveShopItemsToJSON();
         },
         [] { return game::ShopItemsManager::getRemainingPackageTime(game::IAPOffers::CapoOffer) <= 0; }},
        {"the big capo offer's window",
         [] { (void)game::OfferWindows::secondsLeftSinceFirstSeen("BigCapoOffer", game::OfferWindows::length); },
         [] { return game::OfferWindows::secondsLeftSinceFirstSeen("BigCapoOffer", game::OfferWindows::length) <= 0; }},
        {"a city package's day",
         [] {
             game::ShopItemsManager::setCityTimeStamp(GameClock::utcNow().addDays(1), game::Location::Location4);
             game::ShopItemsManager::SaveShopItemsToJSON();
         },
         [] { return game::ShopItemsManager::getRemainingCityPackageTime(game::Location::Location4) <= 0; }},
        {"a server offer's day",
         [] {
             serverOffer().activationDate = GameClock::utcNow().addHours(-1);
             serverOffer().timeOutDate = GameClock::utcNow().addDays(1);
         },
         [] { return !serverOffer().getActivationStatus() && serverOffer().secondsLeft() <= 0; }},
        // Begun on a Tuesday, the wait for the weekend's league ends in the span, or at once on a clock a year ahead.
        {"the wait for the weekend league", game::EventInfoController::renewWindow,
         [] {
             return game::EventInfoController::IsEventActive() || game::EventInfoController::calculateLeftTime() <= 0;
         }},
    };
    return all;
}

/// What the player does to the clock, at a moment of real time since play began.
struct ClockMove {
    TimeSpan at;
    TimeSpan shift;
    std::string zone;
    /// After the move nothing reads the clock for this long, as while the game is minimised or closed.
    TimeSpan unreadFor;
    /// The game starts here as one from before it kept a latest time, with only its save's stamps to go on.
    bool forgetsTheLatestTime = false;
};

struct ClockScript {
    std::string name;
    std::vector<ClockMove> moves;
    /// How long the trial plays.
    TimeSpan span = TimeSpan::fromDays(3);
    /// How many local dates the moves between zones skip.
    int localDatesSkipped = 0;
};

void PrintTo(const ClockScript& script, std::ostream* out) {
    *out << script.name;
}

TimeSpan hours(double count) {
    return TimeSpan::fromHours(count);
}
TimeSpan days(double count) {
    return TimeSpan::fromDays(count);
}
TimeSpan minutes(double count) {
    return TimeSpan::fromMinutes(count);
}

ClockMove move(TimeSpan at, TimeSpan shift, TimeSpan unreadFor = {}) {
    return {at, shift, {}, unreadFor};
}

/// Twelve steps of five minutes, back and forward in turn, a few seconds apart; the script's restarts make each a
/// start.
std::vector<ClockMove> fiveMinuteSteps(TimeSpan gap, bool forwardFirst) {
    std::vector<ClockMove> moves;
    const TimeSpan first = forwardFirst ? minutes(5) : -minutes(5);
    for (int pair = 0; pair < 6; ++pair) {
        const TimeSpan at = hours(1) + minutes(20 * pair);
        moves.push_back(move(at, first));
        moves.push_back(move(at + gap, -first));
    }
    return moves;
}

/// Three days ahead and put right, then a look every six hours for three weeks.
std::vector<ClockMove> aheadThenAVisitEverySixHours() {
    std::vector<ClockMove> moves{move(hours(1), days(3)), move(hours(2), -days(3))};
    for (TimeSpan at = hours(6); at < days(21); at = at + hours(6))
        moves.push_back(move(at, {}, hours(6) - minutes(30)));
    return moves;
}

const std::vector<ClockScript> scripts{
    {"a week back, then right a day later", {move(hours(1), -days(7)), move(hours(26), days(7))}},
    {"a year ahead, then right", {move(hours(1), days(365)), move(hours(2), -days(365))}},
    {"ten years back for ten minutes, then right",
     {move(hours(1), -days(3652)), move(hours(1) + minutes(10), days(3652))}},
    {"back and forward within one run",
     {move(hours(1), -days(1)), move(hours(2), days(1)), move(hours(3), -days(2)), move(hours(5), days(2))}},
    {"to Kiritimati and back to Pago Pago",
     {{hours(1), {}, "Pacific/Kiritimati"}, {hours(2), {}, "Pacific/Pago_Pago"}, {hours(30), {}, "Pacific/Kiritimati"}},
     days(3),
     2},
    {"a day back, then right in two halves",
     {move(hours(1), -days(1)), move(hours(1) + TimeSpan::fromSeconds(3), hours(12)), move(hours(2), hours(12))}},
    {"two days back, then right in two steps",
     {move(hours(1), -days(2)), move(hours(2), days(1)), move(hours(3), days(1))}},
    {"twelve steps of five minutes, back and then forward", fiveMinuteSteps(minutes(10), false)},
    {"twelve steps of five minutes, forward and then back", fiveMinuteSteps(TimeSpan::fromSeconds(8), true)},
    {"three days ahead, put right, and a visit every six hours", aheadThenAVisitEverySixHours(), days(21)},
    {"an hour back and left there for twelve hours unread", {move(hours(1), -hours(1), hours(12))}},
    {"three days ahead and back in front, then four days away",
     {move(hours(1), days(3)), move(hours(2), -days(3)), move(hours(3), {}, days(4))},
     days(6)},
    {"away two hours on a clock a day behind, put right in front",
     {move(hours(1), -days(1), hours(2)), move(hours(3), days(1))}},
    {"a save without a latest time, first started in 1970, then on the right clock",
     {{hours(1),
       DateTime(1970, 1, 1, 12, 0, 0, DateTime::Kind::Utc) - DateTime(2026, 3, 31, 13, 0, 0, DateTime::Kind::Utc),
       {},
       {},
       true},
      move(hours(2), DateTime(2026, 3, 31, 13, 0, 0, DateTime::Kind::Utc) -
                         DateTime(1970, 1, 1, 12, 0, 0, DateTime::Kind::Utc))}},
};

bool movesZones(const ClockScript& script) {
    return std::ranges::any_of(script.moves, [](const ClockMove& move) { return !move.zone.empty(); });
}

/// What an honest clock does at the same moments: it is moved only where the script's clock runs ahead of every time
/// the game has seen, which no program can tell from a correction, and it leaves the zone alone. Restarts and stretches
/// unread fall where they fell in the script.
ClockScript honestFor(const ClockScript& script) {
    ClockScript honest{"an honest clock", {}, script.span};
    TimeSpan wallAhead;
    TimeSpan gameAhead;
    for (const ClockMove& move : script.moves) {
        wallAhead = wallAhead + move.shift;
        const TimeSpan lead = std::max(wallAhead - gameAhead, TimeSpan());
        gameAhead = gameAhead + lead;
        honest.moves.push_back({move.at, lead, {}, move.unreadFor, move.forgetsTheLatestTime});
    }
    return honest;
}

/// A clock moved ahead of every time the game has seen is taken for time that passed, so each timer may fall due once
/// more for each such move.
int jumpsAhead(const ClockScript& script) {
    const ClockScript honest = honestFor(script);
    return static_cast<int>(
        std::ranges::count_if(honest.moves, [](const ClockMove& move) { return move.shift > TimeSpan(); }));
}

// Across a month's end, where a stamp from a later month may be taken for one from a clock that ran ahead.
const DateTime start(2026, 3, 31, 12, 0, 0, DateTime::Kind::Utc);
/// How often the player looks at each timer, beside the moments when one falls due.
const TimeSpan step = TimeSpan::fromMinutes(30);
/// A look this long before a timer falls due on an honest clock finds it not yet due.
const TimeSpan aMomentBefore = TimeSpan::fromSeconds(1);

/// An honest clock pays a timer at the start and then once for each of its lengths in the span, or for each turn of
/// the calendar in it, which may come before a whole length.
int timesInTheSpan(const Timer& timer, TimeSpan span) {
    return static_cast<int>(std::ceil(span.totalSeconds() / timer.length.totalSeconds())) + 1;
}

/// How a trial plays its script: with a start of the game at each move, and with the machine restarted halfway.
struct Restarts {
    bool atEachMove = false;
    bool ofTheMachine = false;
};

struct Outcome {
    /// The real moments, in seconds since play began, at which the player took each timer.
    std::map<std::string, std::vector<double>> takenAt;
    /// Each welcome back's absence, in seconds, with the real moment it was told at.
    std::vector<std::pair<double, double>> welcomesBack;
    /// From the last taking, once the clock was honest again, to when it fell due.
    std::map<std::string, TimeSpan> waited;
    /// The real time from the start of play to when each run was found over.
    std::map<std::string, TimeSpan> ranFor;
    /// Every moment the trial stopped at, for one that plays the same script on another clock to stop at too.
    std::vector<TimeSpan> moments;

    int taken(const std::string& timer) const { return static_cast<int>(takenAt.at(timer).size()); }
};

class Timers : public FaultsTest, public testing::WithParamInterface<std::tuple<ClockScript, bool, bool>> {
protected:
    /// The player looks at the timers from the city, whose managers load the game save and write it.
    static void openTheCity() { open("Scene_A1"); }

    /// The real time since play began, on the machine's boot clock and those of its starts before.
    TimeSpan realTime() const { return bootTimeBefore + engine::clock().bootReading() - bootAtStart; }

    void startAgain(Outcome& outcome) {
        restart();
        openTheCity();
        noteTheWelcomeBack(outcome);
    }

    /// Restarts the machine under a running game, which starts again on it, or inside an absence.
    void restartTheMachine(Outcome& outcome, bool gameRuns) {
        if (gameRuns) {
            (void)GameClock::utcNow();
            quit();
        }
        bootTimeBefore = realTime();
        engine::clock().reboot();
        bootAtStart = engine::clock().bootReading();
        if (gameRuns) startAgain(outcome);
    }

    /// Starts the game again as one from before it kept a latest time, on whatever its save holds.
    void startAsBeforeTheLatestTime(Outcome& outcome) {
        restart();
        GameClock::forget();
        openTheCity();
        noteTheWelcomeBack(outcome);
    }

    /// Pays the welcome back's earnings as the panel does, and notes the absence it told.
    void noteTheWelcomeBack(Outcome& outcome) const {
        const TimeSpan absence = game::OfflineManager::offlineTime;
        if (absence > TimeSpan()) outcome.welcomesBack.emplace_back(realTime().totalSeconds(), absence.totalSeconds());
        game::OfflineManager::calculatedOfflineEarnings = 0;
        game::OfflineManager::offlineTime = TimeSpan();
    }

    void takeWhatIsDue(Outcome& outcome) const {
        for (const Timer& timer : timers()) {
            if (!timer.isDue()) continue;
            timer.take();
            outcome.takenAt[timer.name].push_back(realTime().totalSeconds());
        }
    }

    static void noteWhatIsOver(Outcome& outcome, TimeSpan played) {
        for (const Countdown& run : runs()) {
            if (run.isOver()) outcome.ranFor.try_emplace(run.name, played);
        }
    }

    /// Where a timer was taken just now, the moments at which it falls due on an honest clock, and a moment before:
    /// after its length, and at the next local midnight for one that turns with the calendar.
    static void lookWhenDueAgain(const Outcome& outcome, TimeSpan now, std::set<TimeSpan>& moments) {
        const auto dueIn = [&](TimeSpan wait) {
            for (const TimeSpan moment : {now + wait - aMomentBefore, now + wait}) {
                if (moment > now) moments.insert(moment);
            }
        };
        for (const Timer& timer : timers()) {
            const auto& taken = outcome.takenAt.at(timer.name);
            if (!taken.empty() && taken.back() == now.totalSeconds()) dueIn(timer.length);
        }
        const DateTime local = GameClock::localNow();
        dueIn(local.date().addDays(1) - local);
    }

    /// Plays the span with the player looking at every timer each step and whenever one falls due on an honest clock,
    /// or at the moments that `looks` gives, with the clock moved as the script says.
    Outcome playThrough(const ClockScript& script, Restarts restarts, const std::vector<TimeSpan>& looks = {}) {
        bootFrom("plays/chapter-1");
        loginDaysSeen() = 0;
        engine::clock().simulate(start);
        engine::clock().setZone("Pacific/Pago_Pago");
        GameClock::forget();
        bootAtStart = engine::clock().bootReading();
        bootTimeBefore = TimeSpan();
        openTheCity();
        game::ShopItemsManager::addDailyDelivery();
        game::ShopItemsManager::vezazClubIndex = 1;
        game::StoryQuestManager::initializeFirstSpecialQuest();
        game::StoryQuestManager::saveQuestsToJson();
        for (const Countdown& run : runs())
            run.begin();

        Outcome outcome;
        for (const Timer& timer : timers())
            outcome.takenAt[timer.name];
        std::set<TimeSpan> moments(looks.begin(), looks.end());
        TimeSpan unreadUntil;
        if (looks.empty()) {
            for (TimeSpan at; at <= script.span; at = at + step)
                moments.insert(at);
            for (const ClockMove& move : script.moves)
                moments.insert(move.at);
        }
        const TimeSpan halfway = TimeSpan::fromSeconds(script.span.totalSeconds() / 2);
        bool rebooted = false;
        bool closed = false;
        auto move = script.moves.begin();
        while (!moments.empty()) {
            const TimeSpan now = *moments.begin();
            moments.erase(moments.begin());
            if (now > script.span) break;
            outcome.moments.push_back(now);
            engine::clock().pass(std::max(now - realTime(), TimeSpan()));
            if (closed && now >= unreadUntil) {
                closed = false;
                startAgain(outcome);
            }
            for (; move != script.moves.end() && move->at <= now; ++move) {
                // The running game reads its clock every frame, so it has seen the time up to the move.
                if (!closed) (void)GameClock::utcNow();
                // A move that leaves the clock unread is made once the game is closed.
                if (move->unreadFor > TimeSpan() && !closed) quit();
                engine::clock().shift(move->shift);
                if (!move->zone.empty()) engine::clock().setZone(move->zone);
                if (move->forgetsTheLatestTime) {
                    startAsBeforeTheLatestTime(outcome);
                } else if (move->unreadFor > TimeSpan()) {
                    closed = true;
                    unreadUntil = move->at + move->unreadFor;
                    moments.insert(unreadUntil);
                } else if (restarts.atEachMove && !closed) {
                    startAgain(outcome);
                }
            }
            if (restarts.ofTheMachine && !rebooted && now >= halfway) {
                rebooted = true;
                restartTheMachine(outcome, !closed);
            }
            if (closed) continue;
            takeWhatIsDue(outcome);
            noteWhatIsOver(outcome, now);
            if (looks.empty()) lookWhenDueAgain(outcome, realTime(), moments);
        }
        if (closed) startAgain(outcome);
        for (TimeSpan waited; outcome.waited.size() < timers().size(); waited = waited + step) {
            for (const Timer& timer : timers()) {
                if (waited > timer.length + step || timer.isDue()) outcome.waited.try_emplace(timer.name, waited);
            }
            engine::clock().pass(step);
        }
        engine::clock().setZone("UTC");
        return outcome;
    }

private:
    TimeSpan bootAtStart;
    TimeSpan bootTimeBefore;
};

TEST_P(Timers, PayWhatAnHonestClockPaysAndWaitNoLongerThanTheirLength) {
    const auto& [script, restartsAtEachMove, restartsTheMachine] = GetParam();
    const Restarts restarts{restartsAtEachMove, restartsTheMachine};
    const Outcome fair = playThrough(honestFor(script), restarts);
    const Outcome played = playThrough(script, restarts, fair.moments);
    // Within one start of the machine the boot clock counts every second, so nothing differs from an honest clock but
    // where the player changed zones.
    const bool isExact = !restartsTheMachine && !movesZones(script);
    for (const Timer& timer : timers()) {
        // Once at the start and again in the span, or once for a timer longer than the span.
        const int leastOnAnHonestClock = timer.length < script.span ? 2 : 1;
        if (!(timer.runsOut && jumpsAhead(script) > 0))
            EXPECT_GE(fair.taken(timer.name), leastOnAnHonestClock)
                << timer.name << " on an honest clock, at " << testing::PrintToString(fair.takenAt.at(timer.name));
        EXPECT_LE(fair.taken(timer.name), timesInTheSpan(timer, script.span) + jumpsAhead(script))
            << timer.name << " on an honest clock";
        if (isExact) {
            EXPECT_EQ(played.takenAt.at(timer.name), fair.takenAt.at(timer.name)) << timer.name;
            continue;
        }
        const int skippedDays = timer.followsLocalDays ? script.localDatesSkipped : 0;
        EXPECT_LE(played.taken(timer.name), fair.taken(timer.name) + skippedDays) << timer.name;
        if (timer.runsOut) continue;
        const double hoursWaited = played.waited.at(timer.name).totalHours();
        EXPECT_LE(hoursWaited, (timer.length + step).totalHours()) << timer.name << " waits past its length";
        EXPECT_GT(hoursWaited, 0) << timer.name << " is due again at once";
    }
    const bool staysAway = std::ranges::any_of(script.moves, [](const ClockMove& move) {
        return move.unreadFor > TimeSpan::fromSeconds(game::OfflineManager::welcomeBackMinTimeToShowDialog);
    });
    if (staysAway) EXPECT_FALSE(fair.welcomesBack.empty()) << "no welcome back on an honest clock";
    if (isExact) {
        EXPECT_EQ(played.welcomesBack, fair.welcomesBack) << "the welcome back";
    } else {
        EXPECT_LE(played.welcomesBack.size(), fair.welcomesBack.size() + 1) << "the welcome back";
    }
    for (const Countdown& run : runs()) {
        const double fairHours = fair.ranFor.at(run.name).totalHours();
        const double hoursRun = played.ranFor.at(run.name).totalHours();
        EXPECT_LE(hoursRun, fairHours) << run.name << " runs past its length";
        if (isExact) EXPECT_EQ(hoursRun, fairHours) << run.name << " is cut short";
    }
    EXPECT_EQ(takeFaults(), "");
}

INSTANTIATE_TEST_SUITE_P(Clocks, Timers, testing::Combine(testing::ValuesIn(scripts), testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<Timers::ParamType>& info) {
                             std::string name = std::get<0>(info.param).name;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             if (std::get<1>(info.param)) name += "_restarting";
                             if (std::get<2>(info.param)) name += "_rebooted";
                             return name;
                         });

} // namespace
} // namespace faults
