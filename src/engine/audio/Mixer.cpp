/*
 * Keeps the books of what is heard: each started clip becomes a voice that counts down with the
 * frames, whether or not a device is open. The setters change voices or switches first, and
 * updateDevice then passes the resulting volumes and pauses on to the device. Clips are looked up
 * by address and kept with their file and length, so each one found is searched for and measured
 * once.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundFile.h"
#include "engine/base/Clock.h"
#include "engine/core/Faults.h"
#include "engine/scenefile/Assets.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t historyLength = 256;

} // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::openDevice() {
    if (!device) device = SoundDevice::open();
    return device != nullptr;
}

void Mixer::setSuspended(bool suspend) {
    suspended = suspend;
    updateDevice();
}

void Mixer::setSoundOn(bool on) {
    soundOn = on;
    updateDevice();
}

void Mixer::setMusicOn(bool on) {
    musicOn = on;
    updateDevice();
}

void Mixer::setMasterVolume(float volume) {
    masterVolume = volume;
    updateDevice();
}

VoiceId Mixer::start(std::string_view clip, float volume, bool loop) {
    const Clip* found = findClip(clip);
    if (!found) {
        reportFault("sound", fmt::format("there is no clip \"{}\"", clip));
        return VoiceId::None;
    }

    // Counting up before use makes the first id 1, so no voice gets the value 0 of VoiceId::None.
    const VoiceId id{++voicesStarted};
    const Voice voice{volume, found->seconds, clip.starts_with("music/"), loop};
    voices.emplace(id, voice);
    played.push_back({std::string(clip), audibleVolume(voice)});
    if (played.size() > historyLength) played.pop_front();

    if (device) {
        // While suspended, the clip starts at volume zero, so nothing is heard before updateDevice
        // pauses it and sets its real volume.
        guarded(clip,
                [&] { device->start(id, found->file, suspended ? 0 : audibleVolume(voice), loop, !voice.isMusic); });
        updateDevice();
    }
    return id;
}

void Mixer::stop(VoiceId id) {
    // A voice that has already run out is no longer in the map, so the device is left to finish
    // its sound.
    if (voices.erase(id) > 0 && device) device->stop(id);
}

void Mixer::setPaused(VoiceId id, bool paused) {
    if (const auto voice = voices.find(id); voice != voices.end()) voice->second.paused = paused;
    updateDevice();
}

void Mixer::setVolume(VoiceId id, float volume) {
    if (const auto voice = voices.find(id); voice != voices.end()) voice->second.volume = volume;
    updateDevice();
}

bool Mixer::isPlaying(VoiceId id) const {
    const auto voice = voices.find(id);
    return voice != voices.end() && !voice->second.paused;
}

bool Mixer::hasClip(std::string_view clip) {
    return findClip(clip) != nullptr;
}

float Mixer::clipLength(std::string_view clip) {
    const Clip* found = findClip(clip);
    return found ? found->seconds : 0;
}

void Mixer::beginFrame() {
    if (suspended) return;

    for (auto& [id, voice] : voices) {
        // Looping and paused voices do not count down. A clip of 0.5 s in frames of 0.2 s has 0.3,
        // 0.1 and then -0.1 s left, and is dropped in the third frame.
        if (!voice.loop && !voice.paused) voice.secondsLeft -= clock().unscaledDeltaTime();
    }
    // The device is not told: it runs a little behind, and lets the clip ring out by itself.
    std::erase_if(voices, [](const auto& entry) { return entry.second.secondsLeft < 0; });
}

const Mixer::Clip* Mixer::findClip(std::string_view address) {
    if (const auto known = clips.find(address); known != clips.end()) return &known->second;

    for (const std::string_view extension : {"wav", "ogg"}) {
        const auto file = findAsset(fmt::format("audio/{}.{}", address, extension));
        // The pointer stays valid as the map grows, since std::map does not move its entries and
        // nothing here erases one.
        if (file) return &clips.emplace(address, Clip{*file, soundFileSeconds(*file)}).first->second;
    }
    return nullptr;
}

float Mixer::audibleVolume(const Voice& voice) const {
    const bool isOn = voice.isMusic ? musicOn : soundOn;
    return isOn ? voice.volume * masterVolume : 0;
}

void Mixer::updateDevice() {
    if (!device) return;
    for (const auto& [id, voice] : voices)
        device->update(id, audibleVolume(voice), voice.paused || suspended);
}

} // namespace engine
