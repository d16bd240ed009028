/*
 * Reads event descriptions from a JSON file and puts the pictures they name in place of built-in
 * ones. An ImageImporter checks at its start that its picture is there, then asks getSprites in
 * each update until the slices arrive, and from then on swaps the frames its image shows.
 * getSprites starts one loading routine per event and picture and keeps the outcome in maps that
 * the importers share through getInstance. The loaders count themselves in and out, and those two
 * counters drive a common loading screen.
 */
#include "game/social/events/EventInfos.h"

#include "engine/base/Json.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/render/Texture.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/FormBase.h"
#include "game/foundation/startup/BeginAnimation.h"
#include "platform/files/DataFolder.h"

#include <fmt/format.h>

#include <filesystem>
#include <regex>

namespace game {

namespace {

constexpr std::string_view fileName = "EventData.json";
constexpr double secondsBeforeLoading = 0.1;
constexpr int slicesWithoutPause = 5;

/// Keeps the pictures' loaders running across scene loads.
class EventInfoContainer : public engine::Component {};

ENGINE_COMPONENT(EventInfoContainer);

struct Holder {
    EventInfos infos;
    bool canCheckEventDataCompleteness = true;
};

auto& holder = engine::state<std::optional<Holder>>();

// Pairs the lists by position up to the end of the shorter one: three keys with two values give
// two entries, and the third key is dropped.
std::map<std::string, std::string> tableOf(const std::vector<std::string>& keys,
                                           const std::vector<std::string>& values) {
    std::map<std::string, std::string> table;
    for (std::size_t index = 0; index < keys.size() && index < values.size(); ++index)
        table[keys[index]] = values[index];
    return table;
}

/// "door_2" of a sheet of several gives "door" and 2.
std::pair<std::string, int> baseNameOf(const engine::Sprite& sprite, int slices) {
    // An image without a sprite gives an empty name, which update compares like any other.
    if (!sprite) return {"", 0};
    const std::string name = sprite.name();
    static const std::regex framed("^(.*)_([0-9]+)$");
    std::smatch match;
    // The first group is greedy, so only the last number is split off: "door_2_7" gives "door_2"
    // and 7. With a single slice the name stays whole, as a number at its end is then no frame.
    if (slices > 1 && std::regex_match(name, match, framed)) return {match[1], std::stoi(match[2])};
    return {name, 0};
}

engine::Object* loadScreen() {
    const auto canvas = engine::findObject("Canvas");
    if (!canvas) return nullptr;
    if (const auto screen = canvas->find("LoadScreen")) return screen.get();
    engine::Object& made = engine::instantiate("social/LoadScreen", canvas);
    // The lookup above goes by this name, so the next call finds this screen instead of making a
    // second one.
    made.setName("LoadScreen");
    return &made;
}

} // namespace

void EventInfos::EventInfo4Scene::DeSerialize() {
    _eventPropertyHash = tableOf(_eventPropertyHashKeys, _eventPropertyHashVals);
    _eventUrlHash = tableOf(_eventUrlHashKeys, _eventUrlHashVals);
}

EventInfos& EventInfos::getInstance(bool loadEventDataFromFile) {
    if (!holder) {
        holder.emplace();
        // The file is read only while the instance is being made; later calls get what is in
        // memory.
        if (loadEventDataFromFile && platform::dataFolder().root().exists(fileName)) holder->infos.LoadInfos();
    }
    const int brokenFiles = platform::preferences().getInt(BeginAnimation::PlayerPrefsDeleteBrokenFileCounterKey);
    // With a broken save on record the events are dropped, once per instance because the flag
    // falls first. The emptied table makes checkSpriteAvailability return nothing, so importers
    // that start later switch themselves off.
    if (loadEventDataFromFile && holder->canCheckEventDataCompleteness && brokenFiles > 0) {
        holder->canCheckEventDataCompleteness = false;
        holder->infos.clearInfos();
    }
    return holder->infos;
}

void EventInfos::LoadInfos() {
    // Emptied before reading, so each failure below leaves no known events rather than old ones.
    clearInfos();
    const auto text = platform::dataFolder().root().read(fileName);
    const auto json = text ? engine::Json::tryParse(*text) : std::nullopt;
    if (!json || !json->isObject()) {
        VexLogger::Error("The event descriptions cannot be read");
        return;
    }
    try {
        // Parsed into a separate object, so an error halfway leaves the lists as they were. Only
        // the lists are then moved over, which keeps this instance's sprite maps and loader
        // counters.
        EventInfos read = engine::fromJson<EventInfos>(*json);
        _enabledEventNames = std::move(read._enabledEventNames);
        eventInfos4SceneKeys = std::move(read.eventInfos4SceneKeys);
        eventInfos4SceneVals = std::move(read.eventInfos4SceneVals);
    } catch (const engine::JsonError& error) {
        VexLogger::Error(std::string("The event descriptions cannot be read: ") + error.what());
        return;
    }
    DeSerialize();
}

void EventInfos::DeSerialize() {
    eventInfos4Scene.clear();
    for (std::size_t index = 0; index < eventInfos4SceneKeys.size() && index < eventInfos4SceneVals.size(); ++index) {
        // Works on a copy, so the lists stay as read and the table can be built from them again.
        EventInfo4Scene descriptor = eventInfos4SceneVals[index];
        descriptor.DeSerialize();
        eventInfos4Scene[eventInfos4SceneKeys[index]] = std::move(descriptor);
    }
}

bool EventInfos::isEventEnabled(const std::string& eventName) const {
    const auto found = eventInfos4Scene.find(eventName);
    return found != eventInfos4Scene.end() && found->second.enabled;
}

std::optional<std::string> EventInfos::getProperty(const std::string& eventName,
                                                   const std::string& eventPropertyName) const {
    const auto event = eventInfos4Scene.find(eventName);
    if (event == eventInfos4Scene.end()) return std::nullopt;
    const auto property = event->second._eventPropertyHash.find(eventPropertyName);
    if (property == event->second._eventPropertyHash.end()) return std::nullopt;
    return property->second;
}

std::optional<std::string> EventInfos::pictureFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Both paths are brought to one form, with links and ".." resolved, as the comparison below
    // would otherwise take "data/../other" for a path inside "data".
    const fs::path folder = fs::weakly_canonical(platform::dataFolder().root().path(), error);
    const fs::path file = fs::weakly_canonical(fs::path(path), error);
    if (error) return std::nullopt;
    // Compares whole path components, not characters: for the folder "/data", "/data/a.png" is
    // inside, but "/data2/a.png" differs at its first name. The file is inside when the folder's
    // components run out first.
    const auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (inFolder != folder.end() || !fs::is_regular_file(file, error)) return std::nullopt;
    return file.string();
}

std::optional<std::string> EventInfos::checkSpriteAvailability(const std::string& eventName,
                                                               const std::string& urlEventName) {
    if (eventInfos4Scene.empty()) return std::nullopt;
    const auto path = getProperty(eventName, urlEventName);
    if (!path) return fmt::format("file info not found for eventName {} and urlEventName {}", eventName, urlEventName);
    // A restored file may name any path: only pictures inside the data folder are shown.
    if (!pictureFile(*path)) return "file not found in " + *path;
    return "";
}

// An importer calls this each update, so it never waits: it gives the finished slices, or nothing
// while they load or if they cannot be had. The maps are keyed by event and picture alone, so the
// count of the caller that starts the load decides the cut for the others too.
std::optional<std::vector<engine::Sprite>> EventInfos::getSprites(const std::string& eventName,
                                                                  const std::string& urlEventName, int nSprites) {
    auto& available = spriteAvailableHash[eventName];
    if (available.contains(urlEventName) && !available[urlEventName]) return std::nullopt;
    const auto check = checkSpriteAvailability(eventName, urlEventName);
    // The first verdict on a picture stays; one found missing is not looked for again, even if its
    // file appears later.
    if (!available.contains(urlEventName)) available[urlEventName] = !check || check->empty();
    if (!available[urlEventName]) return std::nullopt;

    auto& sprites = spriteHash[eventName];
    if (const auto known = sprites.find(urlEventName); known != sprites.end()) return known->second;
    // The empty entry marks the load as begun. Later calls find it above and return nothing
    // instead of starting a second loader, and since it also stays after a failed load, that load
    // is not repeated.
    sprites[urlEventName] = std::nullopt;
    keptObject("EventInfos")
        .getOrAdd<EventInfoContainer>()
        .runUntilDestroyed(loadSprites(eventName, urlEventName, nSprites));
    return std::nullopt;
}

// The names are taken by value because the routine runs on after the caller has returned. Each way
// out after registering has to unregister once, or the loading screen would never close.
engine::Routine EventInfos::loadSprites(std::string eventName, std::string urlEventName, int nSlices) {
    registerSpriteLoader();
    const auto path = pictureFile(getProperty(eventName, urlEventName).value_or(""));
    if (!path) {
        unregisterSpriteLoader();
        co_return;
    }
    co_await engine::seconds(secondsBeforeLoading);
    co_await engine::nextFrame();

    std::vector<engine::Sprite> slices;
    try {
        const std::shared_ptr<engine::Texture> texture = engine::Texture::ofFile(*path);
        const int width = static_cast<int>(texture->size().x);
        const int height = static_cast<int>(texture->size().y);
        const std::string name = std::filesystem::path(*path).filename().string();
        for (int slice = 0; slice < nSlices; ++slice) {
            // Multiplying before dividing spreads the remainder, and neighbours share an edge, so
            // no column is lost: a width of 100 in 3 slices gives 0 to 33, 33 to 66 and 66 to 100.
            const int left = slice * width / nSlices;
            const int right = (slice + 1) * width / nSlices;
            const engine::SpriteShape shape{
                .source = {{left, 0}, {right, height}}, .size = {right - left, height}, .pivot = {0, 0}};
            const std::string sliceName = nSlices >= 2 ? fmt::format("Loaded:{}_{}", name, slice) : "Loaded:" + name;
            slices.emplace_back(sliceName, texture, shape);
            if (nSlices < slicesWithoutPause || nSlices % slicesWithoutPause == 0) co_await engine::nextFrame();
        }
    } catch (const std::exception& error) {
        VexLogger::Error(std::string("An event picture cannot be read: ") + error.what());
        // Slices cut before the error are thrown away, so importers get a full set or none.
        slices.clear();
    }
    // Never stores an empty set; ImageImporter::update relies on that when it clamps the frame.
    if (!slices.empty()) spriteHash[eventName][urlEventName] = std::move(slices);
    unregisterSpriteLoader();
}

void EventInfos::registerSpriteLoader() {
    // A count of zero means that no loader is under way, so this one opens the screen for the
    // whole batch.
    if (registeredSpriteLoaderCounter == 0) {
        if (engine::Object* screen = loadScreen()) screen->setActive(true);
    }
    ++registeredSpriteLoaderCounter;
    showLoadingImageProgress();
}

void EventInfos::unregisterSpriteLoader() {
    ++unregisteredSpriteLoaderCounter;
    if (unregisteredSpriteLoaderCounter < registeredSpriteLoaderCounter) {
        showLoadingImageProgress();
        return;
    }
    // The last loader of a batch clears both counters, so the next batch starts its bar at zero.
    registeredSpriteLoaderCounter = 0;
    unregisteredSpriteLoaderCounter = 0;
    if (engine::Object* screen = loadScreen()) screen->setActive(false);
}

void EventInfos::showLoadingImageProgress() {
    engine::Object* screen = loadScreen();
    // Without this check an empty batch would divide by zero below.
    if (!screen || registeredSpriteLoaderCounter == 0) return;
    // Finished loaders over registered ones: 1 of 2 shows 50%. When a third registers, the bar
    // falls back to 1 of 3, or 33%.
    const double fraction = static_cast<double>(unregisteredSpriteLoaderCounter) / registeredSpriteLoaderCounter;
    screen->get<engine::Image>("LoadingBar/LoadingBarForeground").setFillAmount(static_cast<float>(fraction));
    screen->get<engine::Text>("LoadingBar/LoadingBarText")
        .setText(fmt::format("{}%", engine::roundEven(fraction * 100, 0)));
}

ENGINE_COMPONENT(ImageImporter);

void ImageImporter::describe(engine::Binding<ImageImporter>& bind) {
    ENGINE_BIND(eventName, urlEventName, spriteToReplace);
}

void ImageImporter::start() {
    imageOfTransform = find<engine::Image>();
    EventInfos& infos = EventInfos::getInstance(true);
    const auto check = imageOfTransform ? infos.checkSpriteAvailability(eventName, urlEventName) : std::nullopt;
    // Goes on only with an empty message, which means that the picture was found. A missing image
    // component ends here too, as it leaves the check without a value.
    if (!check || !check->empty()) {
        isOn = false;
        return;
    }
    // A sprite set in the bound data wins; otherwise the one the image shows at the start is to be
    // replaced.
    if (!spriteToReplace) spriteToReplace = imageOfTransform->sprite();
    if (!spriteToReplace || !spriteToReplace.texture()) {
        isOn = false;
        return;
    }
    // The width of the sheet over that of one frame: 512 over 128 gives 4 slices. This assumes
    // frames of equal width in a single row.
    const double frames = spriteToReplace.texture()->size().x / spriteToReplace.shape().source.size().x;
    nSprites = std::max(1, engine::toInt(engine::roundEven(frames, 0)));
    spriteToReplaceBasename = baseNameOf(spriteToReplace, nSprites).first;
}

void ImageImporter::update() {
    if (!isOn) return;
    if (!spritesFromFile) spritesFromFile = EventInfos::getInstance(true).getSprites(eventName, urlEventName, nSprites);
    if (!spritesFromFile) return;

    const auto [baseName, frame] = baseNameOf(imageOfTransform->sprite(), nSprites);
    // Only frames of the replaced sheet are swapped. A slice already set has a name that begins
    // with "Loaded:", so it is left alone until something puts a built-in frame back.
    if (baseName != spriteToReplaceBasename) return;
    // The frame number may exceed the slices at hand, as another importer may have set their
    // count; the last slice then stands in.
    const auto slice = static_cast<std::size_t>(std::clamp(frame, 0, static_cast<int>(spritesFromFile->size()) - 1));
    imageOfTransform->setSprite(spritesFromFile->at(slice));
}

} // namespace game
