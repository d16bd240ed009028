#pragma once

#include "engine/base/EnumNames.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <optional>

namespace engine {

class EventBase;

/// The text of one attribute, on its way into a field of `component`. Overloads of `readField` make values of it,
/// and throw when they cannot; a new kind of field needs only another overload, beside its type.
struct FieldValue {
    std::string_view text;
    Component& component;

    FieldValue with(std::string_view otherText) const { return {otherText, component}; }
    [[noreturn]] void failAs(std::string_view expected) const;
};

/// The address of a template, which is known to exist once a scene file has set it.
struct TemplateRef {
    std::string address;

    explicit operator bool() const { return !address.empty(); }
    Object& instantiate(Ref<Object> parent = nullptr) const;
};

/// The pieces between blanks and commas.
std::vector<std::string_view> splitWords(std::string_view text);
/// Throws unless all of those pieces are numbers.
std::vector<float> parseNumbers(std::string_view text);
/// "x y", or one number for both.
Vec2 parseVec2(std::string_view text);
/// "left top right bottom", "horizontal vertical", or one number for all.
Insets parseInsets(std::string_view text);

/// Follows a path of a scene file from `start`, then from each of its parents in turn. "/Name" also looks through
/// the other scenes.
Ref<Object> findNearby(const Object& start, std::string_view path);

void readField(const FieldValue& value, std::string& field);
void readField(const FieldValue& value, std::string_view& field);
void readField(const FieldValue& value, bool& field);
void readField(const FieldValue& value, int& field);
void readField(const FieldValue& value, std::int64_t& field);
void readField(const FieldValue& value, float& field);
void readField(const FieldValue& value, double& field);
void readField(const FieldValue& value, Vec2& field);
void readField(const FieldValue& value, Insets& field);
void readField(const FieldValue& value, Color& field);
void readField(const FieldValue& value, TemplateRef& field);
void readField(const FieldValue& value, Ref<Object>& field);
void readField(const FieldValue& value, EventBase& field);

namespace detail {

[[noreturn]] void failForComponent(const FieldValue& value, const std::type_info& type);
int readEnumerator(const FieldValue& value, const EnumMembers& members);
/// The entries between commas. "Path/*" stands for each child of that object.
std::vector<std::string> listEntries(const FieldValue& value);

} // namespace detail

/// By name, whatever the case, dashes and underscores: "top-left" is `TopLeft`.
template <class Enum>
    requires std::is_enum_v<Enum>
void readField(const FieldValue& value, Enum& field) {
    field = static_cast<Enum>(detail::readEnumerator(value, detail::enumMembers<Enum>()));
}

template <class T>
void readField(const FieldValue& value, Ref<T>& field) {
    if (value.text == "^") {
        field = value.component.object().findInParents<T>();
        return;
    }
    Ref<Object> holder;
    readField(value, holder);
    field = holder ? holder->find<T>() : nullptr;
    if (holder && !field) detail::failForComponent(value, typeid(T));
}

template <class T>
void readField(const FieldValue& value, std::optional<T>& field) {
    readField(value, field.emplace());
}

template <class T>
void readField(const FieldValue& value, std::vector<T>& field) {
    field.clear();
    if constexpr (std::is_arithmetic_v<T>) {
        for (const std::string_view word : splitWords(value.text))
            readField(value.with(word), field.emplace_back());
    } else {
        for (const std::string& entry : detail::listEntries(value))
            readField(value.with(entry), field.emplace_back());
    }
}

} // namespace engine
