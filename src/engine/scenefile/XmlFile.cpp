/*
 * Parses XML with pugixml and copies it into a tree of elements that know their file and line, so
 * later steps can report problems without the parsed document. Elements are converted in document
 * order, which the line counting relies on. The format is stricter than XML: an attribute may
 * appear once per element, and children must be elements.
 */
#include "engine/scenefile/XmlFile.h"

#include "engine/scenefile/Assets.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {
namespace {

/// Turns offsets into line numbers. They are asked for in ascending order, so the text is walked once.
class LineCounter {
public:
    // The text is only viewed and must outlive the counter. The file name is shared by all lines
    // handed out.
    LineCounter(std::string_view text, std::string fileName)
        : text(text), current{std::make_shared<const std::string>(std::move(fileName)), 1} {}

    SourceLine lineAt(std::ptrdiff_t offset) {
        // The clamp keeps the walk from going back: an earlier offset gives the current line. A
        // negative offset turns into a huge unsigned number and lands at the end of the text.
        const std::size_t end = std::clamp(static_cast<std::size_t>(offset), position, text.size());
        current.number += static_cast<int>(std::ranges::count(text.substr(position, end - position), '\n'));
        position = end;
        return current;
    }

private:
    std::string_view text;
    SourceLine current;
    std::size_t position = 0;
};

XmlElement convert(const pugi::xml_node& node, LineCounter& lines) {
    // The element's line is asked for before those of its children, which keeps the offsets
    // ascending.
    XmlElement element{.tag = node.name(), .line = lines.lineAt(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // pugixml itself accepts a repeated attribute.
        if (element.find(attribute.name())) element.line.fail(fmt::format("\"{}\" is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), element.line});
    }
    for (const pugi::xml_node& child : node.children()) {
        // By default pugixml makes no nodes for comments or for blank text between elements, so
        // those do not fail here.
        if (child.type() != pugi::node_element) lines.lineAt(child.offset_debug()).fail("text outside an attribute");
        element.children.push_back(convert(child, lines));
    }
    return element;
}

} // namespace

std::string SourceLine::text() const {
    return fmt::format("{}:{}", file ? *file : "", number);
}

void SourceLine::fail(std::string_view problem) const {
    throw FileError(fmt::format("{}: {}", text(), problem));
}

// The view points into this element and holds only while its attributes stay unchanged.
std::optional<std::string_view> XmlElement::find(std::string_view attribute) const {
    const auto match = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    if (match == attributes.end()) return std::nullopt;
    return match->value;
}

std::string_view XmlElement::require(std::string_view attribute) const {
    const auto value = find(attribute);
    if (!value) line.fail(fmt::format("<{}> needs \"{}\"", tag, attribute));
    return *value;
}

XmlElement parseXml(std::string_view text, std::string fileName) {
    LineCounter lines(text, std::move(fileName));
    pugi::xml_document document;
    // `load_buffer` parses a copy, so `text` stays intact for counting lines.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) lines.lineAt(result.offset).fail(result.description());
    return convert(document.document_element(), lines);
}

XmlElement readXmlFile(const std::filesystem::path& file) {
    return parseXml(readTextFile(file), file.lexically_proximate(programFolder()));
}

} // namespace engine
