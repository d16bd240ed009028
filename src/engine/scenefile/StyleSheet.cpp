/*
 * Loads named colours and styles once, at construction, and then answers look-ups from two maps. A
 * style's references to other styles are followed when an element asks for them, not while
 * loading, so definitions may come in any order and from different files. Attributes are layered
 * from general to specific, and the later layer wins.
 */
#include "engine/scenefile/StyleSheet.h"

#include "engine/core/Faults.h"
#include "engine/scenefile/Assets.h"
#include "engine/scenefile/FieldValue.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// Ends the recursion of a style that names itself, directly or through others. The element is at
// depth 0, so a chain of 16 styles passes and the 17th fails.
constexpr int deepestStyle = 16;

} // namespace

StyleSheet::StyleSheet() {
    for (const auto& [address, file] : listAssets("styles", ".xml")) {
        // The guard goes round a whole file: a definition that throws skips the rest of that file,
        // while those already added stay.
        guarded(address, [&] {
            for (const XmlElement& definition : readXmlFile(file).children)
                add(definition);
        });
    }
}

void StyleSheet::add(const XmlElement& definition) {
    const std::string name(definition.require("name"));
    bool isNew = false;
    if (definition.tag == "Color") {
        const auto value = Color::fromHex(definition.require("value"));
        if (!value) definition.line.fail("a colour's value is #RRGGBB or #RRGGBBAA");
        // `emplace` keeps the first value of a name. The built-in colours count as defined, so a
        // sheet cannot change "white".
        isNew = colors.emplace(name, *value).second;
    } else if (definition.tag == "Style") {
        XmlElement style = definition;
        // Without this, the style's own name would be handed to each element that uses it. A
        // "style" attribute stays, as that is how styles build on others.
        std::erase_if(style.attributes, [](const XmlAttribute& attribute) { return attribute.name == "name"; });
        isNew = styles.emplace(name, std::move(style)).second;
    } else {
        definition.line.fail(fmt::format("a style sheet holds <Color> and <Style>, not <{}>", definition.tag));
    }
    if (!isNew) definition.line.fail(fmt::format("\"{}\" is defined twice", name));
}

std::optional<Color> StyleSheet::color(std::string_view name) const {
    const auto entry = colors.find(name);
    if (entry == colors.end()) return std::nullopt;
    return entry->second;
}

std::vector<XmlAttribute> StyleSheet::styled(const XmlElement& element, int depth) const {
    if (depth > deepestStyle) element.line.fail("this style builds on itself");

    std::vector<XmlAttribute> attributes;
    for (const std::string_view name : splitWords(element.find("style").value_or(""))) {
        const auto style = styles.find(name);
        if (style == styles.end()) element.line.fail(fmt::format("there is no style \"{}\"", name));

        // Styles apply in the order named: with "a b", a value that both set comes from b.
        for (XmlAttribute& attribute : styled(style->second, depth + 1)) {
            // Each level of the recursion sets the line again, so faults point at the element that
            // uses the style, not at the style sheet.
            attribute.line = element.line;
            overlay(attributes, std::move(attribute));
        }
    }
    for (const XmlAttribute& attribute : element.attributes) {
        if (attribute.name != "style") overlay(attributes, attribute);
    }
    return attributes;
}

void overlay(std::vector<XmlAttribute>& attributes, XmlAttribute attribute) {
    const auto earlier = std::ranges::find(attributes, attribute.name, &XmlAttribute::name);
    if (earlier == attributes.end())
        attributes.push_back(std::move(attribute));
    else
        *earlier = std::move(attribute);
}

} // namespace engine
