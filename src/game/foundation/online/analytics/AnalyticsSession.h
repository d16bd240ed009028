#pragma once

#include "engine/base/Record.h"

#include <string>

namespace game {

/// What the analytics client keeps from one run to the next.
struct SaveEventTrackingData {
    /// Sessions started so far.
    int currentSession = 0;
    /// Of the sessions before this one.
    float totalSecondsPlaying = 0;
    float timePlayingSinceNewSession = 0;
    std::string countryCode;
    bool locationRequestIsDone = false;
    bool userHasBeenCreatedAndSaved = false;
    bool gameHasBeenPausedOrQuitted = false;
    /// The deepest floors reported; floors count downward from -1. The third counter serves all later cities.
    int lastTrackedFloorNewYork = 0;
    int lastTrackedFloorChicago = 0;
    int lastTrackedFloorHollywood = 0;
    float timesFPSCounted = 0;
    float sumOfAllFPSCounted = 0;
    /// Each city's cash per second at the last login or logout.
    double idleCashNewYork = 0;
    double idleCashChicago = 0;
    double idleCashHollywood = 0;
    /// Unix seconds.
    double timestampSinceLastLocationRequest = 0;

    SAVED_FIELDS(currentSession, totalSecondsPlaying, timePlayingSinceNewSession, countryCode, locationRequestIsDone,
                 userHasBeenCreatedAndSaved, gameHasBeenPausedOrQuitted, lastTrackedFloorNewYork,
                 lastTrackedFloorChicago, lastTrackedFloorHollywood, timesFPSCounted, sumOfAllFPSCounted,
                 idleCashNewYork, idleCashChicago, idleCashHollywood, timestampSinceLastLocationRequest)
};

/// The analytics client's state, shared by its components in all scenes: the saved record, and what lasts one run.
struct AnalyticsSession : SaveEventTrackingData {
    bool isLoaded = false;
    /// Empty until the first session of this run.
    std::string sessionId;
    /// A new session starts as soon as there is an account.
    bool initializationNeeded = false;
    bool createUserEventIsUnderWay = false;
    double idleCashLasVegas = 0;
    double idleCashMiami = 0;
    /// Of the frame-rate sample being taken.
    int framesSinceSample = 0;
    float secondsSinceSample = 0;
};

} // namespace game
