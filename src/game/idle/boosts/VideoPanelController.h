#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/idle/boosts/VideoOffer.h"

namespace game {

/// A panel that gives something for a video, and may point to the offers that go with it.
class VideoPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<VideoPanelController>& bind);

protected:
    /// Does nothing while a video runs or the panel closes.
    void watch(VideoOffer offer);
    bool isWatchingVideo() const { return video.isRunning(); }
    /// Writes `readyKey` on the button, or why no video can be watched now.
    void showVideoButton(engine::Object& button, std::string_view readyKey, bool isWanted = true) const;

private:
    virtual void onVideoWatched() = 0;
    /// A video that started and did not pay: `reason` says what became of it.
    virtual void onVideoFailed(const std::string& reason);
    virtual bool isOnline() const;

    void lateUpdate() override;
    engine::Routine showVideo(VideoOffer offer);
    void openRemoveAdsPanel();
    void openShop();

    /// Each is hidden once the player owns what it sells.
    engine::Ref<engine::Object> removeAdsButton;
    engine::Ref<engine::Object> doubleIncomeOffer;
    engine::RoutineHandle video;
};

} // namespace game
