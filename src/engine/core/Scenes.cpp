/*
 * Keeps the loaded scenes in order, with the kept scene apart from them, and finds or creates
 * objects in them. `load` and `unload` only queue a request; `processRequests` later carries it
 * out through `loadNow` or `unloadNow`, and the caller follows it through the state it shares with
 * the queue. The free functions below search active objects in all scenes, and put new ones under
 * a given parent or into the active scene.
 */
#include "engine/core/Scenes.h"

#include "engine/base/Strings.h"
#include "engine/core/Faults.h"
#include "engine/core/World.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/scenefile/Blueprints.h"
#include "engine/scenefile/SceneBuilder.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

// What a request shows once its file is read but its activation is still held back.
constexpr float progressWhenRead = 0.9f;

/// Looks at the children of `holder`, or at everything below them.
Ref<Object> findActive(const Object& holder, std::string_view name, std::string_view rest, bool deep) {
    for (int index = 0; index < holder.childCount(); ++index) {
        const Object& candidate = holder.child(index);
        if (!candidate.isActive()) continue;

        // `find` follows the rest of the path through inactive objects too, so the target's own
        // state is checked afterwards. If it is inactive, the search goes on to the next match.
        Ref<Object> found = candidate.name() == name ? candidate.find(rest) : nullptr;
        if (found && found->isActive()) return found;
        if (deep && (found = findActive(candidate, name, rest, deep))) return found;
    }
    return nullptr;
}

// An inactive object hides its whole branch. Parents come before their children in the result.
void collectTagged(Object& object, std::string_view tag, std::vector<Ref<Object>>& found) {
    if (!object.isActive()) return;
    if (object.tag() == tag) found.emplace_back(object);
    for (int index = 0; index < object.childCount(); ++index)
        collectTagged(object.child(index), tag, found);
}

void askForPagesOf(std::string_view scene, PagesAhead::Arrival arrival) {
    // A missing or broken file is reported by the load that follows.
    if (!Scenes::exists(scene)) return;
    Blueprints::Blueprint blueprint;
    try {
        blueprint = service<Blueprints>().scene(scene);
    } catch (const std::exception&) {
        return;
    }
    pagesAhead().expect(*blueprint, arrival);
}

Object& parentOrActiveScene(Ref<Object> parent) {
    // A dead handle counts as no parent. Below the holder, the new object becomes a root object.
    return parent ? *parent : scenes().active().holder();
}

} // namespace

Wait SceneRequest::operator co_await() const {
    return until([request = *this] { return request.isDone(); });
}

Scenes::Scenes() : keptScene(std::make_unique<Scene>("Kept")) {}

SceneRequest Scenes::load(std::string_view name, LoadMode mode) {
    // With nothing loaded yet there is nothing to replace, so even `Alone` counts as beside.
    const bool replaces = mode == LoadMode::Alone && !loaded.empty();
    askForPagesOf(name, replaces ? PagesAhead::Arrival::InTheirPlace : PagesAhead::Arrival::Beside);
    SceneRequest request;
    request.state->name = name;
    request.state->mode = mode;
    return requests.emplace_back(request);
}

SceneRequest Scenes::unload(Scene& scene) {
    SceneRequest request;
    request.state->name = scene.name();
    // `mode` stays unset, which is how `process` tells an unload from a load.
    request.state->scene = scene;
    return requests.emplace_back(request);
}

Scene& Scenes::loadNow(std::string_view name, LoadMode mode) {
    // Read first: a broken file must leave the old scenes standing.
    const auto blueprint = service<Blueprints>().scene(name);
    // Takes effect at once, unlike `load`: handles to objects of the replaced scenes are dead
    // afterwards. The kept scene is not in `loaded` and so survives.
    if (mode == LoadMode::Alone && !loaded.empty()) {
        pagesAhead().noteScenesReplaced();
        ++replacementCount;
        while (!loaded.empty())
            unloadNow(last());
    }

    // The scene is listed, and active if no other is, before it is filled, so code that runs
    // during the filling can already find it.
    Scene& scene = create(blueprint->name);
    SceneBuilder::fill(scene, blueprint);
    return scene;
}

Scene& Scenes::create(std::string name) {
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
    // The handle tests false when its scene has died as well as when it was never set. A further
    // scene loaded beside the first leaves the first active.
    if (!activeScene) activeScene = scene;
    return scene;
}

// The earliest loaded scene wins when names repeat. The kept scene is not looked at.
Ref<Scene> Scenes::find(std::string_view name) const {
    for (const auto& scene : loaded) {
        if (equalsIgnoringCase(scene->name(), name)) return scene.get();
    }
    return nullptr;
}

bool Scenes::isLoading(std::string_view name) const {
    return std::ranges::any_of(requests, [name](const SceneRequest& request) {
        // Unloads have no mode and do not count; a load whose activation is held back does.
        return request.state->mode && !request.isDone() && equalsIgnoringCase(request.state->name, name);
    });
}

bool Scenes::exists(std::string_view name) {
    return service<Blueprints>().hasScene(name);
}

std::vector<Scene*> Scenes::allWithKept() const {
    std::vector<Scene*> all;
    all.reserve(loaded.size() + 1);
    for (const auto& scene : loaded)
        all.push_back(scene.get());
    // Comes last, so that lookups by path prefer an object of a loaded scene.
    all.push_back(keptScene.get());
    return all;
}

void Scenes::processRequests() {
    // What the hooks ask for on the way waits for the next frame.
    for (const SceneRequest& request : std::vector(requests)) {
        try {
            process(*request.state);
        } catch (const std::exception& error) {
            reportFault(request.state->name, error.what());
            // A failed request is finished too: it is not tried again, and a routine that waits
            // for it goes on.
            request.state->done = true;
        }
    }
    // The loop worked on copies, but these share their state with the queued requests, so `done`
    // shows here.
    std::erase_if(requests, [](const SceneRequest& request) { return request.isDone(); });
}

void Scenes::process(SceneRequest::State& request) {
    if (!request.mode) {
        // The scene may have died since the request was made. That request, or one for the kept
        // scene, does nothing and still ends as done.
        if (request.scene && request.scene != keptScene.get()) unloadNow(*request.scene);
    } else if (request.activationAllowed) {
        request.scene = loadNow(request.name, *request.mode);
    } else {
        // Only reads the blueprint, so a broken file is reported now. The request is not done and
        // stays queued, to be processed again until activation is allowed.
        service<Blueprints>().scene(request.name);
        request.progress = progressWhenRead;
        return;
    }
    request.progress = 1;
    request.done = true;
}

void Scenes::unloadNow(Scene& scene) {
    // The last hooks run while the scene is still listed. The entry is looked up only afterwards,
    // as a hook may change the list and make an earlier iterator invalid.
    scene.retire();
    const auto entry = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    // Taken out of the list before it dies, so that nothing run by the destructors meets a
    // half-destroyed scene there.
    std::unique_ptr<Scene> dying = std::move(*entry);
    loaded.erase(entry);
    dying.reset();

    // Must follow the `reset`: the handle to the active scene tests false only once that scene is
    // destroyed.
    if (!activeScene && !loaded.empty()) activeScene = last();
    world().noteTreeChange();
}

void Scenes::retireAll() {
    while (!loaded.empty())
        unloadNow(last());
    // Runs the kept scene's last hooks after those of the loaded scenes, but does not destroy it.
    keptScene->retire();
}

Ref<Object> findObject(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    // For "/Menu/Title" the first name is "Menu" and the rest "Title"; without a slash the whole
    // path is the first name.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    const std::vector<Scene*> all = scenes().allWithKept();
    // The first pass tries the root objects of all scenes, the second everything below as well. A
    // root object in a later scene thus wins over a nested one in an earlier scene.
    for (const bool deep : {false, true}) {
        for (const Scene* scene : all) {
            if (const Ref<Object> found = findActive(scene->holder(), path.substr(0, slash), rest, deep)) return found;
        }
    }
    return nullptr;
}

Object& getObject(std::string_view path) {
    const Ref<Object> found = findObject(path);
    if (!found) throw std::runtime_error(fmt::format("there is no active object \"{}\"", path));
    return *found;
}

std::vector<Ref<Object>> findTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (const Scene* scene : scenes().allWithKept())
        collectTagged(scene->holder(), tag, found);
    return found;
}

Object& createObject(std::string name) {
    return scenes().active().createRoot(std::move(name));
}

Object& instantiate(std::string_view address, Ref<Object> parent) {
    return SceneBuilder::copy(service<Blueprints>().objectTemplate(address), parentOrActiveScene(parent));
}

Object& instantiate(const Object& original, Ref<Object> parent) {
    return SceneBuilder::copy(original, parentOrActiveScene(parent));
}

bool templateExists(std::string_view address) {
    return service<Blueprints>().hasTemplate(address);
}

} // namespace engine
