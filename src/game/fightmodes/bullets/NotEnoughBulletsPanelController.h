#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Tells a player who cannot pay for an upgrade where bullets come from.
class NotEnoughBulletsPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<NotEnoughBulletsPanelController>& bind);

private:
    void start() override;
    void OnPassiveIncomeButtonClicked();
    void OnBuyBulletsButtonClicked();
    static void OnBulletFightButtonClicked();
};

} // namespace game
