#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in a data file. The message starts with "file:line:".
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceLine {
    std::shared_ptr<const std::string> file;
    int number = 0;

    /// "file:line"
    std::string text() const;
    /// Throws a FileError that names this line.
    [[noreturn]] void fail(std::string_view problem) const;
};

struct XmlAttribute {
    std::string name;
    std::string value;
    SourceLine line;
};

/// An element of a data file, which remembers where it stood.
struct XmlElement {
    std::string tag;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    SourceLine line;

    std::optional<std::string_view> find(std::string_view attribute) const;
    /// Throws a FileError when the attribute is absent.
    std::string_view require(std::string_view attribute) const;
};

/// These give the root element, and throw a FileError for text that is not XML.
XmlElement parseXml(std::string_view text, std::string fileName);
XmlElement readXmlFile(const std::filesystem::path& file);

} // namespace engine
