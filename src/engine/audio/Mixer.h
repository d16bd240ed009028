#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SoundDevice;

/// Names one playing of a clip. It stays harmless to use after the clip has ended.
enum class VoiceId : std::uint64_t { None };

/// Everything that is heard. Until the program opens the sound device it decodes nothing, yet keeps the same
/// books, so the game behaves alike with and without one. Clips below "music/" are music, all others are sounds.
class Mixer : public Service {
public:
    struct Played {
        std::string clip;
        /// Zero if it was muted or switched off.
        float volume = 0;
    };

    Mixer();
    ~Mixer() override;

    /// Tells whether there is one.
    bool openDevice();
    /// For the time that the window is minimised.
    void setSuspended(bool suspend);

    bool isSoundOn() const { return soundOn; }
    void setSoundOn(bool on);
    bool isMusicOn() const { return musicOn; }
    void setMusicOn(bool on);
    void setMasterVolume(float volume);

    void playOnce(std::string_view clip, float volume = 1) { start(clip, volume, false); }
    /// A missing clip is a fault and gives no voice.
    VoiceId start(std::string_view clip, float volume, bool loop);
    void stop(VoiceId id);
    void setPaused(VoiceId id, bool paused);
    void setVolume(VoiceId id, float volume);
    bool isPlaying(VoiceId id) const;

    bool hasClip(std::string_view clip);
    /// Seconds; zero for a missing clip.
    float clipLength(std::string_view clip);

    /// The last few hundred clips that were started, oldest first.
    const std::deque<Played>& history() const { return played; }
    void clearHistory() { played.clear(); }

private:
    struct Clip {
        std::filesystem::path file;
        float seconds = 0;
    };

    struct Voice {
        float volume = 1;
        float secondsLeft = 0;
        bool isMusic = false;
        bool loop = false;
        bool paused = false;
    };

    void beginFrame() override;
    const Clip* findClip(std::string_view address);
    float audibleVolume(const Voice& voice) const;
    void updateDevice();

    std::unique_ptr<SoundDevice> device;
    std::map<std::string, Clip, std::less<>> clips;
    std::map<VoiceId, Voice> voices;
    std::deque<Played> played;
    std::uint64_t voicesStarted = 0;
    float masterVolume = 1;
    bool soundOn = true;
    bool musicOn = true;
    bool suspended = false;
};

inline Mixer& mixer() {
    return service<Mixer>();
}

} // namespace engine
