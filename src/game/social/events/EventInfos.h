#pragma once

#include "engine/base/Record.h"
#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

/// Events described outside the game: the file "EventData.json" in the data folder, which a cloud restore writes,
/// names events with a switch and tables of values, among them the paths of pictures. Read once a run, if at all.
class EventInfos {
public:
    struct EventInfo4Scene {
        bool enabled = false;
        std::string eventId;
        std::string sceneId;
        std::vector<std::string> _eventPropertyHashKeys;
        std::vector<std::string> _eventPropertyHashVals;
        std::vector<std::string> _eventUrlHashKeys;
        std::vector<std::string> _eventUrlHashVals;
        /// Made from the lists; a later key replaces an earlier one.
        std::map<std::string, std::string> _eventPropertyHash;
        std::map<std::string, std::string> _eventUrlHash;

        // A list that the file leaves out is empty.
        SAVED_FIELDS(enabled, eventId, sceneId, later(_eventPropertyHashKeys), later(_eventPropertyHashVals),
                     later(_eventUrlHashKeys), later(_eventUrlHashVals))
        void DeSerialize();
    };

    /// The one of this run. The first call that asks for loading reads the file, unless a broken save was met.
    static EventInfos& getInstance(bool loadEventDataFromFile);

    bool isEventEnabled(const std::string& eventName) const;
    std::optional<std::string> getProperty(const std::string& eventName, const std::string& eventPropertyName) const;
    /// Nothing when no event is known; else "" when the picture is there, or what is missing.
    std::optional<std::string> checkSpriteAvailability(const std::string& eventName, const std::string& urlEventName);
    /// The picture cut into that many slices; nothing while it loads, or when it is missing.
    std::optional<std::vector<engine::Sprite>> getSprites(const std::string& eventName, const std::string& urlEventName,
                                                          int nSprites);

    void LoadInfos();
    void clearInfos() { eventInfos4Scene.clear(); }
    void DeSerialize();

    std::vector<std::string> _enabledEventNames;
    std::vector<std::string> eventInfos4SceneKeys;
    std::vector<EventInfo4Scene> eventInfos4SceneVals;
    std::map<std::string, EventInfo4Scene> eventInfos4Scene;

    // A list that the file leaves out is empty.
    SAVED_FIELDS(later(_enabledEventNames), later(eventInfos4SceneKeys), later(eventInfos4SceneVals))

private:
    /// A path inside the data folder, as only those may be shown.
    static std::optional<std::string> pictureFile(const std::string& path);
    engine::Routine loadSprites(std::string eventName, std::string urlEventName, int nSlices);
    void registerSpriteLoader();
    void unregisterSpriteLoader();
    void showLoadingImageProgress();

    std::map<std::string, std::map<std::string, bool>> spriteAvailableHash;
    std::map<std::string, std::map<std::string, std::optional<std::vector<engine::Sprite>>>> spriteHash;
    int registeredSpriteLoaderCounter = 0;
    int unregisteredSpriteLoaderCounter = 0;
};

/// Shows a picture of an event's in place of the built-in one of its image, slice for frame.
class ImageImporter : public engine::Component {
public:
    static constexpr std::string_view loadedPrefix = "Loaded";

    static void describe(engine::Binding<ImageImporter>& bind);

private:
    void start() override;
    void update() override;

    std::string eventName;
    std::string urlEventName;
    engine::Sprite spriteToReplace;
    engine::Ref<engine::Image> imageOfTransform;
    int nSprites = 1;
    std::string spriteToReplaceBasename;
    std::optional<std::vector<engine::Sprite>> spritesFromFile;
    bool isOn = true;
};

} // namespace game
