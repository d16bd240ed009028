/*
 * Keeps the table of component classes that data files can name, and turns text into field values
 * and method calls on them. add() fills the table once per class; later lookups go by name or by
 * exact C++ class. Whole elements go through read(), which takes attributes as plain values and
 * child elements as records, while set() and call() handle one text each.
 */
#include "engine/core/ComponentType.h"

#include "engine/scenefile/FieldValue.h"
#include "engine/scenefile/XmlFile.h"

#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    // The keys are views of the recipes' names, so that text has to live as long as the registry.
    std::map<std::string_view, std::unique_ptr<ComponentType>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byClass;
};

Registry& registry() {
    static Registry types;
    return types;
}

} // namespace

const Member* Members::findIn(const Table& table, std::string_view name) {
    const auto entry = table.find(name);
    return entry == table.end() ? nullptr : entry->second.get();
}

// If the name is taken, the new member replaces the old one, which is deleted.
void Members::addTo(Table& table, std::string_view name, const Member* member) {
    table[std::string(name)].reset(member);
}

void Members::read(void* target, const XmlElement& element, Component& owner) const {
    for (const XmlAttribute& attribute : element.attributes) {
        const Member* field = findField(attribute.name);
        if (!field) element.line.fail(fmt::format("<{}> has no field \"{}\"", element.tag, attribute.name));
        // Whatever set() throws is reported with the element's place in the file. Fields set
        // before it keep their new values.
        try {
            field->set(target, {attribute.value, owner});
        } catch (const std::exception& error) {
            element.line.fail(error.what());
        }
    }
    for (const XmlElement& child : element.children)
        readChild(target, child, owner);
}

void Members::readChild(void* target, const XmlElement& child, Component& owner) const {
    const Member* field = findField(child.tag);
    // A plain field named by a child element also fails here, since its readRecord() returns
    // false.
    if (!field || !field->readRecord(target, child, owner)) {
        child.line.fail(fmt::format("there is no record or list of records \"{}\" here", child.tag));
    }
}

// Being noexcept, it ends the program on an exception from describe(), as it does on a duplicate
// name.
bool ComponentType::add(const Recipe& recipe) noexcept {
    auto& type = registry().byName[recipe.name];
    if (type) {
        fmt::print(stderr, "Two components are registered as {}.\n", recipe.name);
        std::abort();
    }
    type.reset(new ComponentType(recipe));
    recipe.describe(*type);
    registry().byClass[recipe.type] = type.get();
    return true;
}

const ComponentType* ComponentType::find(std::string_view name) {
    const auto entry = registry().byName.find(name);
    return entry == registry().byName.end() ? nullptr : entry->second.get();
}

// An unregistered class gives null even if its base is registered.
const ComponentType* ComponentType::find(const std::type_info& type) {
    const auto entry = registry().byClass.find(type);
    return entry == registry().byClass.end() ? nullptr : entry->second;
}

// Not for an abstract type, whose recipe.create is null.
std::unique_ptr<Component> ComponentType::create() const {
    return std::unique_ptr<Component>(recipe.create());
}

void ComponentType::set(Component& component, std::string_view field, std::string_view text) const {
    const Member* member = findField(field);
    if (!member) throw std::runtime_error(fmt::format("{} has no field \"{}\"", name(), field));
    member->set(&component, {text, component});
}

void ComponentType::call(Component& component, std::string_view method, std::string_view argument) const {
    const Member* member = findMethod(method);
    if (!member) throw std::runtime_error(fmt::format("{} has no bound method \"{}\"", name(), method));
    member->set(&component, {argument, component});
}

} // namespace engine
