/*
 * Plays voices on a fixed set of SDL_mixer channels and remembers in `channels` which voice last
 * took each one, with its samples. The index into that vector is SDL_mixer's own channel number,
 * so both must have channelCount entries. A voice that found no free channel has no entry, and
 * later updates and stops for it do nothing.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/base/Numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 32;

void setChannelVolume(int channel, float volume) {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
    Mix_Volume(channel, roundToInt(clamp01(volume) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, speakers, bufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice);
}

SoundDevice::SoundDevice() : channels(channelCount) {
    Mix_AllocateChannels(channelCount);
}

SoundDevice::~SoundDevice() {
    // The samples are freed while SDL_mixer is still open, and the audio subsystem, which was
    // started first, is shut down last.
    channels.clear();
    decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::start(VoiceId voice, const std::filesystem::path& file, float volume, bool loop, bool keepDecoded) {
    constexpr int anyGroup = -1;
    constexpr int forever = -1;
    const int channel = Mix_GroupAvailable(anyGroup);
    if (channel < 0) return;

    Channel& taken = channels.at(static_cast<std::size_t>(channel));
    // The entry's old samples are let go here, which is possible because the channel is idle. If
    // decode throws, the entry stays as it was.
    taken = {voice, decode(file, keepDecoded)};
    // A channel keeps the volume of its last sound, so the new one is set before playing.
    setChannelVolume(channel, volume);
    Mix_PlayChannel(channel, taken.samples.get(), loop ? forever : 0);
}

void SoundDevice::update(VoiceId voice, float volume, bool paused) {
    const std::optional<int> channel = channelOf(voice);
    if (!channel) return;

    setChannelVolume(*channel, volume);
    if (paused)
        Mix_Pause(*channel);
    else
        Mix_Resume(*channel);
}

void SoundDevice::stop(VoiceId voice) {
    const std::optional<int> channel = channelOf(voice);
    if (!channel) return;

    Mix_HaltChannel(*channel);
    channels.at(static_cast<std::size_t>(*channel)) = {};
}

std::shared_ptr<Mix_Chunk> SoundDevice::decode(const std::filesystem::path& file, bool keepDecoded) {
    if (const auto known = decoded.find(file); known != decoded.end()) return known->second;

    std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!samples) throw std::runtime_error(Mix_GetError());
    // Without this entry the channel holds the only lasting reference, and the samples go when it
    // is stopped or taken again.
    if (keepDecoded) decoded.emplace(file, samples);
    return samples;
}

std::optional<int> SoundDevice::channelOf(VoiceId voice) const {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    if (found == channels.end()) return std::nullopt;
    return static_cast<int>(found - channels.begin());
}

} // namespace engine
