#pragma once

#include "engine/core/Color.h"
#include "engine/core/Service.h"
#include "engine/scenefile/XmlFile.h"

#include <map>

namespace engine {

/// The named colours and styles of all files in assets/styles/. A style is a set of attributes.
class StyleSheet : public Service {
public:
    StyleSheet();

    std::optional<Color> color(std::string_view name) const;
    /// The element's attributes on top of those of the styles that its "style" names.
    std::vector<XmlAttribute> styled(const XmlElement& element, int depth = 0) const;

private:
    void add(const XmlElement& definition);

    std::map<std::string, Color, std::less<>> colors{{"white", Color{}}, {"black", {0, 0, 0}}, {"clear", {0, 0, 0, 0}}};
    std::map<std::string, XmlElement, std::less<>> styles;
};

/// Replaces the attribute of the same name, or adds this one at the end.
void overlay(std::vector<XmlAttribute>& attributes, XmlAttribute attribute);

} // namespace engine
