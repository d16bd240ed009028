#pragma once

#include "engine/audio/Mixer.h"

#include <optional>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// The loudspeaker behind the mixer. It decodes a file when it is first played; sounds then stay in memory, while
/// music is dropped once another piece takes its place.
class SoundDevice {
public:
    /// Null if the machine has none.
    static std::unique_ptr<SoundDevice> open();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// A voice for which no channel is free is not heard. Throws if the file cannot be decoded.
    void start(VoiceId voice, const std::filesystem::path& file, float volume, bool loop, bool keepDecoded);
    void update(VoiceId voice, float volume, bool paused);
    void stop(VoiceId voice);

private:
    struct Channel {
        VoiceId voice = VoiceId::None;
        std::shared_ptr<Mix_Chunk> samples;
    };

    SoundDevice();
    std::shared_ptr<Mix_Chunk> decode(const std::filesystem::path& file, bool keepDecoded);
    std::optional<int> channelOf(VoiceId voice) const;

    std::vector<Channel> channels;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> decoded;
};

} // namespace engine
