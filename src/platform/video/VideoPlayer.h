#pragma once

#include <string>
#include <string_view>

namespace platform {

class Answers;
class Screening;

/// Plays a film from an address. The desktop fetches nothing and shows the title card over the whole screen.
class VideoPlayer {
public:
    VideoPlayer(Answers& answers, Screening& screening) : answers(answers), screening(screening) {}

    /// The film is prepared on a later frame.
    void prepare(std::string_view address);
    bool isPrepared() const { return prepared; }
    const std::string& address() const { return filmAddress; }

    /// Does nothing unless a film is prepared.
    void play();
    void stop();
    bool isPlaying() const;
    /// Seconds of the film shown so far; zero while none plays.
    double time() const;

    /// For tests: no film gets prepared, as when its host cannot be reached.
    void setFailing(bool isFailing) { failing = isFailing; }

private:
    Answers& answers;
    Screening& screening;
    std::string filmAddress;
    bool prepared = false;
    bool failing = false;
};

VideoPlayer& videoPlayer();

} // namespace platform
