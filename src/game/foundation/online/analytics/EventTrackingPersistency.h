#pragma once

namespace game {

/// Writes and reads the analytics client's save file.
class EventTrackingPersistency {
public:
    /// With `pausingOrQuittingTheGame`, whoever reads the file next starts a new session.
    static void saveSessionToJSON(bool pausingOrQuittingTheGame);
    static void loadSessionFromJSON();
};

} // namespace game
