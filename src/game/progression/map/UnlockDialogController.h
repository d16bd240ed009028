#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class CityMapController;

/// Tells in which chapter a locked business opens, and offers the way to the battle map.
class UnlockDialogController : public PanelControllerBase {
public:
    static void describe(engine::Binding<UnlockDialogController>& bind);

    void openUnlockDialogPanel(std::string_view sceneId, CityMapController& cityMap, bool clickingFromBattleMap);
    /// Opens the chapter fight's panel for the next business in line.
    static void unlockTerritoryPanel();
};

} // namespace game
