#pragma once

#include "engine/graphics/Text.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The event's reward panel: the rewards of the event, a second row for club members, and the offer of the event
/// package.
class EventRewardManager : public PanelControllerBase {
public:
    static void describe(engine::Binding<EventRewardManager>& bind);

    void openShopScene();
    void CloseScene();
    void openEventPackage();
    void buyEventPackage();

private:
    void start() override;
    void update() override;
    engine::Routine awaitPurchase();

    engine::Ref<engine::Object> EventPackage;
    engine::Ref<engine::Text> EventPackagePriceText;
    engine::Ref<engine::Object> EventPackageButton;
    engine::Ref<engine::Object> EventEndedPanel;
    engine::Ref<engine::Object> EventWelcomePanel;
    engine::Ref<engine::Button> EnterButton;
    engine::Ref<engine::Object> vezazMembership;
};

} // namespace game
