/*
 * Finds a figure's frames in an atlas by their names alone. baseName strips number and set from
 * one picture's name, and framesOf uses matching to collect a set and then orders it by number.
 */
#include "game/ui/figures/SpriteSheet.h"

#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

namespace game {

namespace spriteSheet {

std::optional<std::string> baseName(std::string_view pictureName, std::string_view customSet) {
    // "LoadedBoss_Idle_3(Clone)" leaves the stem "Boss_Idle", and so the base "Boss".
    static const engine::Regex numberedFrame("^(?:Loaded)?(.*)_[0-9]+(?:\\(Clone\\))?$");
    const auto groups = numberedFrame.find(pictureName);
    if (!groups) return std::nullopt;

    const std::string& stem = groups->at(1);
    for (const std::string_view set : {idleSet, rightSet, leftSet, customSet}) {
        // Every stem ends with an empty suffix, so an empty custom set has to be skipped.
        if (!set.empty() && stem.ends_with(set)) return stem.substr(0, stem.size() - set.size());
    }
    return std::nullopt;
}

Frames matching(std::span<const engine::Sprite> atlas, std::string_view wanted) {
    const bool wantsOverlays = engine::contains(wanted, "color");
    Frames found;
    for (const engine::Sprite& sprite : atlas) {
        const std::string name = sprite.name();
        if (engine::contains(name, wanted) && (wantsOverlays || !engine::contains(name, "color"))) {
            found.push_back(sprite);
        }
    }
    return found;
}

Frames framesOf(std::span<const engine::Sprite> atlas, std::string_view wanted) {
    const Frames found = matching(atlas, wanted);
    // One slot per match: with frames 0, 1 and 3, number 3 falls outside the three slots, slot 2
    // stays empty, and 0 and 1 remain. Of two sprites with the same number the later one wins.
    Frames frames(found.size());
    for (const engine::Sprite& sprite : found) {
        const std::string name = sprite.name();
        const int number = engine::parseInt(name.substr(name.rfind('_') + 1)).value_or(-1);
        if (number >= 0 && number < std::ssize(frames)) frames[static_cast<std::size_t>(number)] = sprite;
    }
    frames.erase(std::ranges::find(frames, engine::Sprite()), frames.end());
    return frames;
}

} // namespace spriteSheet

} // namespace game
