#pragma once

namespace game {

class SaveLoadManager;

/// Writes and reads the analytics client's save file.
class EventTrackingPersistency {
public:
    /// With `pausingOrQuittingTheGame`, whoever reads the file next starts a new session.
    static void saveSessionToJSON(SaveLoadManager& saveLoadManager, bool pausingOrQuittingTheGame);
    static void loadSessionFromJSON(SaveLoadManager& saveLoadManager);
};

} // namespace game
