#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// For a city that is not built yet.
class CommingSoonPanelController : public PanelControllerBase {};

/// A notice that its own button or the back key closes.
class UnlockInformationController : public PanelControllerAndroidBackButtonHandler {
public:
    static void describe(engine::Binding<UnlockInformationController>& bind);

    void OnExitButtonClicked() override { closePanel(); }
    void exitButtonClicked() { OnExitButtonClicked(); }
    void destroyObject() { object().destroy(); }
};

} // namespace game
