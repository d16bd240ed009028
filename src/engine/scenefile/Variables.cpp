/*
 * Unfolds the elements of a template for one set of variables. Each element first has its
 * attributes filled in and its conditions tested, so a condition can compare variables; only then
 * are its children visited, or repeated where it is a <Repeat>. The source is left untouched and
 * can be expanded again with other values.
 */
#include "engine/scenefile/Variables.h"

#include "engine/base/Strings.h"
#include "engine/scenefile/FieldValue.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace engine {
namespace {

// The cast matters: `std::isalpha` is undefined for negative values, which a plain char may hold
// outside ASCII.
bool isLetter(char character) {
    return std::isalpha(static_cast<unsigned char>(character)) != 0;
}

bool isLetterOrDigit(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

/// Takes "name" or "{name}" off the front of `rest`; nothing where the dollar was just a dollar, as in "$5.99".
std::string_view takeName(std::string_view& rest) {
    const std::size_t closing = rest.find('}');
    if (rest.starts_with('{') && closing != std::string_view::npos) {
        // `exchange` moves `rest` past the brace and returns what it was: "{id}-x" gives "id" and
        // leaves "-x".
        return std::exchange(rest, rest.substr(closing + 1)).substr(1, closing - 1);
    }
    if (rest.empty() || !isLetter(rest.front())) return {};

    // An underscore or dash ends a bare name, so "$a_b" is the variable "a" followed by "_b"; such
    // names need braces.
    const auto length = static_cast<std::size_t>(std::ranges::find_if_not(rest, isLetterOrDigit) - rest.begin());
    return std::exchange(rest, rest.substr(length)).substr(0, length);
}

// With n = 2, "Row$n of $5" first becomes "Row2", then the lone dollar is put back: "Row2 of $5".
// Values put in are not scanned again, so a dollar inside one stays as it is.
std::string substitute(std::string_view rest, const Variables& variables, const SourceLine& line) {
    std::string text;
    for (std::size_t dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
        text += std::exchange(rest, rest.substr(dollar + 1)).substr(0, dollar);
        const std::string_view name = takeName(rest);
        const auto variable = variables.find(name);
        if (!name.empty() && variable == variables.end()) line.fail(fmt::format("there is no variable \"{}\"", name));
        text += name.empty() ? "$" : variable->second;
    }
    return text.append(rest);
}

/// "value" holds unless it is empty or "false"; "value == a b" holds when the value is one of those words.
bool holds(std::string_view condition) {
    const std::size_t sign = condition.find("==");
    if (sign == std::string_view::npos) return !condition.empty() && condition != "false";
    // Compared as text, so "1" is not "01". With n = 3, "$n == 1 3" arrives here as "3 == 1 3" and
    // holds.
    return std::ranges::count(splitWords(condition.substr(sign + 2)), trim(condition.substr(0, sign))) > 0;
}

/// The element without its children.
std::optional<XmlElement> expandOwn(const XmlElement& source, const Variables& variables) {
    XmlElement element{.tag = source.tag, .line = source.line};
    for (const XmlAttribute& attribute : source.attributes) {
        std::string value = substitute(attribute.value, variables, source.line);
        if (attribute.name != "if" && attribute.name != "unless") {
            element.attributes.push_back({attribute.name, std::move(value), attribute.line});
        } else if (holds(value) != (attribute.name == "if")) {
            return std::nullopt;
        }
    }
    return element;
}

// "in" takes precedence over "count". A count of 3 from 0 with step 5 gives 0, 5 and 10; a count
// of zero or less gives nothing.
std::vector<std::string> repeatValues(const XmlElement& repeat) {
    std::vector<std::string> values;
    if (const auto words = repeat.find("in")) {
        for (const std::string_view word : splitWords(*words))
            values.emplace_back(word);
        return values;
    }
    const auto count = parseInt(repeat.require("count"));
    const auto from = parseInt(repeat.find("from").value_or("1"));
    const auto step = parseInt(repeat.find("step").value_or("1"));
    if (!count || !from || !step) repeat.line.fail("count, from and step are whole numbers");

    for (int index = 0; index < *count; ++index)
        values.push_back(std::to_string(*from + index * *step));
    return values;
}

} // namespace

std::vector<XmlElement> expandChildren(const XmlElement& parent, const Variables& variables) {
    std::vector<XmlElement> expanded;
    for (const XmlElement& source : parent.children) {
        std::optional<XmlElement> element = expandOwn(source, variables);
        // Nothing below a dropped element is expanded, so an unknown variable there raises no
        // error.
        if (!element) continue;

        if (element->tag != "Repeat") {
            element->children = expandChildren(source, variables);
            expanded.push_back(std::move(*element));
            continue;
        }
        // A copy, so the counter is seen only inside this repeat and may hide an outer variable of
        // the same name.
        Variables inner = variables;
        for (std::string& value : repeatValues(*element)) {
            inner[std::string(element->find("as").value_or("n"))] = std::move(value);
            // The children join the parent's list directly; the <Repeat> itself leaves no element
            // behind.
            std::ranges::move(expandChildren(source, inner), std::back_inserter(expanded));
        }
    }
    return expanded;
}

} // namespace engine
