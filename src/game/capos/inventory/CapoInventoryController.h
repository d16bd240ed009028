#pragma once

#include "engine/base/State.h"
#include "game/capos/collection/Capo.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The collection screen: the player's capos with the strongest first, and below them, in grey, those still missing.
class CapoInventoryController : public PanelControllerBase {
public:
    static inline bool& capoInventoryOpen = engine::state(false);

    /// The next inventory opens with the safe shop over it.
    static void SetLoadSafeShopOnTop() { loadSafeShopOnTop = true; }
    static bool isCapoInventoryOpen() { return capoInventoryOpen; }
    /// Lays out the cards anew, if an inventory is open.
    static void resetCapoList();
    /// Only those of the owned capos, whose levels and stars may have changed.
    static void OrderOwnedCapoList();
    /// The one on every card.
    static engine::Sprite GetProfileSpriteForCapo(const Capo& capo) { return capo.portrait(); }

    void OnExitButtonClicked() override;

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    void fill();
    void SetOwnedCapoList();
    void SetNotOwnedCapoList();
    void OnCapoCardClicked(const CapoPtr& capo, int counter, bool locked);
    void openExchangeCapoPanel();

    static inline bool& loadSafeShopOnTop = engine::state(false);
};

} // namespace game
