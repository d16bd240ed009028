/*
 * Turns clan replies into summaries and derives level, member cap and progress from the experience
 * points. Level and cap come from the shared rules in wire::clans, while the progress for the bar
 * and its text is worked out here from the span that spanOf finds.
 */
#include "game/clans/model/VezazFamily.h"

#include "engine/base/Numbers.h"
#include "wire/ClanRules.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace game {

namespace {

using engine::Json;

// A level's span of points, in single precision: the last boundary passed and the next one. Empty when the total
// lies on or below the first boundary, or exactly on a later one.
struct Span {
    float total = 0;
    float from = 0;
    float to = 0;
};

std::optional<Span> spanOf(int experiencePoints) {
    // Points count from the first boundary of 5000. 1000 points give a total of 6000, which lies
    // between 5000 and 6150, so progress is 1000/1150, about 0.87. With 0 points the loop never
    // runs and the span is empty.
    const float total = static_cast<float>(experiencePoints) + VezazFamily::baseEpToCalculateLevels;
    float boundary = VezazFamily::baseEpToCalculateLevels;
    while (boundary < total) {
        const float previous = boundary;
        boundary *= VezazFamily::levelFactor;
        if (boundary > total) return Span{total, previous, boundary};
    }
    return std::nullopt;
}

VezazMember makePlaceholder() {
    const PlayerProfileDisplay display("Fake", 0, 0, "Fake");
    PlayerProfileFriends profile{.playerProfileDisplay = display, .sceneIdLastUnlockedLocation = "A1"};
    return VezazMember{.playerProfile = profile};
}

} // namespace

const VezazMember& VezazFamily::defaultMemberToFakeList() {
    // Built once on first use and then shared; the member lists below hold copies of it.
    static const VezazMember placeholder = makePlaceholder();
    return placeholder;
}

int VezazFamily::getLevel() const {
    return wire::clans::levelOf(experiencePoints);
}

int VezazFamily::getMaximumAmountOfMemebers(int level) {
    return wire::clans::memberCapOf(level);
}

bool VezazFamily::hasVezazEnoughPlacesLeft() const {
    // Placeholders count as members, so this also works for a clan from a list.
    return std::ssize(vezazMembers) < getMaximumAmountOfMemebers(getLevel());
}

float VezazFamily::getProgressInLevel() const {
    const std::optional<Span> span = spanOf(experiencePoints);
    if (!span) return 0;
    return (span->total - span->from) / (span->to - span->from);
}

std::string VezazFamily::getProgressInLevelString() const {
    const std::optional<Span> span = spanOf(experiencePoints);
    if (!span) return "0/0";
    // The need is rounded up and the gain cut down: 2000 points lie 850 into a span of 1414.5 and
    // give "850/1415".
    const float needed = std::ceil(span->to - span->from);
    const int neededText = std::isfinite(needed) ? engine::toInt(needed) : std::numeric_limits<int>::min();
    return fmt::format("{}/{}", engine::toInt(std::trunc(span->total - span->from)), neededText);
}

std::vector<VezazFamily> VezazFamily::createVezazFamilyInfo(const Json& reply) {
    std::vector<VezazFamily> families;
    if (!reply.isArray()) return families;
    for (const Json& entry : reply)
        families.push_back(createVezazFamilyFromServerData(entry));
    return families;
}

VezazFamily VezazFamily::createVezazFamilyFromServerData(const Json& entry) {
    constexpr std::size_t valueCount = 7;
    // The values are read by position, so the count is checked before any index is used.
    checkMemberCount(entry, valueCount, "createVezazFamilyInfo");
    constexpr std::size_t largestList = 50;
    // Clamped before the cast, because a negative count would become a huge size: -3 gives 0 and
    // 400 gives 50.
    const auto memberCount = static_cast<std::size_t>(std::clamp(entry.at(6).toInt(), 0, int{largestList}));
    return {.id = entry.at(0).toInt(),
            .vezazName = readPlayerName(entry.at(1)),
            .logoIndex = entry.at(3).toInt(),
            .experiencePoints = entry.at(4).toInt(),
            .vezazMembers = std::vector(memberCount, defaultMemberToFakeList()),
            .vezazDescription = entry.at(2).text(),
            .type = static_cast<VezazType>(entry.at(5).toInt())};
}

} // namespace game
