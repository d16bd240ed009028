#pragma once

namespace game {

/// The bullets of some minutes' production, first for a video and then for boss money at rising prices. Four hours
/// after the last grant the video is back. Its state lies in the preferences.
class BulletGrant {
public:
    enum class Kind { Free, Video, BossMoney };

    static Kind kind();
    static int getDurationForBullets();
    static int getCostForBullets();
    static double secondsLeft();
    static bool isReady() { return secondsLeft() <= 0; }

    /// Goes back to the video if the wait is over.
    static void renewIfReady();
    /// Pays the grant that is on offer, and moves on to the next.
    static void take();

    /// The rate on which grants and instant bullets are reckoned.
    static double bulletsPerMinute();
    static void payMinutes(double minutes);

private:
    static void restartWait();
};

} // namespace game
