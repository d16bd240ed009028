/*
 * Parses the text of a call and binds it to an event. Type and method are checked when the
 * listener is added, but the receiver is looked up anew each time the event fires, so it may
 * appear or be replaced in between. Without a path the nearest component of the type receives the
 * call; with one, only a component on that very object does.
 */
#include "engine/scenefile/SceneListener.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Event.h"
#include "engine/core/Scenes.h"
#include "engine/scenefile/FieldValue.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

struct Call {
    std::string path;
    std::string type;
    std::string method;
    std::optional<std::string> argument;
};

// Takes the argument off first, so that colons and dots inside it do not count.
// "Menu/Lamp:Light.set(a:b)" gives argument "a:b", then path "Menu/Lamp" up to the last colon,
// then type "Light" and method "set" around the last dot. "set()" has an empty argument, which is
// not the same as none.
Call parseCall(std::string_view text) {
    Call call;
    if (const std::size_t opening = text.find('('); opening != std::string_view::npos && text.ends_with(')')) {
        call.argument = text.substr(opening + 1, text.size() - opening - 2);
        text = text.substr(0, opening);
    }
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        call.path = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    const std::size_t dot = text.rfind('.');
    if (dot != std::string_view::npos) call.type = text.substr(0, dot);
    // Without a dot, npos + 1 wraps round to 0 and the whole text is the method.
    call.method = text.substr(dot + 1);
    return call;
}

Component* findOn(const Object& object, const ComponentType& type) {
    for (const auto& component : object.components()) {
        if (type.isTypeOf(*component)) return component.get();
    }
    return nullptr;
}

Component* findBelow(const Object& object, const ComponentType& type, Inactive inactive) {
    for (const Ref<Component>& component : object.findAllInChildren<Component>(inactive)) {
        if (type.isTypeOf(*component)) return component.get();
    }
    return nullptr;
}

/// Among the parents first, then in the caller's scene, then in the others.
Component* findNearest(const Object& caller, const ComponentType& type) {
    for (Ref<Object> holder = caller.find("."); holder; holder = holder->parent()) {
        if (Component* found = findOn(*holder, type)) return found;
    }
    std::vector<Scene*> searched = scenes().allWithKept();
    searched.insert(searched.begin(), &caller.scene());
    // Activity is the outer loop, so an active component in another scene comes before an inactive
    // one in the caller's scene.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const Scene* scene : searched) {
            if (Component* found = findBelow(scene->holder(), type, inactive)) return found;
        }
    }
    return nullptr;
}

Object& targetOf(const Call& call, const Object& caller) {
    const Ref<Object> target = findNearby(caller, call.path);
    if (!target) throw std::runtime_error(fmt::format("there is no object \"{}\"", call.path));
    return *target;
}

Component& receiverOf(const Call& call, const ComponentType& type, const Object& caller) {
    Component* receiver = call.path.empty() ? findNearest(caller, type) : findOn(targetOf(call, caller), type);
    if (!receiver) throw std::runtime_error(fmt::format("there is no {} to call {} on", call.type, call.method));
    return *receiver;
}

} // namespace

void addSceneListener(EventBase& event, Component& owner, std::string_view text) {
    const Call call = parseCall(text);
    // Called only for its exception, so that a wrong path shows up at once. A path from "/" can
    // lead into another scene and is left until the event fires.
    if (!call.path.starts_with('/')) targetOf(call, owner.object());

    // These two need no bound method, but only without a type: "Panel.show" is looked up like any
    // other method.
    if (call.type.empty() && (call.method == "show" || call.method == "hide")) {
        event.addFixed(owner, [call, &owner](std::string_view) {
            targetOf(call, owner.object()).setActive(call.method == "show");
        });
        return;
    }

    const ComponentType* type = ComponentType::find(call.type);
    if (!type || !type->findMethod(call.method))
        throw std::runtime_error(fmt::format("\"{}\" is no bound method", text));
    // The parsed call is copied, since `text` need not outlive this function. The owner is held by
    // reference and must be alive when the event fires.
    event.addFixed(owner, [call, type, &owner](std::string_view eventArgument) {
        // An argument written in the file, even an empty one, replaces the one that the event
        // passes.
        type->call(receiverOf(call, *type, owner.object()), call.method,
                   call.argument ? *call.argument : eventArgument);
    });
}

} // namespace engine
