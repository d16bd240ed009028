#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;
struct ObjectBlueprint;

enum class Inactive { Skip, Include };
/// What stays as it is when an object gets another parent.
enum class Keep { LocalPlace, WorldPlace };

/// A named node of a scene: a rectangle placed in its parent's, with components that give it looks and behaviour.
///
/// Lookups come in pairs: `find...` gives an empty handle when there is nothing, while `child` and `get` throw an
/// error that names the path. A path is names joined by "/", where ".." is the parent; it reaches inactive objects.
class Object : public Mortal {
public:
    ~Object();

    const std::string& name() const { return ownName; }
    void setName(std::string name) { ownName = std::move(name); }
    const std::string& tag() const { return ownTag; }
    void setTag(std::string tag) { ownTag = std::move(tag); }
    /// The names from the scene's root object down to this one.
    std::string path() const;
    Scene& scene() const;

    /// The object's own flag, whatever its parents' are.
    bool isActiveSelf() const { return activeSelf; }
    /// It and all of its parents are active.
    bool isActive() const { return activeInTree; }
    void setActive(bool active);

    /// The object lives on to the end of the frame.
    void destroy();
    void destroyAfter(double seconds);
    void destroyChildren();
    bool isDoomed() const { return doomed; }
    /// Makes it a root object that no scene load replaces.
    void keepAcrossScenes();

    // The tree

    /// Empty for a root object.
    Ref<Object> parent() const;
    /// With no parent it becomes a root object of its scene. It comes last among its new siblings.
    void setParent(Ref<Object> parent, Keep keep = Keep::LocalPlace);
    Object& root();
    bool isWithin(const Object& ancestor) const;
    /// The world's `treeVersion` as it was after the last change on this object or anywhere below it: what depends
    /// on one part of the tree alone need not be worked out again for changes elsewhere.
    std::uint64_t lastChangeWithin() const { return changedAt; }
    Object& createChild(std::string name);

    int childCount() const { return static_cast<int>(ownChildren.size()); }
    Object& child(int index) const;
    Object& child(std::string_view path) const;
    Ref<Object> find(std::string_view path) const;
    /// A copy of the list, so the tree may change during a loop over it.
    std::vector<Ref<Object>> children() const;

    /// Later siblings are drawn over earlier ones.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFront();
    void moveToBack() { setSiblingIndex(0); }

    // Components. `T` may be a base class or an interface; an empty path means this object.

    template <class T>
    T& add() {
        return static_cast<T&>(attach(std::make_unique<T>()));
    }
    template <class T>
    T& getOrAdd();
    template <class T>
    T& get(std::string_view path = {}) const;
    template <class T>
    Ref<T> find(std::string_view path = {}) const;
    /// This object first, then upwards.
    template <class T>
    Ref<T> findInParents() const;
    /// This object first, then depth first.
    template <class T>
    Ref<T> findInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> findAllInChildren(Inactive inactive = Inactive::Skip) const;
    std::span<const std::unique_ptr<Component>> components() const { return ownComponents; }
    Component& attach(std::unique_ptr<Component> component);

    /// Calls the bound method of that name on every component that has one, and tells whether any had.
    bool send(std::string_view method, std::string_view argument = {});
    bool sendUp(std::string_view method, std::string_view argument = {});
    bool sendDown(std::string_view method, std::string_view argument = {});

    // Place. Anchors are fractions of the parent's rectangle and the pivot is one of the object's own, both from
    // the bottom left. The pivot is the origin of the object's own space.

    Vec2 anchorMin() const { return place.anchorMin; }
    Vec2 anchorMax() const { return place.anchorMax; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return place.pivot; }
    void setPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 position() const { return place.position; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, place.position.y}); }
    void setY(float y) { setPosition({place.position.x, y}); }
    /// From the parent's pivot to the pivot.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position);
    Vec2 worldPosition() const { return toWorld().origin; }
    void setWorldPosition(Vec2 position);

    Vec2 size() const { return actualSize; }
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, actualSize.y}); }
    void setHeight(float height) { setSize({actualSize.x, height}); }
    /// How much larger it is than the span of its anchors: the size itself where they coincide.
    Vec2 extraSize() const { return place.extraSize; }
    void setExtraSize(Vec2 size);
    /// Keeps these distances from the anchors, along each axis on which they are apart.
    void setInsets(Insets insets);

    Vec2 scale() const { return place.scale; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(Vec2{scale}); }
    Vec2 worldScale() const;
    /// Shrinks it towards its middle for the eye alone, as a pressed button: `scale` knows nothing of it.
    void setSquash(float factor);
    /// Degrees, anticlockwise.
    float rotation() const { return place.rotation; }
    void setRotation(float degrees);
    float worldRotation() const;

    /// In the object's own space.
    Rect rect() const { return {-place.pivot * actualSize, (1.0f - place.pivot) * actualSize}; }
    Rect worldRect() const { return toWorld().bounds(rect()); }
    const Affine& toWorld() const;
    Vec2 fromWorld(Vec2 point) const { return toWorld().inverse().point(point); }

private:
    friend class Component;
    friend class Scene;
    friend class SceneBuilder;
    friend class World;

    struct Place {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 position{0};
        Vec2 extraSize{0};
        Vec2 scale{1};
        float rotation = 0;
        float squash = 1;
    };

    explicit Object(std::string name);

    /// The child is not active until `refreshActive`.
    Object& adoptNew(std::string name);
    std::unique_ptr<Object> release();
    void refreshActive();
    void collectActivityChanges(std::vector<Component*>& changed);
    void collectComponents(std::vector<Component*>& found, Inactive inactive) const;
    void notifyChildrenChanged();
    void retireComponents();
    template <class T, class Source>
    static Ref<T> cast(Source& component);
    [[noreturn]] void throwMissing(const std::type_info& componentType) const;

    Vec2 anchorSpan() const;
    Vec2 anchorPoint() const;
    void refreshSize();
    void callLiveComponents(void (*hook)(Component&));
    void invalidateWorld();

    std::string ownName;
    std::string ownTag;
    /// Root objects hang below a nameless holder, which alone knows the scene.
    Object* above = nullptr;
    Scene* heldScene = nullptr;
    std::vector<std::unique_ptr<Object>> ownChildren;
    std::vector<std::unique_ptr<Component>> ownComponents;
    std::shared_ptr<const ObjectBlueprint> blueprint;

    Place place;
    Vec2 actualSize{0};
    mutable Affine world;
    mutable bool worldIsStale = true;

    bool activeSelf = true;
    bool activeInTree = false;
    bool doomed = false;
    std::uint64_t changedAt = 0;
};

template <class T, class Source>
Ref<T> Object::cast(Source& component) {
    auto* match = dynamic_cast<T*>(&component);
    return match ? Ref<T>(match, component.life()) : nullptr;
}

template <class T>
T& Object::getOrAdd() {
    const Ref<T> present = find<T>();
    return present ? *present : add<T>();
}

template <class T>
T& Object::get(std::string_view path) const {
    const Object& holder = child(path);
    const Ref<T> found = holder.find<T>();
    if (!found) holder.throwMissing(typeid(T));
    return *found;
}

template <class T>
Ref<T> Object::find(std::string_view path) const {
    const Object* holder = path.empty() ? this : find(path).get();
    if (!holder) return nullptr;

    for (const auto& component : holder->ownComponents) {
        if (const Ref<T> match = cast<T>(*component)) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> Object::findInParents() const {
    for (const Object* holder = this; holder; holder = holder->above) {
        if (const Ref<T> match = holder->find<T>()) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> Object::findInChildren(Inactive inactive) const {
    if (const Ref<T> match = find<T>()) return match;

    for (const auto& next : ownChildren) {
        if (inactive == Inactive::Skip && !next->activeSelf) continue;
        if (const Ref<T> match = next->template findInChildren<T>(inactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::findAllInChildren(Inactive inactive) const {
    std::vector<Component*> candidates;
    collectComponents(candidates, inactive);

    std::vector<Ref<T>> matches;
    for (Component* component : candidates) {
        if (const Ref<T> match = cast<T>(*component)) matches.push_back(match);
    }
    return matches;
}

} // namespace engine
