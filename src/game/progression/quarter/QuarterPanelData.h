#pragma once

#include "engine/base/State.h"

namespace game {

/// Which of the quarter's buildings carry a mark or an arrow, and which one it scrolls to. None of it is saved.
class QuarterPanelData {
public:
    /// One building, or a set of them.
    enum FeatureButton : unsigned {
        None = 0,
        DailyReward = 1,
        SuperManager = 2,
        ChestInventory = 4,
        Milestones = 8,
        Racketeering = 16,
        Skilltree = 32,
        Roulette = 64,
        Shootout = 128,
        PlayerProfile = 256,
        VezazClan = 512,
    };

    static unsigned NotifierFlags() { return notifierFlags; }
    static unsigned TutorialFlags() { return tutorialFlags; }
    static FeatureButton scrollTargetOnEntry() { return scrollTarget; }

    /// Several bits are set only if none of them is, and cleared only if all are.
    static void SetNotifierFlag(unsigned buttons, bool state) { change(notifierFlags, buttons, state); }
    static void SetTutorialArrowFlag(unsigned buttons, bool state) { change(tutorialFlags, buttons, state); }
    static void SetScrollTarget(FeatureButton button) { scrollTarget = button; }

private:
    static void change(unsigned& flags, unsigned buttons, bool state) {
        const unsigned before = state ? 0 : buttons;
        if ((flags & buttons) == before) flags ^= buttons;
    }

    static inline unsigned& notifierFlags = engine::state(0U);
    static inline unsigned& tutorialFlags = engine::state(0U);
    static inline FeatureButton& scrollTarget = engine::state(None);
};

} // namespace game
