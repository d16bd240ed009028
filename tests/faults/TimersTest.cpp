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

#include <cmath>
#include <functional>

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

/// Counts a login day as each scene's start does, and tells whether one was counted since the game was last saved.
bool countsANewLoginDay() {
    game::GameManager::CheckIfNewDayStarted();
    const auto saved = game::SaveLoadManager::LoadFromJSon<game::GameSaveData>(game::FileType::Game);
    return game::GameManager::GetLoginDays() > (saved ? saved->loginDays : 0);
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
        {"the login day", countsANewLoginDay, game::SaveLoadManager::saveGameAndScene, TimeSpan::fromDays(1)},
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
};

struct ClockScript {
    std::string name;
    std::vector<ClockMove> moves;
    /// A clock that runs ahead is taken for time that passed, so each timer may fall due once more than on an honest
    /// clock while it does; nothing else may.
    int forwardJumps = 0;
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

const std::vector<ClockScript> scripts{
    {"a week back, then right a day later", {{hours(1), -days(7), {}}, {hours(26), days(7), {}}}},
    {"a year ahead, then right", {{hours(1), days(365), {}}, {hours(2), -days(365), {}}}, 1},
    {"ten years back for ten minutes, then right",
     {{hours(1), -days(3652), {}}, {hours(1) + TimeSpan::fromMinutes(10), days(3652), {}}}},
    {"back and forward within one run",
     {{hours(1), -days(1), {}}, {hours(2), days(1), {}}, {hours(3), -days(2), {}}, {hours(5), days(2), {}}}},
    {"to Kiritimati and back to Pago Pago",
     {{hours(1), {}, "Pacific/Kiritimati"}, {hours(2), {}, "Pacific/Pago_Pago"}, {hours(30), {}, "Pacific/Kiritimati"}},
     0,
     2},
};

/// The same moments with the clock left alone, so that restarts fall where they fell in the script.
ClockScript honestFor(const ClockScript& script) {
    ClockScript honest{"an honest clock", {}};
    for (const ClockMove& move : script.moves)
        honest.moves.push_back({move.at, {}, {}});
    return honest;
}

/// How long the trial plays, and how often the player looks at each timer.
const TimeSpan span = days(3);
const TimeSpan step = TimeSpan::fromMinutes(30);
// Across a month's end, where a stamp from a later month may be taken for one from a clock that ran ahead.
const DateTime start(2026, 3, 31, 12, 0, 0, DateTime::Kind::Utc);

/// An honest clock pays a timer at the start and then once for each of its lengths in the span, or for each turn of
/// the calendar in it, which may come before a whole length.
int timesInTheSpan(const Timer& timer) {
    return static_cast<int>(std::ceil(span.totalSeconds() / timer.length.totalSeconds())) + 1;
}

struct Outcome {
    std::map<std::string, int> taken;
    /// From the last taking, once the clock was honest again, to when it fell due.
    std::map<std::string, TimeSpan> waited;
    /// The real time from the start of play to when each run was found over.
    std::map<std::string, TimeSpan> ranFor;
};

class Timers : public FaultsTest, public testing::WithParamInterface<std::tuple<ClockScript, bool>> {
protected:
    /// The player looks at the timers from the city, whose managers load the game save and write it.
    static void openTheCity() { open("Scene_A1"); }

    void startAgain() {
        restart();
        openTheCity();
    }

    void takeWhatIsDue(Outcome& outcome) {
        for (const Timer& timer : timers()) {
            if (!timer.isDue()) continue;
            timer.take();
            ++outcome.taken[timer.name];
        }
    }

    static void noteWhatIsOver(Outcome& outcome, TimeSpan played) {
        for (const Countdown& run : runs()) {
            if (run.isOver()) outcome.ranFor.try_emplace(run.name, played);
        }
    }

    /// Plays the span with the player looking at every timer each step, and the clock moved as the script says.
    Outcome playThrough(const ClockScript& script, bool restarts) {
        bootFrom("plays/chapter-1");
        engine::clock().simulate(start);
        engine::clock().setZone("Pacific/Pago_Pago");
        GameClock::forget();
        openTheCity();
        game::ShopItemsManager::addDailyDelivery();
        game::ShopItemsManager::vezazClubIndex = 1;
        game::StoryQuestManager::initializeFirstSpecialQuest();
        game::StoryQuestManager::saveQuestsToJson();
        for (const Countdown& run : runs())
            run.begin();

        Outcome outcome;
        auto move = script.moves.begin();
        for (TimeSpan played; played < span; played = played + step) {
            for (; move != script.moves.end() && move->at <= played; ++move) {
                // The running game reads its clock every frame, so it has seen the time up to the move.
                (void)GameClock::utcNow();
                engine::clock().shift(move->shift);
                if (!move->zone.empty()) engine::clock().setZone(move->zone);
                if (restarts) startAgain();
            }
            takeWhatIsDue(outcome);
            noteWhatIsOver(outcome, played);
            engine::clock().shift(step);
        }
        takeWhatIsDue(outcome);
        noteWhatIsOver(outcome, span);
        for (TimeSpan waited; outcome.waited.size() < timers().size(); waited = waited + step) {
            for (const Timer& timer : timers()) {
                if (waited > timer.length + step || timer.isDue()) outcome.waited.try_emplace(timer.name, waited);
            }
            engine::clock().shift(step);
        }
        engine::clock().setZone("UTC");
        return outcome;
    }
};

TEST_P(Timers, PayNoMoreOftenThanOnAnHonestClockAndWaitNoLongerThanTheirLength) {
    const auto& [script, restarts] = GetParam();
    const Outcome fair = playThrough(honestFor(script), restarts);
    const Outcome played = playThrough(script, restarts);
    for (const Timer& timer : timers()) {
        // Once at the start and again in the span, or once for a timer longer than the span.
        const int leastOnAnHonestClock = timer.length < span ? 2 : 1;
        EXPECT_GE(fair.taken.at(timer.name), leastOnAnHonestClock) << timer.name << " on an honest clock";
        EXPECT_LE(fair.taken.at(timer.name), timesInTheSpan(timer)) << timer.name << " on an honest clock";
        const int skippedDays = timer.followsLocalDays ? script.localDatesSkipped : 0;
        EXPECT_LE(played.taken.at(timer.name), fair.taken.at(timer.name) + script.forwardJumps + skippedDays)
            << timer.name;
        if (timer.runsOut && script.forwardJumps > 0) continue;
        EXPECT_GE(played.taken.at(timer.name), fair.taken.at(timer.name) - 1) << timer.name << " held back";
        const double hoursWaited = played.waited.at(timer.name).totalHours();
        EXPECT_LE(hoursWaited, (timer.length + step).totalHours()) << timer.name << " waits past its length";
        EXPECT_GT(hoursWaited, 0) << timer.name << " is due again at once";
    }
    for (const Countdown& run : runs()) {
        const double fairHours = fair.ranFor.at(run.name).totalHours();
        const double hoursRun = played.ranFor.at(run.name).totalHours();
        EXPECT_LE(hoursRun, fairHours) << run.name << " runs past its length";
        if (script.forwardJumps == 0) EXPECT_GE(hoursRun, fairHours) << run.name << " is cut short";
    }
    EXPECT_EQ(takeFaults(), "");
}

INSTANTIATE_TEST_SUITE_P(Clocks, Timers, testing::Combine(testing::ValuesIn(scripts), testing::Bool()),
                         [](const testing::TestParamInfo<Timers::ParamType>& info) {
                             std::string name = std::get<0>(info.param).name;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name + (std::get<1>(info.param) ? "_restarting" : "");
                         });

} // namespace
} // namespace faults
