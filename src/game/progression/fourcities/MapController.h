#pragma once

#include "engine/core/Component.h"
#include "game/foundation/scenes/CurrentSceneInfosState.h"
#include "game/progression/fourcities/BusinessButtons.h"

namespace game {

class MapDialogPanelController;

/// A map of four cities on which businesses and cities are bought for cash. Each city is a child "Location<n>" with
/// a button for each business below its "Map". The game's own map does not use it.
class MapController : public engine::Component {
public:
    static void describe(engine::Binding<MapController>& bind);

    Location getActivatedLocation() const;
    std::string getSceneName(const std::string& sceneId) const;
    std::string getSceneIdAndNameString(const std::string& sceneId, std::string_view delimiter) const;

    /// While the tree is locked, the dialog that sells it.
    void OpenSkillTreePanel() const;
    void OnUnlockButtonClicked();
    void onUnlockDialogClosed() { offeredSceneId.clear(); }

private:
    void start() override;
    void update() override;
    void bindButtons();
    void showCity(Location city) const;
    void showTopBar(Location city) const;
    void showSkillTreeLock() const;

    void onSceneButtonClicked(const std::string& sceneId);
    void openUnlockDialog(const std::string& sceneId);
    void unlockCity(const std::string& firstBusiness);
    bool isComplete(Location city) const;
    static void buy(const std::string& sceneId, IdleNumber cost, Location payingCity);

    CurrentSceneInfosState stateForPanels(Location shown) const;
    static void openRacketeeringScene();
    static void openEventScene();
    static void openSuperManagerInventoryScene();

    BusinessButtons buttons;
    std::vector<engine::Ref<engine::Object>> cityMarkers;
    engine::Ref<MapDialogPanelController> _mapDialogPanelController;
    engine::Ref<engine::Object> top;
    engine::Ref<engine::Object> bottom;
    engine::Ref<engine::Object> worldMap;
    engine::Ref<engine::Object> worldMapPanel;
    engine::Ref<engine::Object> skilltreeDialog;
    engine::Ref<engine::Object> copLock;

    /// What the dialog's button buys; empty while it offers nothing.
    std::string offeredSceneId;
};

} // namespace game
