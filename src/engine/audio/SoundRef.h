#pragma once

#include <string>

namespace engine {

struct FieldValue;

/// The address of a clip, which is known to exist once a scene file has set it.
struct SoundRef {
    std::string address;

    explicit operator bool() const { return !address.empty(); }
    /// Does nothing without an address.
    void play(float volume = 1) const;
};

void readField(const FieldValue& value, SoundRef& field);

} // namespace engine
