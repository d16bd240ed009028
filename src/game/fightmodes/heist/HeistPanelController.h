#pragma once

#include "engine/input/Pointer.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class HeistPathPrefab;

/// The day's heist: the bars and buttons over its map, which a drag moves.
class HeistPanelController : public PanelControllerBase, public engine::DragHandler {
public:
    /// Opens the map, and this panel over it.
    static void open();

    void OnExitButtonClicked() override;

private:
    void start() override;
    void update() override;
    void onDrag(const engine::PointerEvent& event) override;
    void onFightButtonClicked();
    /// Tells that today's heist is done.
    void loadNotUnlockedInfoPanel();
    void onShopButtonClicked();
    void onInfoButtonClicked();

    engine::Ref<HeistPathPrefab> heistPathPrefab;
};

} // namespace game
