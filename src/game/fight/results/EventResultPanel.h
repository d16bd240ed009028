#pragma once

#include "game/fight/CapoField.h"
#include "game/fight/results/ResultPanel.h"

namespace game {

/// After an event fight, won or lost: the score counts up as the enemies' health runs down.
class EventResultPanel : public ResultPanel {
public:
    struct Points {
        int score = 0;
        int season = 0;
    };

    void FillResultPanel(Points points, bool won, double healthLeft, double totalHealth);

private:
    engine::Routine UnfillEnemyHealthProgressBar(float shareLost, int finalScore);
    void reveal(std::string_view counterPath);
};

} // namespace game
