#pragma once

#include "engine/animation/Clip.h"
#include "engine/scenefile/XmlFile.h"

namespace engine {

// What is wrong in a file is thrown as a FileError.

/// Whether the element has tracks, events or a length of its own.
bool holdsClip(const XmlElement& element);
/// The clip that an element's `loop`, `length`, `Track`s and `Event`s make. Its other children are passed over.
std::shared_ptr<const Clip> readClip(const XmlElement& element);

/// Fails unless each attribute, or each child's tag, is among the words of `allowed`.
void allowAttributes(const XmlElement& element, std::string_view allowed);
void allowChildren(const XmlElement& element, std::string_view allowed);
float numberAttribute(const XmlElement& element, std::string_view name, float otherwise);
bool flagAttribute(const XmlElement& element, std::string_view name);

/// Gives what `read` gives, and adds the line to an error that names none yet.
template <class Read>
auto readAt(const SourceLine& line, Read read) {
    try {
        return read();
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& error) {
        line.fail(error.what());
    }
}

} // namespace engine
