#include "engine/graphics/PicturesNamed.h"

#include "engine/animation/Keys.h"
#include "engine/base/Strings.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scenefile/ObjectBlueprint.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

bool startsInactive(const ObjectBlueprint& object) {
    return std::ranges::any_of(object.attributes, [](const XmlAttribute& attribute) {
        return attribute.name == "active" && parseBool(attribute.value) == false;
    });
}

/// A range such as "sparkle_{0..7}" spelt out. An item that only looks like one, as a text's "{0}" may, names no
/// picture.
std::vector<std::string> framesOf(std::string_view item) {
    if (!contains(item, "{")) return {std::string(item)};
    try {
        return expandFrames(item);
    } catch (const std::invalid_argument&) {
        return {};
    }
}

/// A list of pictures stands between commas. An item is taken whole otherwise, so that the words of a text name no
/// folder.
void notePictures(std::string_view value, std::vector<std::string>& pictures) {
    for (const std::string_view item : split(value, ',')) {
        for (std::string& picture : framesOf(trim(item))) {
            if (!sprites().pagesOf(picture).empty()) pictures.push_back(std::move(picture));
        }
    }
}

void notePictures(const XmlElement& record, std::vector<std::string>& pictures) {
    for (const XmlAttribute& attribute : record.attributes)
        notePictures(attribute.value, pictures);
    for (const XmlElement& child : record.children)
        notePictures(child, pictures);
}

void notePictures(const ObjectBlueprint& object, HiddenParts hidden, std::vector<std::string>& pictures) {
    if (hidden == HiddenParts::Left && startsInactive(object)) return;

    for (const ComponentBlueprint& component : object.components) {
        if (hidden == HiddenParts::Left && !component.enabled) continue;
        for (const XmlAttribute& field : component.fields)
            notePictures(field.value, pictures);
        for (const XmlElement& record : component.records)
            notePictures(record, pictures);
    }
    for (const auto& child : object.children)
        notePictures(*child, hidden, pictures);
}

} // namespace

std::vector<std::string> picturesNamedBy(const ObjectBlueprint& object, HiddenParts hidden) {
    std::vector<std::string> pictures;
    notePictures(object, hidden, pictures);
    return pictures;
}

} // namespace engine
