/*
 * Fills the dialog for a locked business and wires its one button, which either leads to the
 * battle map or just closes the dialog. The second entry point, unlockTerritoryPanel(), passes on
 * to the battle map's own panel.
 */
#include "game/progression/map/UnlockDialogController.h"

#include "game/fightmodes/PlacePictures.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/progression/map/CityMapController.h"
#include "game/progression/map/MapProgress.h"

namespace game {

ENGINE_COMPONENT(UnlockDialogController);

void UnlockDialogController::describe(engine::Binding<UnlockDialogController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(unlockTerritoryPanel);
}

void UnlockDialogController::openUnlockDialogPanel(std::string_view sceneId, CityMapController& cityMap,
                                                   bool clickingFromBattleMap) {
    const engine::Object& panel = child("unlockPanel");
    panel.get<engine::Text>("money_needed_label").setText(localize("1812", cityMap.GetSceneUnlockChapters(sceneId)));
    panel.get<engine::Text>("UnlockButton/Text").setText(localize(clickingFromBattleMap ? "1944" : "1847"));
    panel.get<engine::Text>("Banner/Text").setText(businessName(sceneId));
    panel.get<engine::Image>("Picture").setSprite(businessPicture(sceneId));

    auto& button = panel.get<engine::Button>("UnlockButton");
    // The same button serves every opening. Without this, listeners would pile up and one tap
    // would toggle the battle map several times.
    button.onClick.removeAll();
    button.onClick.add(this, [this, map = engine::Ref(cityMap), clickingFromBattleMap] {
        // Coming from the battle map there is nothing to toggle, so the tap just closes the
        // dialog.
        if (!clickingFromBattleMap) map->ToggleBattleMap();
        object().setActive(false);
    });
    object().setActive(true);
}

void UnlockDialogController::unlockTerritoryPanel() {
    BattleMapPanelController::open(MapProgress::nextSceneIdToBeUnlocked(), false);
}

} // namespace game
