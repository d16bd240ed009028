#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Component;
struct FieldValue;
struct XmlElement;

/// A field, setter or method that data files can name. `target` is the record that it belongs to; for a component,
/// the address of its `Component` part.
class Member {
public:
    virtual ~Member() = default;

    virtual void set(void* target, const FieldValue& value) const = 0;
    /// For animation: a number, bool, Vec2 or Color from its channels. False for any other kind of field.
    virtual bool setNumbers(void* /*target*/, std::span<const float> /*numbers*/) const { return false; }
    /// For a record or a list of records. False for any other kind of field.
    virtual bool readRecord(void* /*target*/, const XmlElement& /*element*/, Component& /*owner*/) const {
        return false;
    }
};

/// What a class shows of itself to data files.
class Members {
public:
    const Member* findField(std::string_view name) const { return findIn(fields, name); }
    const Member* findMethod(std::string_view name) const { return findIn(methods, name); }

    /// These take the member over.
    void addField(std::string_view name, const Member* field) { addTo(fields, name, field); }
    void addMethod(std::string_view name, const Member* method) { addTo(methods, name, method); }

    /// Sets the fields that the element's attributes and children name. Throws a FileError for the first that fails.
    void read(void* target, const XmlElement& element, Component& owner) const;
    void readChild(void* target, const XmlElement& child, Component& owner) const;

private:
    using Table = std::map<std::string, std::unique_ptr<const Member>, std::less<>>;

    static const Member* findIn(const Table& table, std::string_view name);
    static void addTo(Table& table, std::string_view name, const Member* member);

    Table fields;
    Table methods;
};

/// A class of components, known by name. `ENGINE_COMPONENT` registers one.
class ComponentType : public Members {
public:
    struct Recipe {
        std::string_view name;
        const std::type_info& type;
        /// Null for an abstract class.
        Component* (*create)();
        bool (*isTypeOf)(const Component&);
        void (*describe)(Members&);
    };

    static bool add(const Recipe& recipe) noexcept;
    static const ComponentType* find(std::string_view name);
    static const ComponentType* find(const std::type_info& type);

    std::string_view name() const { return recipe.name; }
    bool isAbstract() const { return recipe.create == nullptr; }
    std::unique_ptr<Component> create() const;
    /// True for derived classes too.
    bool isTypeOf(const Component& component) const { return recipe.isTypeOf(component); }

    /// These throw for an unknown name and for a text that does not suit.
    void set(Component& component, std::string_view field, std::string_view text) const;
    void call(Component& component, std::string_view method, std::string_view argument) const;

private:
    explicit ComponentType(const Recipe& recipe) : recipe(recipe) {}

    Recipe recipe;
};

} // namespace engine
