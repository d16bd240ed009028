#include "engine/graphics/PicturesNamed.h"

#include "engine/animation/Keys.h"
#include "engine/base/Strings.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scenefile/ObjectBlueprint.h"

#include <algorithm>
#include <iterator>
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

/// Whether the pictures lie on a single page, the same for all of them.
bool lieOnOnePage(const std::vector<std::string>& pictures) {
    std::vector<std::string_view> pages;
    for (const std::string& picture : pictures) {
        for (const std::string_view page : sprites().pagesOf(picture)) {
            if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
        }
    }
    return pages.size() == 1;
}

/// A list of pictures stands between commas. An item is taken whole otherwise, so that the words of a text name no
/// folder. The frames of a range are all shown, as a flipbook or particles show them, wherever they lie.
void notePictures(std::string_view value, Lists lists, std::vector<std::string>& pictures) {
    const std::vector<std::string_view> items = split(value, ',');
    std::vector<std::string> named;
    for (const std::string_view item : items) {
        for (std::string& picture : framesOf(trim(item))) {
            if (!sprites().pagesOf(picture).empty()) named.push_back(std::move(picture));
        }
    }
    if (lists == Lists::OnOnePage && items.size() > 1 && !lieOnOnePage(named)) return;
    std::ranges::move(named, std::back_inserter(pictures));
}

void notePictures(const XmlElement& record, Lists lists, std::vector<std::string>& pictures) {
    for (const XmlAttribute& attribute : record.attributes)
        notePictures(attribute.value, lists, pictures);
    for (const XmlElement& child : record.children)
        notePictures(child, lists, pictures);
}

void notePictures(const ObjectBlueprint& object, HiddenParts hidden, Lists lists, std::vector<std::string>& pictures) {
    if (hidden == HiddenParts::Left && startsInactive(object)) return;

    for (const ComponentBlueprint& component : object.components) {
        if (hidden == HiddenParts::Left && !component.enabled) continue;
        for (const XmlAttribute& field : component.fields)
            notePictures(field.value, lists, pictures);
        for (const XmlElement& record : component.records)
            notePictures(record, lists, pictures);
    }
    for (const auto& child : object.children)
        notePictures(*child, hidden, lists, pictures);
}

} // namespace

std::vector<std::string> picturesNamedBy(const ObjectBlueprint& object, HiddenParts hidden, Lists lists) {
    std::vector<std::string> pictures;
    notePictures(object, hidden, lists, pictures);
    return pictures;
}

} // namespace engine
