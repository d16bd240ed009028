#include "engine/animation/Rig.h"

#include "engine/core/Faults.h"

#include <algorithm>

namespace engine {

std::span<const std::size_t> Rig::bind(const std::shared_ptr<const Clip>& clip) {
    std::vector<std::size_t>& channels = channelsOfClips[clip];
    if (channels.empty()) {
        for (const Track& track : clip->tracks)
            channels.push_back(slotFor(track.target));
    }

    for (std::size_t index = 0; index < channels.size(); ++index) {
        Slot& slot = slots[channels[index]];
        if (slot.isBound()) continue;

        // A target that the game has destroyed is no mistake of the file's.
        const bool wasFoundBefore = slot.channel != nullptr;
        const Track& track = clip->tracks[index];
        if (auto channel = openChannel(root, track.target))
            slot = {slot.target, std::move(channel), {}, {}};
        else if (!track.optional && !wasFoundBefore)
            reportFault(track.origin, describeMissing(root, track.target));
    }
    return channels;
}

void Rig::noteRestPose() {
    for (Slot& slot : slots) {
        if (slot.isBound() && slot.channel->read() != slot.left) slot.rest = slot.channel->takeAsRest();
    }
}

void Rig::show(const Pose& pose) {
    // By index: switching an object on runs the game's code, which may bind further clips.
    for (std::size_t index = 0; index < pose.size(); ++index) {
        const std::optional<TrackValue>& wanted = pose[index];
        if (!slots[index].isBound() || (!wanted && !slots[index].left)) continue;

        Channel& channel = *slots[index].channel;
        channel.write(wanted.value_or(slots[index].rest));
        slots[index].left = wanted ? std::optional(channel.read()) : std::nullopt;
    }
}

void Rig::keep(const Pose& pose) {
    for (std::size_t index = 0; index < pose.size(); ++index) {
        Slot& slot = slots[index];
        if (!pose[index] || !slot.isBound()) continue;

        slot.rest = *pose[index];
        slot.left = slot.channel->read();
    }
}

std::size_t Rig::slotFor(const Target& target) {
    const auto known = std::ranges::find_if(slots, [&](const Slot& slot) { return *slot.target == target; });
    if (known != slots.end()) return static_cast<std::size_t>(known - slots.begin());

    slots.emplace_back().target = &target;
    return slots.size() - 1;
}

} // namespace engine
