#include "game/devtools/DevTools.h"

#include "engine/Engine.h"
#include "game/devtools/simulators/SimulatorReport.h"
#include "game/foundation/online/FormBase.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/state/Location.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {

namespace DevTools {
namespace {

constexpr std::array tools{
    Tool{"BalancingSimulator", "BalancingSimulator", true},
    Tool{"CapoUpgradeSimulator", "CapoUpgradeSimulator", true},
    Tool{"RewardsCheck", "DevScripts", true},
    Tool{"DevPanel", "DevPanel", false},
    Tool{"DebugScripts", "DebugScripts", false},
    Tool{"DebugStory", "DebugStory", false, "", "StorySequence"},
    Tool{"DebugFight", "DebugFight", false, "FightSystemScene"},
    Tool{"TestFight", "TestFightPanel", false, "FightSystemScene"},
};

/// A simulator that has not reported by then is stuck.
constexpr int mostFrames = 600;

/// Waits for a scene that the player plays in, opens the tool over it and goes.
class ToolOpener : public engine::Component {
public:
    Tool tool;

private:
    void update() override {
        const std::string base = baseSceneName();
        const bool isPlaying = base.starts_with("Scene_") || base == "MapScene" || base == "FightSystemScene";
        if (!isPlaying || SceneChangeManager::isSwitching()) return;
        if (!tool.over.empty() && base != tool.over) {
            SceneChangeManager::LoadScene(tool.over);
            return;
        }
        // The tool's scene finds its parts in that one as it loads, so it is asked for right behind it.
        if (!tool.beside.empty()) SceneChangeManager::LoadSceneAdditive(tool.beside);
        SceneChangeManager::LoadSceneAdditive(tool.scene);
        object().destroy();
    }
};

ENGINE_COMPONENT(ToolOpener);

} // namespace

std::optional<Tool> find(std::string_view name) {
    const auto found = std::ranges::find(tools, name, &Tool::name);
    if (found == tools.end()) return std::nullopt;
    return *found;
}

std::string names() {
    std::string list;
    for (const Tool& tool : tools)
        list += (list.empty() ? "" : ", ") + std::string(tool.name);
    return list;
}

std::vector<std::string> runSimulator(const Tool& tool, const std::function<void()>& runFrame) {
    SimulatorReport::finished = false;
    engine::scenes().setActive(engine::scenes().loadNow(tool.scene, engine::LoadMode::Alone));
    for (int frame = 0; frame < mostFrames && !SimulatorReport::finished; ++frame)
        runFrame();
    if (!SimulatorReport::finished) throw std::runtime_error(std::string(tool.name) + " did not finish");
    return SimulatorReport::labels;
}

void openOverGame(const Tool& tool) {
    keptObject("DevToolOpener").getOrAdd<ToolOpener>().tool = tool;
}

} // namespace DevTools

} // namespace game
