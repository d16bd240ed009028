#pragma once

#include "engine/base/State.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Shows how full the store of bullets is, and moves it into the balance.
class CollectBulletPanelController : public PanelControllerBase {
public:
    static inline bool& isCollectBulletPanelActive = engine::state(false);

    static void open(engine::Object& parent);
    static std::string getMinutesToHoursString(int minutes);

private:
    void start() override;
    void update() override;
    void onDestroy() override { isCollectBulletPanelActive = false; }
    void onCollectButtonClicked();
};

} // namespace game
