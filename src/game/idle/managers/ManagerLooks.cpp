/*
 * Turns a manager's title, sprite index, unit kind and effect into sprite paths, colours and
 * localized texts. `superLookOf` makes the main choice: a super manager takes his figure, effect
 * text and icon from a fixed table, while for a hired one they are built from enum names and
 * numbers. The functions keep no state, so they can be called in any order.
 */
#include "game/idle/managers/ManagerLooks.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "game/foundation/text/ScriptTexts.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::managerLooks {

namespace {

using Effect = ManagerObject::Effect;
using Titles = ManagerObject::Titles;

struct SuperManagerLook {
    std::string_view figure;
    std::string_view effectKey;
    std::string_view effectIcon;
};

/// By sprite index.
constexpr std::array<SuperManagerLook, 6> superManagers{{
    {"CigarCigarros/floor_super_cigar", "1193", "idle/effects/earnAndMove"},
    {"PaddyPatrick/floor_right_super_patrick", "up_dec", "idle/effects/discount"},
    {"RustyKalnik/floor_super_rusty", "1196", "idle/effects/carryAndEarn"},
    {"JacquesCheval/floor_super_jockey", "1197", "idle/effects/carryAndMove"},
    {"CarloCash/floor_super_giovanni", "up_dec", "idle/effects/discount"},
    {"TinoTuner/floor_right_super_moonshiner", "1197", "idle/effects/carryAndMove"},
}};

/// A save may hold any number as the index: it is taken within the figures there are.
std::size_t superFigureOf(const ManagerObject& manager) {
    // Clamping turns -3 into 0 and 9 into 5, so the `at` in `superLookOf` stays within the six
    // rows.
    return static_cast<std::size_t>(std::clamp(manager.spriteIndex, 0, static_cast<int>(superManagers.size()) - 1));
}

/// The hired managers' figures take turns.
int figureOf(const ManagerObject& manager) {
    // The remainder of a negative number is negative in C++, hence the added count and the second
    // remainder: -1 gives 1, and 3 gives 1 as well.
    return ((manager.spriteIndex % figuresForEachTitle) + figuresForEachTitle) % figuresForEachTitle;
}

// Null means a hired manager. Otherwise the pointer leads into the constant table, so it stays
// valid and nobody has to free it.
const SuperManagerLook* superLookOf(const ManagerObject& manager) {
    if (manager.title != Titles::SuperManager) return nullptr;
    return &superManagers.at(superFigureOf(manager));
}

engine::Sprite picture(const ManagerObject& manager, std::string_view part) {
    if (const auto* look = superLookOf(manager)) return fmt::format("people/managers/{}_{}", look->figure, part);

    constexpr std::array kinds{"floor", "elevator", "BaseManager"};
    // Unit kinds count from 1 here, so any value outside 1 to 3 makes `at` throw. A floor's junior
    // with sprite index 3 and the part "head" gives "people/managers/floor_junior2_head". The
    // title's enumerator name is part of the path, so renaming it means renaming the pictures too.
    return fmt::format("people/managers/{}_{}{}_{}", kinds.at(static_cast<std::size_t>(manager.idleType) - 1),
                       engine::toLower(engine::enumName(manager.title)), figureOf(manager) + 1, part);
}

} // namespace

engine::Sprite body(const ManagerObject& manager) {
    return picture(manager, "Idle_0");
}

engine::Sprite head(const ManagerObject& manager) {
    return picture(manager, "head");
}

engine::Sprite profile(const ManagerObject& manager) {
    return picture(manager, "profile");
}

engine::Color colorOf(Titles title) {
    const auto rgb = [](float red, float green, float blue) {
        return engine::Color{red / 255, green / 255, blue / 255, 1};
    };
    switch (title) {
    case Titles::Junior: return rgb(46, 204, 227);
    case Titles::Senior: return rgb(227, 204, 46);
    case Titles::Executive: return rgb(111, 209, 57);
    case Titles::SuperManager: return rgb(255, 0, 94);
    }
    // Reached when the title holds a number that is none of the enumerators.
    return rgb(255, 255, 255);
}

std::string titleText(const ManagerObject& manager) {
    // The enumerator's name is the text key, so a renamed title needs its texts renamed as well.
    return localize(engine::enumName(manager.title));
}

engine::Sprite effectIcon(Effect effect) {
    switch (effect) {
    case Effect::MoveSpeedIncrease: return "idle/effects/move";
    case Effect::EarnSpeedIncrease: return "idle/effects/earn";
    case Effect::CapacityIncrease: return "idle/effects/carry";
    case Effect::LoadSpeedIncrease: return "idle/effects/load";
    case Effect::UpgradeCostDecrease: return "idle/effects/discount";
    case Effect::ReduceBlockadeCosts: return "idle/effects/blockade";
    // `None` and `IncreaseIncome` both end here.
    default: return "icons/idleCash";
    }
}

engine::Sprite effectIcon(const ManagerObject& manager) {
    const auto* look = superLookOf(manager);
    // The explicit `Sprite` gives both branches of the conditional the same type.
    return look ? engine::Sprite(look->effectIcon) : effectIcon(manager.effectType);
}

std::string effectName(Effect effect) {
    return localize(engine::enumName(effect));
}

std::string effectText(const ManagerObject& manager) {
    const auto* look = superLookOf(manager);
    return engine::numberText(manager.effectValue) + "x " +
           (look ? localize(look->effectKey) : effectName(manager.effectType));
}

} // namespace game::managerLooks
