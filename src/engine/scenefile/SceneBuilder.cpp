/*
 * Turns a tree of blueprints into live objects in two passes. The first makes objects and
 * components, parents before children, and queues the components in `pending`; the second walks
 * that queue and sets fields, so a field can refer to an object that comes later in the file.
 * Activation and the notice to the parent follow only then. A builder serves a single call.
 */
#include "engine/scenefile/SceneBuilder.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/scenefile/ObjectAttributes.h"

#include <fmt/format.h>

namespace engine {

void SceneBuilder::fill(Scene& scene, const Blueprint& blueprint) {
    Object& holder = scene.holder();
    holder.setActive(false);

    SceneBuilder builder;
    // Only the children of the root blueprint become objects; the scene's holder takes its place.
    for (const auto& root : blueprint->children)
        builder.build(root, holder);
    builder.setFields();

    holder.setActive(true);
    holder.notifyChildrenChanged();
}

Object& SceneBuilder::copy(const Blueprint& blueprint, Object& parent) {
    SceneBuilder builder;
    Object& object = builder.build(blueprint, parent);
    builder.setFields();

    // The suffix comes after the fields are set, so until then the object bears the name its file
    // gives it.
    object.setName(blueprint->name + "(Clone)");
    object.refreshActive();
    parent.notifyChildrenChanged();
    return object;
}

Object& SceneBuilder::copy(const Object& original, Object& parent) {
    if (!original.blueprint) throw std::logic_error(fmt::format("\"{}\" does not come from a file", original.path()));
    // The copy starts from the blueprint, so changes made to the original since it was built are
    // not carried over.
    return copy(original.blueprint, parent);
}

Object& SceneBuilder::build(const Blueprint& blueprint, Object& parent) {
    Object& object = parent.adoptNew(blueprint->name);
    object.blueprint = blueprint;
    applyObjectAttributes(object, blueprint->attributes);

    for (const ComponentBlueprint& described : blueprint->components) {
        std::unique_ptr<Component> component = described.type->create();
        component->switchedOn = described.enabled;
        // Points into the blueprint's own list, which must stay alive and unchanged until
        // `setFields` is done.
        pending.push_back({&object.attach(std::move(component)), &described});
    }
    for (const auto& child : blueprint->children)
        build(child, object);
    return object;
}

void SceneBuilder::setFields() const {
    for (const auto& [component, described] : pending) {
        for (const XmlAttribute& field : described->fields) {
            // Caught per field, so one bad value does not keep the others from being set.
            try {
                described->type->set(*component, field.name, field.value);
            } catch (const std::exception& error) {
                reportFault(field.line.text(), fmt::format("{}: {}", field.name, error.what()));
            }
        }
        for (const XmlElement& record : described->records) {
            guarded(*component, [&] { described->type->readChild(component, record, *component); });
        }
    }
}

} // namespace engine
