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
    /// Lays out the cards anew, if an inventory is open.
    static void resetCapoList();

    void OnExitButtonClicked() override;

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    void fill();
    void fillOwnedCards();
    void fillMissingCards();
    void openProfile(const CapoPtr& capo, int position, bool locked);

    static inline bool& loadSafeShopOnTop = engine::state(false);
};

} // namespace game
