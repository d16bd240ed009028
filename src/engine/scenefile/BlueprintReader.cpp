/*
 * Builds a tree of object blueprints from the XML of a scene or template. readContent sends each
 * element to readElement, which changes the current object or adds a child through readObject.
 * Each template or fragment gets a reader of its own, linked to the one that uses it, so that a
 * template that contains itself is noticed. A template is read first, then the content of the
 * element that uses it, then that element's attributes, so the user can override what the template
 * set.
 */
#include "engine/scenefile/BlueprintReader.h"

#include "engine/base/Strings.h"
#include "engine/core/ComponentType.h"
#include "engine/scenefile/Blueprints.h"
#include "engine/scenefile/ObjectAttributes.h"
#include "engine/scenefile/StyleSheet.h"
#include "engine/scenefile/Variables.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace engine {
namespace {

using Attributes = std::vector<XmlAttribute>;
using Children = std::vector<std::shared_ptr<ObjectBlueprint>>;

Attributes styled(const XmlElement& element) {
    return service<StyleSheet>().styled(element);
}

// Removes what it returns, so that the attributes left at the end are those meant for the object
// and its components.
std::optional<std::string> take(Attributes& attributes, std::string_view name) {
    const auto match = std::ranges::find(attributes, name, &XmlAttribute::name);
    if (match == attributes.end()) return std::nullopt;

    std::string value = std::move(match->value);
    attributes.erase(match);
    return value;
}

// An object holds one component of a type at most, so naming it again continues the present one.
// The reference points into a vector and is good only until another component is added.
ComponentBlueprint& findOrAddComponent(ObjectBlueprint& object, std::string_view typeName, const SourceLine& line) {
    const ComponentType* type = ComponentType::find(typeName);
    if (!type || type->isAbstract()) line.fail(fmt::format("there is no component or template \"{}\"", typeName));

    const auto present = std::ranges::find(object.components, type, &ComponentBlueprint::type);
    return present != object.components.end() ? *present : object.components.emplace_back(ComponentBlueprint{type});
}

/// The component that the element is named after has the first claim.
ComponentBlueprint& ownerOfField(ObjectBlueprint& object, std::string_view field, const XmlElement& element) {
    ComponentBlueprint* owner = nullptr;
    for (ComponentBlueprint& component : object.components) {
        // Without a component named like the element, the earliest one with the field wins. That
        // is also the case for records, whose tag is the field's name.
        if (component.type->findField(field) && (!owner || component.type->name() == element.tag)) owner = &component;
    }
    if (!owner) element.line.fail(fmt::format("nothing on \"{}\" has a field \"{}\"", object.name, field));
    return *owner;
}

void setField(ComponentBlueprint& component, XmlAttribute attribute) {
    // This switch belongs to the blueprint, so it works without the component binding a field of
    // that name.
    if (attribute.name == "enabled") {
        component.enabled = attribute.value != "false";
        return;
    }
    if (!component.type->findField(attribute.name)) {
        attribute.line.fail(fmt::format("{} has no field \"{}\"", component.type->name(), attribute.name));
    }
    overlay(component.fields, std::move(attribute));
}

// The order of the tests decides what a name means. "TillController.countSeconds" is split at the
// dot, which adds a TillController if the object has none. A plain "countSeconds" needs a
// component that is already there and has that field.
void applyAttributes(ObjectBlueprint& object, Attributes attributes, const XmlElement& element) {
    for (XmlAttribute& attribute : attributes) {
        if (attribute.name == "name") {
            object.name = attribute.value;
        } else if (isObjectAttribute(attribute.name)) {
            overlay(object.attributes, std::move(attribute));
        } else if (const std::size_t dot = attribute.name.find('.'); dot != std::string::npos) {
            ComponentBlueprint& component = findOrAddComponent(object, attribute.name.substr(0, dot), element.line);
            setField(component, {attribute.name.substr(dot + 1), attribute.value, attribute.line});
        } else {
            ComponentBlueprint& component = ownerOfField(object, attribute.name, element);
            setField(component, std::move(attribute));
        }
    }
}

void readComponent(const XmlElement& element, ObjectBlueprint& object) {
    ComponentBlueprint& component = findOrAddComponent(object, element.tag, element.line);
    for (XmlAttribute& attribute : styled(element))
        setField(component, std::move(attribute));
    // The children are kept as they stand. Their tags are not checked against the component's
    // fields here.
    std::ranges::copy(element.children, std::back_inserter(component.records));
}

Children::iterator findChild(ObjectBlueprint& parent, std::string_view name, const SourceLine& line) {
    const auto child = std::ranges::find(parent.children, name, &ObjectBlueprint::name);
    if (child == parent.children.end()) line.fail(fmt::format("\"{}\" has no child \"{}\"", parent.name, name));
    return child;
}

/// The object at the element's path, as its parent and its place among the children.
std::pair<ObjectBlueprint*, Children::iterator> follow(ObjectBlueprint& start, const XmlElement& element) {
    ObjectBlueprint* parent = nullptr;
    Children::iterator child;
    for (const std::string_view name : split(element.require("path"), '/')) {
        parent = parent ? child->get() : &start;
        child = findChild(*parent, name, element.line);
    }
    return {parent, child};
}

void remove(const XmlElement& element, ObjectBlueprint& from) {
    // With a component attribute, the object itself loses that component and no path is read.
    if (const auto type = element.find("component")) {
        const auto isNamed = [&](const ComponentBlueprint& component) { return component.type->name() == *type; };
        if (std::erase_if(from.components, isNamed) == 0) element.line.fail(fmt::format("there is no {} here", *type));
        return;
    }
    const auto [parent, child] = follow(from, element);
    parent->children.erase(child);
}

bool isRecord(const XmlElement& element) {
    // The cast is needed because std::islower is undefined for negative char values.
    return element.tag.starts_with('_') || std::islower(static_cast<unsigned char>(element.tag.front())) != 0;
}

} // namespace

std::shared_ptr<ObjectBlueprint> BlueprintReader::readScene(const XmlElement& file) {
    if (file.tag != "Scene") file.line.fail("a scene file starts with <Scene>");

    const auto holder = std::make_shared<ObjectBlueprint>();
    BlueprintReader(file, nullptr).readContent(expandChildren(file, {}), {holder, {holder}});
    // The holder only carries the root objects as its children, so a nameless component at the top
    // level would have landed on it.
    if (!holder->components.empty()) file.line.fail("a component stands outside any object; an object needs a name");
    return holder;
}

std::shared_ptr<ObjectBlueprint> BlueprintReader::readTemplate(const XmlElement& file) {
    Attributes none;
    return BlueprintReader(file, nullptr).readOneObject(none).object;
}

std::vector<XmlElement> BlueprintReader::expandFile(Attributes& attributes) const {
    // Any other root tag is itself the object, so it is wrapped as the only child of a temporary
    // element.
    if (file.tag != "Template" && file.tag != "Fragment") return expandChildren({.children = {file}}, {});

    Variables variables;
    for (const XmlAttribute& parameter : file.attributes) {
        // The file's own attributes are its parameters and their defaults. With size="10" there
        // and size="20" at the use, the variable is 20 and size is taken out, so it is not looked
        // up as a field later.
        variables[parameter.name] = take(attributes, parameter.name).value_or(parameter.value);
    }
    return expandChildren(file, variables);
}

BlueprintReader::Reading BlueprintReader::readOneObject(Attributes& attributes) {
    const std::vector<XmlElement> elements = expandFile(attributes);
    if (elements.size() != 1) file.line.fail("a template holds exactly one object");

    Reading reading = readObject(elements.front());
    // A template without a slot of its own passes on the one from the template it is built on.
    if (slotParent) {
        const std::size_t count = slotParent->children.size();
        // The slot is stored by the number of children behind it, which stays right while new ones
        // go in. With A, the slot, B and C, one child stands before it and the count is 3, so
        // trailing is 2. The minimum guards the unsigned subtraction, as a Remove after the slot
        // can shrink the list.
        reading.slot = {slotParent, count - std::min(childrenBeforeSlot, count)};
    }
    return reading;
}

BlueprintReader::Reading BlueprintReader::readObject(const XmlElement& element) {
    Attributes attributes = styled(element);
    // Only readElement uses this, for the position. Left in, it would be looked up as a
    // component's field.
    take(attributes, "before");

    Reading reading;
    if (const XmlElement* source = templateFor(element)) {
        if (element.tag == "Use") take(attributes, "template");
        reading = BlueprintReader(*source, this).readOneObject(attributes);
    } else {
        reading.object = reading.slot.parent = std::make_shared<ObjectBlueprint>();
        reading.object->name = element.require("name");
        if (element.tag != "Object") findOrAddComponent(*reading.object, element.tag, element.line);
    }
    readContent(element.children, reading);
    // Attributes come last so that they can reach components which the content has just added, and
    // override the template's values.
    applyAttributes(*reading.object, std::move(attributes), element);
    return reading;
}

void BlueprintReader::readContent(const std::vector<XmlElement>& elements, const Reading& into) {
    for (const XmlElement& element : elements)
        readElement(element, into);
}

void BlueprintReader::readElement(const XmlElement& element, const Reading& into) {
    Children& siblings = into.slot.parent->children;
    // Worked out anew for each element, because the list grows. With 3 children and 2 trailing,
    // the first newcomer goes to index 1 and the next to 4 - 2 = 2, which keeps them in written
    // order.
    const std::size_t place = siblings.size() - std::min(into.slot.trailing, siblings.size());

    if (element.tag == "Include") {
        include(element, into);
    } else if (element.tag == "Edit") {
        edit(element, into);
    } else if (element.tag == "Remove") {
        remove(element, *into.object);
    } else if (element.tag == "Slot") {
        slotParent = into.slot.parent;
        childrenBeforeSlot = place;
    } else if (isRecord(element)) {
        // The component that takes the record must already be on the object, so it has to come
        // before the record.
        ownerOfField(*into.object, element.tag, element).records.push_back(element);
    } else if (!element.find("name") && ComponentType::find(element.tag)) {
        readComponent(element, *into.object);
    } else {
        const auto before = element.find("before");
        const auto position = before ? findChild(*into.slot.parent, *before, element.line)
                                     : siblings.begin() + static_cast<std::ptrdiff_t>(place);
        // readObject fills only the new object and leaves these siblings alone, so the position
        // found above still holds.
        siblings.insert(position, readObject(element).object);
    }
}

void BlueprintReader::include(const XmlElement& element, const Reading& into) {
    Attributes parameters = styled(element);
    take(parameters, "template");

    BlueprintReader reader(openTemplate(element, element.require("template")), this);
    // The fragment's elements go straight into the current object and its slot, and there may be
    // more than one. What expandFile leaves in the parameters matched none, hence the check below.
    reader.readContent(reader.expandFile(parameters), into);
    if (!parameters.empty()) element.line.fail(fmt::format("there is no parameter \"{}\"", parameters.front().name));
    readContent(element.children, into);
}

void BlueprintReader::edit(const XmlElement& element, const Reading& into) {
    const std::shared_ptr<ObjectBlueprint> target = *follow(*into.object, element).second;
    Attributes attributes = styled(element);
    take(attributes, "path");
    // New children go to the end of the target, because a blueprint does not remember a template's
    // slot.
    readContent(element.children, {target, {target}});
    applyAttributes(*target, std::move(attributes), element);
}

// A kit template comes before a component of the same name, and a component before any other
// template. Null means that the element makes a new object, without a template.
const XmlElement* BlueprintReader::templateFor(const XmlElement& element) const {
    if (element.tag == "Use") return &openTemplate(element, element.require("template"));

    auto& blueprints = service<Blueprints>();
    const bool isComponent = ComponentType::find(element.tag) != nullptr;
    if (const std::string address = "kit/" + element.tag; blueprints.hasTemplate(address)) {
        // Inside the kit's own Button, <Button> is the component.
        if (isComponent && isReading(blueprints.templateSource(address))) return nullptr;
        return &openTemplate(element, address);
    }
    return !isComponent && blueprints.hasTemplate(element.tag) ? &openTemplate(element, element.tag) : nullptr;
}

const XmlElement& BlueprintReader::openTemplate(const XmlElement& element, std::string_view address) const {
    auto& blueprints = service<Blueprints>();
    if (!blueprints.hasTemplate(address)) element.line.fail(fmt::format("there is no template \"{}\"", address));

    const XmlElement& source = blueprints.templateSource(address);
    if (isReading(source)) element.line.fail(fmt::format("the template \"{}\" contains itself", address));
    return source;
}

// Compares addresses, not content, which relies on Blueprints handing out the same element for a
// file each time. Only the chain of users is followed, so using a template twice side by side is
// allowed.
bool BlueprintReader::isReading(const XmlElement& source) const {
    return &file == &source || (user && user->isReading(source));
}

} // namespace engine
