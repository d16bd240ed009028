#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/util/TickTimer.h"

namespace game {

class BoostInfo;

/// The power-ups: those that run, with their time, and those that the player can start.
class BoostInventoryPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<BoostInventoryPanelController>& bind);

private:
    /// `<bottles upTo="4" sprite=".."/>`, in rising order.
    struct Bottle {
        static void describe(engine::Binding<Bottle>& bind);

        int upTo = 0;
        engine::Sprite sprite;
    };

    void start() override;
    void update() override;

    void showRunning();
    void showAvailable();
    engine::Object& addSlot(std::string_view address, engine::Object& grid, int factor) const;
    void use(const std::string& name);
    void InitInfoPanel();
    /// `signText` names the one of the row's three signs that shows.
    void addInfoRow(std::string_view signText, double factor, std::string_view nameKey,
                    const std::string& duration = {});

    std::vector<Bottle> bottles;
    engine::Ref<engine::Object> availableGrid;
    engine::Ref<engine::Object> activeGrid;
    engine::Ref<engine::Object> infoPanel;
    engine::Ref<engine::Object> infoRows;

    std::vector<engine::Ref<engine::Object>> slots;
    /// The shop can be opened over the panel, so the count is watched.
    int powerUpsShown = -1;
    TickTimer tickTimer{1};
};

} // namespace game
