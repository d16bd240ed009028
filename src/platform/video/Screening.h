#pragma once

#include <functional>

namespace platform {

/// What the desktop shows in place of any video: a title card for five seconds of real time, which the player may
/// close early. One runs at a time.
class Screening {
public:
    enum class Kind { Rewarded, Film };
    static constexpr float lengthSeconds = 5;

    /// False if one is running already.
    bool start(Kind newKind, std::function<void(bool watchedToEnd)> onEnd);
    /// As the card's close button does.
    void close() { end(false); }
    void update(float realSeconds);

    bool isRunning() const { return static_cast<bool>(onEnd); }
    Kind kind() const { return runningKind; }
    float secondsShown() const { return shown; }

private:
    void end(bool watchedToEnd);

    Kind runningKind = Kind::Rewarded;
    float shown = 0;
    std::function<void(bool)> onEnd;
};

Screening& screening();

} // namespace platform
