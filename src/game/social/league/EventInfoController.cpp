/*
 * Keeps the start and end of the weekend event as UTC ticks, answers questions about them and
 * shows the time left on a button. The save hooks write the window with the game save and, on
 * reading, replace one that has run out. The static members are shared with the league code, which
 * renews the window and sets or clears `eventInitialized` itself.
 */
#include "game/social/league/EventInfoController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/time/CalendarDays.h"
#include "game/foundation/time/GameClock.h"

namespace game {

namespace {

using engine::DateTime;
using engine::DayOfWeek;

constexpr int daysInWeek = 7;

// Counts forward through the week, from 0 to 6: Friday to Monday is 3, Monday to Friday 4, a day
// to itself 0. Adding the seven first matters because `%` keeps a negative sign in C++.
int daysFromTo(DayOfWeek from, DayOfWeek to) {
    return (static_cast<int>(to) - static_cast<int>(from) + daysInWeek) % daysInWeek;
}

/// By the player's own calendar; today if it is such a day.
DateTime next(DayOfWeek day) {
    const DateTime today = GameClock::today();
    return today.addDays(daysFromTo(today.dayOfWeek(), day));
}

// During the weekend the start lies in the past, so that a league opened late still counts from
// Friday: on Sunday this goes back two days.
DateTime defaultStart() {
    const DateTime today = GameClock::utcNow().date();
    if (!EventInfoController::IsDayDuringEventTime(today.dayOfWeek())) return next(DayOfWeek::Friday);
    return today.addDays(-daysFromTo(DayOfWeek::Friday, today.dayOfWeek()));
}

void writeWindow(GameSaveData& save) {
    save.eventStartTime = EventInfoController::startTime;
    save.eventEndTime = EventInfoController::endTime;
    save.eventInitialized = EventInfoController::eventInitialized;
}

void readWindow(const GameSaveData& save) {
    // A saved 0 turns into a default here, so the check for time left below already sees a usable
    // window.
    EventInfoController::SetStartTime(save.eventStartTime);
    EventInfoController::SetEndTime(save.eventEndTime);
    EventInfoController::eventInitialized = save.eventInitialized;
    if (EventInfoController::calculateLeftTime() > 0) return;

    // The new window has no league yet. One that the player took part in is still waiting to be ended, by its own
    // uncollected record, when the league is next opened.
    EventInfoController::renewWindow();
    EventInfoController::eventInitialized = false;
}

const AddSaveHooks saveHooks({.writeGameSave = &writeWindow, .readGameSave = &readWindow});

} // namespace

ENGINE_COMPONENT(EventInfoController);

void EventInfoController::SetStartTime(std::int64_t ticks) {
    startTime = ticks != 0 ? ticks : defaultStart().ticks();
}

void EventInfoController::SetEndTime(std::int64_t ticks) {
    endTime = ticks != 0 ? ticks : next(DayOfWeek::Monday).ticks();
}

void EventInfoController::renewWindow() {
    SetStartTime(0);
    SetEndTime(0);
}

// The end is exclusive: with an end of Monday 00:00, the last active tick is the one before
// midnight.
bool EventInfoController::IsEventActive() {
    const std::int64_t now = GameClock::utcNow().ticks();
    return startTime <= now && now < endTime;
}

bool EventInfoController::IsNewEvent() {
    const DateTime now = GameClock::utcNow();
    return endTime < now.ticks() && IsDayDuringEventTime(now.dayOfWeek());
}

bool EventInfoController::IsDayDuringEventTime(DayOfWeek day) {
    return day == DayOfWeek::Friday || day == DayOfWeek::Saturday || day == DayOfWeek::Sunday;
}

double EventInfoController::calculateLeftTime() {
    return std::max(0.0, (DateTime(endTime) - GameClock::utcNow()).totalSeconds());
}

std::string EventInfoController::GetTimeStringUntilFriday() {
    return TimeSpanToString(secondsUntilLocalDay(next(DayOfWeek::Friday)));
}

std::string EventInfoController::GetTimeUntilEndOfThisDay() {
    // The day's fights come back at midnight UTC, wherever the player is.
    const DateTime now = GameClock::utcNow();
    // At 22:30 UTC this gives an hour and a half, and at midnight exactly a full day.
    return TimeSpanToString(now.date().addDays(1) - now);
}

void EventInfoController::start() {
    runUntilDestroyed(countDown());
}

engine::Routine EventInfoController::countDown() {
    const auto timeText = find<engine::Text>("LeftButtonPanel/EventButton/EventText");
    // Without the text object the routine ends at once. The tutorial value is read again on each
    // pass, so the countdown appears within a second of it turning positive.
    while (timeText) {
        if (TutorialSettings::GetInt(firstSceneId) > 0) timeText->setText(TimeSpanToString(calculateLeftTime()));
        co_await engine::realSeconds(1);
    }
}

} // namespace game
