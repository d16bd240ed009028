/*
 * Turns the text of scene file attributes into typed values, with a readField overload for each
 * type. Text that does not fit ends in failAs, which throws an error that quotes it and says what
 * was expected. Numbers, vectors and insets share the word splitter, while object paths are
 * resolved from the component that owns the field.
 */
#include "engine/scenefile/FieldValue.h"

#include "engine/base/Strings.h"
#include "engine/core/Faults.h"
#include "engine/core/Scenes.h"
#include "engine/scenefile/SceneListener.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void failAs(std::string_view text, std::string_view expected) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
}

template <class T>
T orFail(std::optional<T> parsed, std::string_view text, std::string_view expected) {
    if (!parsed) failAs(text, expected);
    return *parsed;
}

// Lets spellings meet: "Top-Left", "top_left" and "TopLeft" all become "topleft".
std::string bareLetters(std::string_view name) {
    std::string letters = toLower(name);
    std::erase_if(letters, [](char letter) { return letter == '-' || letter == '_'; });
    return letters;
}

} // namespace

void FieldValue::failAs(std::string_view expected) const {
    // The qualified name is needed, because a plain failAs would find this member function first.
    engine::failAs(text, expected);
}

Object& TemplateRef::instantiate(Ref<Object> parent) const {
    return engine::instantiate(address, parent);
}

// The words are views into the text, which must outlive them. Separators in a row make no empty
// words: "4, 8" gives "4" and "8". After the last word end is npos, substr clamps the length, and
// the next search ends the loop.
std::vector<std::string_view> splitWords(std::string_view text) {
    constexpr std::string_view separators = " ,\t\n";
    std::vector<std::string_view> words;
    for (std::size_t begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, begin);
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return words;
}

// Blank text gives an empty list, so callers that need numbers check the count.
std::vector<float> parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : splitWords(text))
        numbers.push_back(orFail(parseFloat(word), word, "a number"));
    return numbers;
}

Vec2 parseVec2(std::string_view text) {
    const std::vector<float> numbers = parseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) failAs(text, "one or two numbers");
    // For a single number front and back are the same element, so "3" gives 3 for both parts.
    return {numbers.front(), numbers.back()};
}

Insets parseInsets(std::string_view text) {
    const std::vector<float> numbers = parseNumbers(text);
    if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
    if (numbers.empty() || numbers.size() > 2) failAs(text, "one, two or four numbers");
    // "4 8" becomes 4, 8, 4, 8, and "4" fills all four. Three numbers have already failed above.
    return {numbers.front(), numbers.back(), numbers.front(), numbers.back()};
}

// Tries the path from the start object, then from each object above it, so the closest match wins.
// A leading slash does not skip this search; it only adds findObject as a last resort.
Ref<Object> findNearby(const Object& start, std::string_view path) {
    const bool anywhere = path.starts_with('/');
    if (anywhere) path.remove_prefix(1);

    for (Ref<Object> scope = start.find("."); scope; scope = scope->find("..")) {
        if (const Ref<Object> found = scope->find(path)) return found;
    }
    return anywhere ? findObject(path) : nullptr;
}

void readField(const FieldValue& value, std::string& field) {
    field = value.text;
}

// The field only borrows the characters, so the text must outlive it.
void readField(const FieldValue& value, std::string_view& field) {
    field = value.text;
}

void readField(const FieldValue& value, bool& field) {
    // The digits are settled before parseBool is asked, and other text has to satisfy it.
    field = value.text == "1" || (value.text != "0" && orFail(parseBool(value.text), value.text, "true or false"));
}

void readField(const FieldValue& value, int& field) {
    field = orFail(parseInt(value.text), value.text, "a whole number");
}

void readField(const FieldValue& value, std::int64_t& field) {
    field = orFail(parseInt64(value.text), value.text, "a whole number");
}

void readField(const FieldValue& value, float& field) {
    field = orFail(parseFloat(value.text), value.text, "a number");
}

void readField(const FieldValue& value, double& field) {
    field = orFail(parseDouble(value.text), value.text, "a number");
}

void readField(const FieldValue& value, Vec2& field) {
    field = parseVec2(value.text);
}

void readField(const FieldValue& value, Insets& field) {
    field = parseInsets(value.text);
}

void readField(const FieldValue& value, Color& field) {
    field = Color::parse(value.text);
}

void readField(const FieldValue& value, TemplateRef& field) {
    // Empty text is allowed and leaves the address empty. The template is only looked up here, not
    // read.
    if (!value.text.empty() && !templateExists(value.text)) value.failAs("a template");
    field.address = value.text;
}

void readField(const FieldValue& value, Ref<Object>& field) {
    const bool optional = value.text.starts_with('?');
    const std::string_view path = value.text.substr(optional ? 1 : 0);
    field = path.empty() ? nullptr : findNearby(value.component.object(), path);
    // A plain path must lead to an object. With a leading "?" or "/" a miss leaves the field null,
    // as does an empty path.
    if (!field && !path.empty() && !optional && !path.starts_with('/')) value.failAs("the path of an object");
}

void readField(const FieldValue& value, EventBase& field) {
    for (const std::string_view call : split(value.text, ';')) {
        // Skipping blank pieces allows a semicolon at the end: "open; close;" adds two listeners.
        if (!trim(call).empty()) addSceneListener(field, value.component, trim(call));
    }
}

void detail::failForComponent(const FieldValue& value, const std::type_info& type) {
    value.failAs("an object with a " + readableName(type));
}

int detail::readEnumerator(const FieldValue& value, const EnumMembers& members) {
    const std::string wanted = bareLetters(value.text);
    std::vector<std::string> names;
    for (const int member : members.values()) {
        const std::string& name = names.emplace_back(members.nameOf(member));
        // Accepts the name in any of its spellings or the member's number. Text that is no number
        // parses to an empty optional, which equals no member. The names gathered on the way serve
        // the error message.
        if (bareLetters(name) == wanted || parseInt(value.text) == member) return member;
    }
    value.failAs("one of " + join(names, ", "));
}

std::vector<std::string> detail::listEntries(const FieldValue& value) {
    std::vector<std::string> entries;
    // Without this, blank text could count as one empty entry instead of an empty list.
    if (trim(value.text).empty()) return entries;

    // Only commas separate entries, so "1 2, 3 4" stays two pairs.
    for (const std::string_view piece : split(value.text, ',')) {
        const std::string_view entry = trim(piece);
        if (!entry.ends_with("/*")) {
            entries.emplace_back(entry);
            continue;
        }
        const std::string_view path = entry.substr(0, entry.size() - 2);
        Ref<Object> holder;
        readField(value.with(path), holder);
        for (const Ref<Object>& child : holder->children())
            entries.push_back(fmt::format("{}/{}", path, child->name()));
    }
    return entries;
}

} // namespace engine
