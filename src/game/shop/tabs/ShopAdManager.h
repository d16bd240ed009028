#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Gives a common chest for a video, once in four hours.
class ShopAdManager : public engine::Component {
public:
    static void describe(engine::Binding<ShopAdManager>& bind);

    void OnBonusButtonClicked();
    void OpenRemoveAdsPanel();

private:
    void start() override;
    void update() override;
    engine::Routine watchForChest();
    void grantChest();
    void restartWait();
    double secondsLeft() const;

    engine::Ref<engine::Object> chestButton;
    engine::Ref<engine::Object> durationObj;
    engine::Ref<engine::Text> durationText;
    engine::Ref<engine::Object> removeAdsButton;
    /// Local time of the last chest, or of the last video that did not pay.
    engine::DateTime lastButtonClick;
    engine::RoutineHandle watching;
};

} // namespace game
