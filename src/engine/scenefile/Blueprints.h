#pragma once

#include "engine/core/Service.h"
#include "engine/scenefile/Assets.h"
#include "engine/scenefile/ObjectBlueprint.h"

namespace engine {

/// Finds scene and template files by name, and reads each of them once.
class Blueprints : public Service {
public:
    using Blueprint = std::shared_ptr<const ObjectBlueprint>;

    /// The children of the result are the scene's root objects. These two throw for a missing or broken file.
    Blueprint scene(std::string_view name);
    Blueprint objectTemplate(std::string_view address);

    bool hasScene(std::string_view name) const { return sceneFiles.contains(name); }
    bool hasTemplate(std::string_view address) const { return templateFiles.contains(address); }
    const XmlElement& templateSource(std::string_view address) { return templateFiles.source(address); }

private:
    /// The files of one folder, by address and, where that is clear, by bare name; in either case of letters.
    class Files {
    public:
        explicit Files(std::string_view folder);

        bool contains(std::string_view name) const;
        const std::filesystem::path& path(std::string_view name) const;
        const XmlElement& source(std::string_view name);

    private:
        std::string_view folder;
        AssetList byAddress;
        std::multimap<std::string, std::filesystem::path, std::less<>> byName;
        std::map<std::filesystem::path, XmlElement> sources;
    };

    Files sceneFiles{"scenes"};
    Files templateFiles{"templates"};
    std::map<std::string, Blueprint, std::less<>> readScenes;
    std::map<std::string, Blueprint, std::less<>> readTemplates;
};

} // namespace engine
