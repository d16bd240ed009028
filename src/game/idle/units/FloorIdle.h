#pragma once

#include "engine/graphics/Sprite.h"
#include "game/idle/state/FloorIdleProps.h"
#include "game/idle/units/IdleBase.h"

namespace game {

class DoorController;
class FloorRules;
class Worker;

/// One floor below the street. Its workers fill its bucket; in deliver mode they empty it, and sell the goods.
class FloorIdle : public IdleBase {
public:
    static void describe(engine::Binding<FloorIdle>& bind);

    /// -1 for the top floor, -2 for the next. The hub sets it.
    int thisIdle = 0;
    int floorNumber() const { return -thisIdle; }

    FloorIdleProps& getIdleManagerIdle() const override;
    std::string getBaseTitle(bool translate = true) const override;
    double throughput(int level) override;
    /// The machine that works in the floor's room, whole, as the room shows it.
    const engine::Sprite& picture() const override;

    /// Shows the workshop, or the boards and the unlock panel in its place.
    void showOpen(bool open);
    bool isShownOpen() const { return shownOpen; }
    /// Marks the floor as unlocked, and saves.
    void UnblockFloor();

    DoorController& door() const { return *doorController; }
    const std::vector<engine::Ref<Worker>>& workers() const { return crew; }

private:
    void start() override;
    void setLevelText() override;
    std::unique_ptr<const UnitRules> makeRules(const std::string& sceneId) const override;
    double valueBeforeManager(IdleTypeIds id, int level) override;
    void reportLevelsToStory(int amount) const override;
    void handleAmountOfWorker();

    engine::Ref<DoorController> doorController;
    /// The scene's worker, then his copies.
    std::vector<engine::Ref<Worker>> crew;
    /// How far each copy stands from the one before.
    float crewSpacing = 0;
    /// Hidden while the floor is locked.
    std::vector<engine::Ref<engine::Object>> workshop;
    /// From bare to rich.
    std::vector<engine::Sprite> rooms;
    /// The business's machines, which take turns from the top floor down.
    std::vector<engine::Sprite> machines;
    bool shownOpen = false;
};

} // namespace game
