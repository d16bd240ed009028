#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Tells the player that the cash is short, and gives way to the shop or to the lesson on how cash is earned.
class NotEngoughCash : public PanelControllerBase {
public:
    static void describe(engine::Binding<NotEngoughCash>& bind);

    void SwitchScene() { giveWayTo("ShopScene"); }
    void OpenExplanation() { giveWayTo("TutorialExplanation"); }

private:
    void giveWayTo(std::string_view sceneName);
};

} // namespace game
