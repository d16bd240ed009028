/*
 * Turns the server's JSON answers into player records. The readers take members by position, so
 * the order in which the server lists them must match the indices used here. A wrong member count
 * is only logged; reading goes on, and a position that cannot be read then ends in
 * engine::JsonError. Display names pass through readPlayerName before they are stored.
 */
#include "game/social/profile/PlayerRecords.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "game/foundation/util/VexLogger.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

using engine::Json;

constexpr std::size_t longestName = 40;

// Null means that the player has no figure on the board yet, which counts as 0 instead of an
// error.
double scoreOrZero(const Json& value) {
    return value.isNull() ? 0 : value.toDouble();
}

int numberOrZero(const Json& value) {
    return value.isNull() ? 0 : value.toInt();
}

} // namespace

void checkMemberCount(const Json& object, std::size_t expected, std::string_view reader) {
    if (object.size() != expected)
        VexLogger::Error(fmt::format("Wrong json in results for {}()! List count = {}", reader, object.size()));
}

std::string readPlayerName(const Json& value) {
    // Cutting first is fine because the replacement below swaps one byte for one byte and leaves
    // the length alone.
    std::string name = engine::utf8Truncate(value.text(), longestName);
    // The letter is taken as unsigned because the bytes of a multi-byte UTF-8 character are 128 or
    // more; as signed char they could be negative and would be blanked as control characters.
    std::ranges::replace_if(name, [](unsigned char letter) { return letter < ' '; }, ' ');
    return name;
}

PlayerProfileDisplay PlayerProfileDisplay::createPlayerProfileDisplays(const Json& object) {
    checkMemberCount(object, 3, "createPlayerProfileDisplays");
    const std::string name = readPlayerName(object.at(0));
    return {name, object.at(1).toInt(), object.at(2).toInt(), name};
}

// A board's entry is found by the enum's name, so renaming a Board value breaks the lookup. The
// entry is a pair of score and rank.
PlayerScore PlayerScore::createPlayerScoreForLocation(const Json& object, Board board) {
    const Json& entry = object.at(engine::enumName(board));
    return {scoreOrZero(entry.at(0)), numberOrZero(entry.at(1))};
}

PlayerProfileFriends PlayerProfileFriends::createNewPlayerInFriendLeaderboard(const Json& object) {
    // Eleven is the four leading members plus one entry for each of the seven boards.
    checkMemberCount(object, 11, "createNewPlayerPlayerProfile");
    PlayerProfileFriends profile;
    // The location sits at position 2, between picture and VIP index, hence the jump from 1 to 3.
    profile.playerProfileDisplay = {readPlayerName(object.at(0)), object.at(1).toInt(), object.at(3).toInt(), ""};
    profile.sceneIdLastUnlockedLocation = readPlayerName(object.at(2));
    for (const Board board : engine::enumValues<Board>())
        profile.on(board) = PlayerScore::createPlayerScoreForLocation(object, board);
    return profile;
}

PlayerProfileTopScorer PlayerProfileTopScorer::createNewPlayerInTopScorerLeaderboard(const Json& object) {
    checkMemberCount(object, 6, "createNewPlayerPlayerProfile");
    return {
        .playerProfileDisplay = {readPlayerName(object.at(0)), object.at(1).toInt(), numberOrZero(object.at(5)), ""},
        .idleCash = scoreOrZero(object.at(3)),
        .rank = numberOrZero(object.at(4)),
        .lastUnlockedLocation = object.at(2).text()};
}

// An entry that cannot be read throws out of the loop, so the caller gets the full list or none.
std::vector<PlayerProfileTopScorer> PlayerProfileTopScorer::readList(const Json& array) {
    std::vector<PlayerProfileTopScorer> entries;
    if (!array.isArray()) return entries;
    for (const Json& entry : array)
        entries.push_back(createNewPlayerInTopScorerLeaderboard(entry));
    return entries;
}

} // namespace game
