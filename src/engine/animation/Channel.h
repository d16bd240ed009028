#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Object.h"

namespace engine {

/// Reads and writes one property of one object or component.
class Channel {
public:
    explicit Channel(Life targetLife) : targetLife(targetLife) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    virtual ~Channel() = default;

    bool isAlive() const { return targetLife.isAlive(); }

    virtual TrackValue read() const = 0;
    virtual void write(const TrackValue& value) = 0;
    /// A value that brings back what the target holds now.
    virtual TrackValue takeAsRest() { return read(); }

private:
    Life targetLife;
};

/// Null if the target's object or component is not there.
std::unique_ptr<Channel> openChannel(Object& root, const Target& target);
/// Why there is no channel, for a fault.
std::string describeMissing(const Object& root, const Target& target);

} // namespace engine
