/*
 * Declares a shop component that works through start and update, takes two taps from outside and
 * keeps a routine's handle. Text is only forward-declared here, so a source that calls into
 * durationText must include its full class.
 */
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
    engine::RoutineHandle watching;
};

} // namespace game
