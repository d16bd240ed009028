/*
 * Manages a tree of objects: who owns whom, which parts are active, and how messages and change
 * notices travel through it. A parent owns its children, and `above` points back to it; at the top
 * of a scene stands a holder object, which parent() hides. Changes to the tree are finished first
 * and the components' hooks are called afterwards, from copied lists, because hooks may change the
 * tree again. destroy() only marks an object and queues it with the world.
 */
#include "engine/core/Object.h"

#include "engine/base/Clock.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

bool sendTo(const std::vector<Component*>& receivers, std::string_view methodName, std::string_view argument) {
    bool received = false;
    for (Component* receiver : receivers) {
        const ComponentType* type = receiver->componentType();
        if (!type || !type->findMethod(methodName)) continue;

        // Set before the call, so a method that throws still counts as having received the
        // message.
        received = true;
        guarded(*receiver, [&] { type->call(*receiver, methodName, argument); });
    }
    return received;
}

// A copy to loop over while hooks run, since a hook may attach components and so move the object's
// own list.
std::vector<Component*> componentsOf(const Object& object) {
    std::vector<Component*> list;
    for (const auto& component : object.components())
        list.push_back(component.get());
    return list;
}

} // namespace

Object::Object(std::string name) : ownName(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const {
    return parent() ? above->path() + "/" + ownName : ownName;
}

// Climbs to the holder, so the object has to be in a scene's tree.
Scene& Object::scene() const {
    return heldScene ? *heldScene : above->scene();
}

void Object::setActive(bool active) {
    if (activeSelf == active) return;

    activeSelf = active;
    refreshActive();
    if (above) above->notifyChildrenChanged();
}

void Object::refreshActive() {
    std::vector<Component*> changed;
    // The whole subtree gets its new state before the first hook runs, and the hooks then go by
    // hook order across all its objects, not object by object.
    collectActivityChanges(changed);
    Component::sortByHookOrder(changed);
    for (Component* component : changed)
        component->syncWithFlags();
}

void Object::collectActivityChanges(std::vector<Component*>& changed) {
    const bool active = activeSelf && (!above || above->activeInTree);
    // If this object's state stays the same, so does that of everything below it. A child that is
    // itself switched off is skipped this way when its parent goes inactive.
    if (active == activeInTree) return;

    activeInTree = active;
    for (const auto& component : ownComponents)
        changed.push_back(component.get());
    for (const auto& next : ownChildren)
        next->collectActivityChanges(changed);
}

void Object::destroy() {
    // A second call does nothing, so an object is queued once.
    if (std::exchange(doomed, true)) return;

    engine::world().doomedObjects.emplace_back(this);
    if (above) above->notifyChildrenChanged();
}

void Object::destroyAfter(double seconds) {
    engine::world().timedDestructions.push_back({this, clock().time() + seconds});
}

void Object::destroyChildren() {
    // children() returns a copy, as destroy() runs hooks of this object that may change the list.
    for (const Ref<Object>& next : children())
        next->destroy();
}

void Object::retireComponents() {
    // Again and again, since a last hook may still add components below this object.
    while (true) {
        std::vector<Component*> remaining;
        collectComponents(remaining, Inactive::Include);
        // The loop can end only because retire() is expected to set this flag.
        std::erase_if(remaining, [](const Component* component) { return component->engineState.retired; });
        if (remaining.empty()) return;

        for (Component* component : remaining)
            component->retire();
    }
}

void Object::keepAcrossScenes() {
    // Moves the object to the top level of the kept scene, away from any parent it had.
    setParent(scenes().kept().holder(), Keep::WorldPlace);
}

Ref<Object> Object::parent() const {
    return above && !above->heldScene ? above : nullptr;
}

// A null parent means the top level of the object's present scene.
void Object::setParent(Ref<Object> parent, Keep keep) {
    Object& next = parent ? *parent : scene().holder();
    if (&next == above) return;
    // Also catches the object itself as the new parent. Without this the subtree would own itself
    // and be cut off from its scene.
    if (next.isWithin(*this)) throw std::logic_error(fmt::format("\"{}\" cannot go below itself", path()));

    // Read before the move, since world values depend on the parent.
    const Vec2 oldPosition = worldPosition();
    const Vec2 oldScale = worldScale();
    const float oldRotation = worldRotation();
    const Vec2 oldSize = actualSize;
    Object& previous = *above;

    // release() looks in the old parent's list, so `above` may change only after it.
    next.ownChildren.push_back(release());
    above = &next;
    invalidateWorld();
    refreshSize();
    if (keep == Keep::WorldPlace) {
        const Vec2 outerScale = next.worldScale();
        // With a world scale of 2 below a parent of scale 4, the local scale becomes 0.5. A parent
        // scaled to zero allows no such division, and the local scale is left alone.
        if (outerScale.x != 0 && outerScale.y != 0) setScale(oldScale / outerScale);
        setRotation(oldRotation - next.worldRotation());
        setSize(oldSize);
        setWorldPosition(oldPosition);
    }

    // Comes after the placing, so that hooks run by a change of activity find the object where it
    // belongs.
    refreshActive();
    previous.notifyChildrenChanged();
    next.notifyChildrenChanged();
    for (Component* component : componentsOf(*this)) {
        if (component->isLive()) guarded(*component, [component] { component->onParentChanged(); });
    }
}

// Takes the object out of its parent's list but leaves `above` as it was. The caller must put the
// result into a list, or the object is deleted.
std::unique_ptr<Object> Object::release() {
    const auto entry = above->ownChildren.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*entry);
    above->ownChildren.erase(entry);
    return self;
}

Object& Object::root() {
    return parent() ? above->root() : *this;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (above && above->isWithin(ancestor));
}

// Only links the object in; createChild() also works out its activity and tells this object's
// components.
Object& Object::adoptNew(std::string name) {
    Object& created = *ownChildren.emplace_back(new Object(std::move(name)));
    created.above = this;
    return created;
}

Object& Object::createChild(std::string name) {
    Object& created = adoptNew(std::move(name));
    created.refreshActive();
    notifyChildrenChanged();
    return created;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", path(), index));
    return *ownChildren[static_cast<std::size_t>(index)];
}

Object& Object::child(std::string_view childPath) const {
    const Ref<Object> found = find(childPath);
    if (!found) throw std::runtime_error(fmt::format("\"{}\" has no child \"{}\"", path(), childPath));
    return *found;
}

// An empty path is the object itself, which ends the recursion. Unlike parent(), ".." does reach
// the scene's holder, so "../x" from a top-level object finds its neighbour x.
Ref<Object> Object::find(std::string_view childPath) const {
    if (childPath.empty()) return const_cast<Object*>(this);

    const std::size_t slash = childPath.find('/');
    const std::string_view first = childPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : childPath.substr(slash + 1);
    if (first == ".") return find(rest);
    if (first == "..") return above ? above->find(rest) : nullptr;

    for (const auto& next : ownChildren) {
        if (next->ownName != first) continue;
        // Names may repeat: for "a/b", if the first child "a" has no "b", the next "a" is tried.
        if (const Ref<Object> found = next->find(rest)) return found;
    }
    return nullptr;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> list;
    list.reserve(ownChildren.size());
    for (const auto& next : ownChildren)
        list.emplace_back(next.get());
    return list;
}

int Object::siblingIndex() const {
    const auto& siblings = above->ownChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    index = std::clamp(index, 0, above->childCount() - 1);
    if (index == siblingIndex()) return;

    // The index counts in the list without this object. Moving A to 2 in A, B, C leaves B, C and
    // then gives B, C, A.
    std::unique_ptr<Object> self = release();
    above->ownChildren.insert(above->ownChildren.begin() + index, std::move(self));
    above->notifyChildrenChanged();
}

void Object::moveToFront() {
    setSiblingIndex(above->childCount() - 1);
}

void Object::notifyChildrenChanged() {
    engine::world().noteTreeChange(*this);
    for (Component* component : componentsOf(*this)) {
        if (component->isLive()) guarded(*component, [component] { component->onChildrenChanged(); });
    }
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& attached = *ownComponents.emplace_back(std::move(component));
    // Holder, type and order have to be set before syncWithFlags(), which may call hooks that use
    // them.
    attached.holder = this;
    attached.registeredType = ComponentType::find(typeid(attached));
    attached.engineState.order = engine::world().hookOrderOf(attached.registeredType);
    attached.syncWithFlags();
    // Also a component that starts switched off, which enlisting does not count.
    engine::world().noteTreeChange(*this);
    return attached;
}

void Object::collectComponents(std::vector<Component*>& found, Inactive inactive) const {
    for (const auto& component : ownComponents)
        found.push_back(component.get());
    for (const auto& next : ownChildren) {
        // Only children are tested, so the object on which the search begins gives its components
        // even when it is switched off.
        if (inactive == Inactive::Include || next->activeSelf) next->collectComponents(found, inactive);
    }
}

void Object::throwMissing(const std::type_info& componentType) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", path(), readableName(componentType)));
}

bool Object::send(std::string_view method, std::string_view argument) {
    return sendTo(componentsOf(*this), method, argument);
}

bool Object::sendUp(std::string_view method, std::string_view argument) {
    const bool received = send(method, argument);
    // The call upwards stands first because || would skip it if `received` came first and were
    // true. Every ancestor below the holder thus gets the message, nearest first.
    return (parent() && above->sendUp(method, argument)) || received;
}

bool Object::sendDown(std::string_view method, std::string_view argument) {
    std::vector<Component*> receivers;
    // The list is complete before the first call, so components added by a receiver do not get
    // this message.
    collectComponents(receivers, Inactive::Skip);
    return sendTo(receivers, method, argument);
}

} // namespace engine
