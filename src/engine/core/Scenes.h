#pragma once

#include "engine/core/Scene.h"

namespace engine {

enum class LoadMode { Alone, Added };

/// A load or unload that was asked for. It is carried out at the start of a later frame; `co_await` waits for that.
class SceneRequest {
public:
    /// A load that is held back stops at 0.9.
    float progress() const { return state->progress; }
    /// Also after a failure, which is reported as a fault.
    bool isDone() const { return state->done; }
    /// The loaded scene; empty until then, and after a failure.
    Ref<Scene> scene() const { return state->scene; }
    /// While false, the scene is read but its objects are not made.
    void allowActivation(bool allowed) const { state->activationAllowed = allowed; }

    Wait operator co_await() const;

private:
    friend class Scenes;

    struct State {
        std::string name;
        /// None for an unload.
        std::optional<LoadMode> mode;
        Ref<Scene> scene;
        float progress = 0;
        bool activationAllowed = true;
        bool done = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The loaded scenes, in load order. One of them is active: new root objects go there.
///
/// A scene is named after its file, wherever that lies below assets/scenes/; the case of letters does not matter.
class Scenes {
public:
    Scenes();

    /// The pages that the scene will draw are asked for with the request (`PagesAhead::expect`).
    SceneRequest load(std::string_view name, LoadMode mode = LoadMode::Alone);
    /// When the active scene goes, the last one in load order becomes active.
    SceneRequest unload(Scene& scene);
    /// For the program's first scene and for tests; never from a hook. Throws when the file is missing or broken.
    Scene& loadNow(std::string_view name, LoadMode mode = LoadMode::Alone);
    /// Adds an empty scene.
    Scene& create(std::string name);

    int count() const { return static_cast<int>(loaded.size()); }
    Scene& at(int index) const { return *loaded.at(static_cast<std::size_t>(index)); }
    Scene& base() const { return at(0); }
    Scene& last() const { return at(count() - 1); }
    Ref<Scene> find(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return static_cast<bool>(find(name)); }
    bool isLoading(std::string_view name) const;
    /// There is a file for it.
    static bool exists(std::string_view name);

    /// The kept scene while no other is loaded.
    Scene& active() const { return activeScene ? *activeScene : *keptScene; }
    void setActive(Scene& scene) { activeScene = scene; }
    /// Holds the objects that are kept across loads. It does not count as loaded.
    Scene& kept() const { return *keptScene; }
    /// The loaded scenes, then the kept one.
    std::vector<Scene*> allWithKept() const;
    /// How many times the loaded scenes have given way to another.
    int replacements() const { return replacementCount; }

private:
    friend class World;

    void processRequests();
    void process(SceneRequest::State& request);
    void unloadNow(Scene& scene);
    void retireAll();

    std::unique_ptr<Scene> keptScene;
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> activeScene;
    std::vector<SceneRequest> requests;
    int replacementCount = 0;
};

Scenes& scenes();

// Lookups across all scenes. They see active objects only.

/// By name, root objects first. With a path, its first name is looked up so and the rest below it.
Ref<Object> findObject(std::string_view path);
/// Throws when there is none.
Object& getObject(std::string_view path);
std::vector<Ref<Object>> findTagged(std::string_view tag);

template <class T>
Ref<T> findComponent(std::string_view path) {
    const Ref<Object> holder = findObject(path);
    return holder ? holder->find<T>() : nullptr;
}

template <class T>
T& getComponent(std::string_view path) {
    return getObject(path).get<T>();
}

/// The first component of that type anywhere.
template <class T>
Ref<T> findAny(Inactive inactive = Inactive::Skip) {
    for (const Scene* scene : scenes().allWithKept()) {
        if (const Ref<T> match = scene->holder().findInChildren<T>(inactive)) return match;
    }
    return nullptr;
}

/// An empty root object in the active scene.
Object& createObject(std::string name);
/// Makes a copy of the template assets/templates/<address>.xml, named "<its name>(Clone)". A bare file name will do
/// as the address where only one template has it. With no parent, the copy is a root object of the active scene.
Object& instantiate(std::string_view address, Ref<Object> parent = nullptr);
/// Makes another object like `original` as its file describes it; later changes are not copied.
Object& instantiate(const Object& original, Ref<Object> parent);
bool templateExists(std::string_view address);

} // namespace engine
