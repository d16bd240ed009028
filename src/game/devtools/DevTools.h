#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The developer's tools that the command line opens by name. No screen of the game leads to them.
namespace DevTools {

/// The story's last chapter counter, as far as the tools play or unlock it.
constexpr int lastChapter = 70;

struct Tool {
    std::string_view name;
    std::string_view scene;
    /// A simulator runs alone, reports and ends; the others open over the game.
    bool isSimulator = false;
    /// The scene that the tool needs beneath it; any that the player plays in if empty.
    std::string_view over;
    /// A panel scene that is opened first, for the tool to work in.
    std::string_view beside;
};

std::optional<Tool> find(std::string_view name);
/// "BalancingSimulator, CapoUpgradeSimulator, ..."
std::string names();

/// Opens the simulator's scene in place of any other and runs frames until it has reported; its labels, in order.
/// Nothing is saved.
std::vector<std::string> runSimulator(const Tool& tool, const std::function<void()>& runFrame);
/// Opens the tool over the first scene of the game that the player can play in, once the game has come so far.
void openOverGame(const Tool& tool);

} // namespace DevTools

} // namespace game
