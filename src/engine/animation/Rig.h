#pragma once

#include "engine/animation/Channel.h"

#include <map>
#include <optional>
#include <span>

namespace engine {

/// A value for each channel of a rig; none for the channels that are left alone.
using Pose = std::vector<std::optional<TrackValue>>;

/// Joins the tracks of clips to the objects that one animator moves. Tracks with the same target share a channel.
class Rig {
public:
    explicit Rig(Object& root) : root(root) {}

    /// The channel of each of the clip's tracks. Looks for the targets that are not there yet, or no more, and
    /// reports those that it does not find.
    std::span<const std::size_t> bind(const std::shared_ptr<const Clip>& clip);
    std::size_t channelCount() const { return slots.size(); }

    /// Takes whatever others have set since the last `show` as the rest pose.
    void noteRestPose();
    const TrackValue& restValue(std::size_t channel) const { return slots[channel].rest; }
    /// The channels that were shown before and have no value now go back to rest.
    void show(const Pose& pose);
    /// Makes the pose's values the rest values of their channels.
    void keep(const Pose& pose);

private:
    struct Slot {
        const Target* target = nullptr;
        std::unique_ptr<Channel> channel;
        TrackValue rest;
        /// What the target held just after it was last written; none while it is at rest.
        std::optional<TrackValue> left;

        bool isBound() const { return channel && channel->isAlive(); }
    };

    std::size_t slotFor(const Target& target);

    Object& root;
    std::vector<Slot> slots;
    std::map<std::shared_ptr<const Clip>, std::vector<std::size_t>> channelsOfClips;
};

} // namespace engine
