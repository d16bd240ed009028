#pragma once

#include <span>
#include <string_view>

namespace game {

/// What each business earns after its prestiges. Both lists go by its prestige counter, and are empty for an id that
/// the table lacks.
class Prestige {
public:
    /// A business that has had so many is offered no further fight.
    static constexpr int mostPrestiges = 6;

    static std::span<const float> getPrestigeFactorListForScene(std::string_view sceneId);
    /// The cash from which the game hints at the next prestige. The prestige itself takes none.
    static std::span<const double> getPrestigeCostsListForScene(std::string_view sceneId);
    /// Past the end of the list its last factor holds; with no list it is 1.
    static float factorAt(std::string_view sceneId, int prestigeCounter);
};

} // namespace game
