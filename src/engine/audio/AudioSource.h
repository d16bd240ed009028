#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundRef.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays a sound or a piece of music, and falls silent when it is disabled, deactivated or destroyed.
class AudioSource : public Component {
public:
    static void describe(Binding<AudioSource>& bind);

    /// An address such as "effects/click"; empty for none.
    const std::string& clip() const { return address; }
    /// Stops the clip that is playing, if it is another.
    void setClip(std::string newAddress);

    /// From the start. Does nothing without a clip, or on a source that is disabled or inactive.
    void play();
    void stop();
    void pause();
    void resume();
    /// Also true with no sound device or with the sound off, for as long as the clip would last.
    bool isPlaying() const;
    /// Plays another clip over whatever is playing, to its end, at a share of this source's volume.
    void playOneShot(std::string_view otherClip, float volumeShare = 1);

    float volume() const { return ownVolume; }
    void setVolume(float volume);
    bool isMuted() const { return muted; }
    void setMuted(bool mute);
    /// Holds from the next `play`.
    void setLoop(bool repeat) { loop = repeat; }
    void setPlayOnEnable(bool automatic) { playOnEnable = automatic; }

private:
    void onEnable() override;
    void onDisable() override;
    void readClip(const SoundRef& sound);
    bool canPlay() const { return isEnabled() && object().isActive(); }
    float audibleVolume() const { return muted ? 0 : ownVolume; }

    std::string address;
    VoiceId voice = VoiceId::None;
    float ownVolume = 1;
    bool muted = false;
    bool loop = false;
    bool playOnEnable = false;
};

} // namespace engine
