#pragma once

#include "engine/core/Component.h"

#include <array>
#include <vector>

namespace engine {
class Text;
}

namespace game {

/// The star-upgrade simulator: a hundred thousand times it opens safes for fifteen capos, then tries to pay five star
/// upgrades of the best-stocked one with the cards of the others, and counts where that fails.
class TestCapoUpgrade : public engine::Component {
public:
    static constexpr int runs = 100000;
    static constexpr int capos = 15;
    static constexpr int rounds = 5;

    static void describe(engine::Binding<TestCapoUpgrade>& bind);

    /// One run: the draws, then the rounds for as long as they are paid.
    void openSafes();
    /// Pays the premises of the first `lists` premise lists out of `capoList`; false, and counted, if one cannot be
    /// paid.
    bool upgradeRound(int round, std::size_t lists);

    std::array<int, capos> capoList{};
    std::array<int, rounds> failedList{};
    int rareCounter = 0;
    int workedCounter = 0;
    int didntWorkCounter = 0;

private:
    void start() override;
    void runAll();
    void addCapoCard();
    std::string counts() const;

    const std::vector<std::vector<int>> premisesList{{2, 2, 1, 1}, {2, 1, 1, 1, 1}};
    engine::Ref<engine::Text> testTextLeg;
    engine::Ref<engine::Text> workText;
    engine::Ref<engine::Text> didntWorkText;
    engine::Ref<engine::Text> whereDidntWorkText;
    std::string upgradeLog;
};

} // namespace game
