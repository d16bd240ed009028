#pragma once

#include "game/foundation/util/IdleNumber.h"

namespace game {

struct SaveData;
struct SceneInfo;

/// The economy of a production scene, as saving and the cash display see it. A scene whose "Scripts" has one of these
/// has a scene save.
class ProductionHub {
public:
    virtual ~ProductionHub() = default;

    /// Gives the floors, the elevator and the base the state of a new business.
    virtual void InitializeIdles() = 0;
    /// Fills in the units, the managers, the boosts and the offline earnings.
    virtual void writeSceneSave(SaveData& save) = 0;
    /// Takes them back, after `InitializeIdles`; floors that the save lacks stay new. The save's time is the reference
    /// of the offline earnings. A JsonError marks the file as damaged.
    virtual void readSceneSave(const SaveData& save) = 0;

    virtual void setSceneInfos(SceneInfo& sceneInfo) = 0;
    virtual void initFromSceneInfo(SceneInfo& sceneInfo) = 0;
    /// Cash a second, computed first if there is no rate yet.
    virtual IdleNumber currentIdleCash() = 0;
};

} // namespace game
