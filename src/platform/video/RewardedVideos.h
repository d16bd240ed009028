#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Answers;
class Network;
class Screening;

/// What becomes of loads and shows. Any member may be left empty.
struct VideoListener {
    std::function<void()> loaded;
    std::function<void(int errorCode)> loadFailed;
    std::function<void()> displayed;
    std::function<void(int errorCode)> displayFailed;
    /// Only for a video watched to its end, just before `hidden`.
    std::function<void(const std::string& rewardLabel)> rewarded;
    std::function<void()> hidden;
};

/// The videos that a player watches for a reward. A show uses up the loaded video, so each needs a load before it.
/// Videos come over the network: a machine without one loads none, and shows one that it loaded before.
class RewardedVideos {
public:
    static constexpr int nothingToShow = 204;
    static constexpr int cannotDisplay = -4205;

    RewardedVideos(Answers& answers, Screening& screening, Network& network)
        : answers(answers), screening(screening), network(network) {}

    void initialise(std::function<void()> onDone);
    void setListener(VideoListener newListener) { listener = std::move(newListener); }
    void load();
    bool isReady() const { return ready; }
    void show(std::string_view placement);
    const std::string& lastPlacement() const { return placementShown; }

    /// The player's privacy choices. Nothing leaves this machine whatever they are; they are only read back.
    bool doNotSell = false;
    bool hasUserConsent = false;
    bool ageRestricted = false;

    /// For tests. To leave a video early, close the `screening()`.
    void failNextLoads(int count = 1) { loadsToFail = count; }
    void failNextShow(int count = 1) { showsToFail = count; }

private:
    Answers& answers;
    Screening& screening;
    Network& network;
    VideoListener listener;
    std::string placementShown;
    bool ready = false;
    int loadsToFail = 0;
    int showsToFail = 0;
};

RewardedVideos& videos();

} // namespace platform
