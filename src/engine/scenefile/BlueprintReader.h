#pragma once

#include "engine/scenefile/ObjectBlueprint.h"

namespace engine {

/// Turns the elements of one scene or template file into blueprints. docs/scenes.md describes the format.
class BlueprintReader {
public:
    /// These throw a FileError for the first mistake.
    static std::shared_ptr<ObjectBlueprint> readScene(const XmlElement& file);
    static std::shared_ptr<ObjectBlueprint> readTemplate(const XmlElement& file);

private:
    using Attributes = std::vector<XmlAttribute>;

    /// Where new objects go: among the children of `parent`, before its last `trailing` ones.
    struct Slot {
        std::shared_ptr<ObjectBlueprint> parent;
        std::size_t trailing = 0;
    };

    struct Reading {
        std::shared_ptr<ObjectBlueprint> object;
        Slot slot;
    };

    BlueprintReader(const XmlElement& file, const BlueprintReader* user) : file(file), user(user) {}

    /// Takes the template's parameters out of `attributes`.
    std::vector<XmlElement> expandFile(Attributes& attributes) const;
    Reading readOneObject(Attributes& attributes);
    Reading readObject(const XmlElement& element);
    void readContent(const std::vector<XmlElement>& elements, const Reading& into);
    void readElement(const XmlElement& element, const Reading& into);
    void include(const XmlElement& element, const Reading& into);
    void edit(const XmlElement& element, const Reading& into);
    const XmlElement* templateFor(const XmlElement& element) const;
    const XmlElement& openTemplate(const XmlElement& element, std::string_view address) const;
    bool isReading(const XmlElement& source) const;

    const XmlElement& file;
    /// The reader of the file that uses this one.
    const BlueprintReader* user;
    /// The parent of this file's <Slot>, and how many children it had by then.
    std::shared_ptr<ObjectBlueprint> slotParent;
    std::size_t childrenBeforeSlot = 0;
};

} // namespace engine
