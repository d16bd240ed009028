#include "engine/audio/AudioSource.h"

#include "engine/scenefile/Binding.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::describe(Binding<AudioSource>& bind) {
    bind.field("clip", &AudioSource::readClip);
    bind.field("volume", &AudioSource::setVolume);
    bind.field("mute", &AudioSource::setMuted);
    ENGINE_BIND(loop, playOnEnable, play, stop);
}

void AudioSource::setClip(std::string newAddress) {
    if (newAddress != address) stop();
    address = std::move(newAddress);
}

void AudioSource::play() {
    stop();
    if (canPlay() && !address.empty()) voice = mixer().start(address, audibleVolume(), loop);
}

void AudioSource::stop() {
    mixer().stop(std::exchange(voice, VoiceId::None));
}

void AudioSource::pause() {
    mixer().setPaused(voice, true);
}

void AudioSource::resume() {
    mixer().setPaused(voice, false);
}

bool AudioSource::isPlaying() const {
    return mixer().isPlaying(voice);
}

void AudioSource::playOneShot(std::string_view otherClip, float volumeShare) {
    if (canPlay() && !otherClip.empty()) mixer().playOnce(otherClip, audibleVolume() * volumeShare);
}

void AudioSource::setVolume(float volume) {
    ownVolume = volume;
    mixer().setVolume(voice, audibleVolume());
}

void AudioSource::setMuted(bool mute) {
    muted = mute;
    mixer().setVolume(voice, audibleVolume());
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::readClip(const SoundRef& sound) {
    setClip(sound.address);
}

} // namespace engine
