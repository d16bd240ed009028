/*
 * Draws a forename and a surname independently of each other and joins them with a space.
 */
#include "game/foundation/util/NameGenerator.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scenefile/Assets.h"

namespace game {
namespace {

std::vector<std::string> readNames(std::string_view table) {
    const std::string text = engine::readTableText(table);
    // Each line becomes a string of its own, as `text` ends with this function.
    const auto lines = engine::splitLines(text);
    return {lines.begin(), lines.end()};
}

} // namespace

std::string NameGenerator::CreateRandomName() {
    // Both tables are read on the first call only and then kept.
    static const auto foreNames = readNames("foundation/Manager.Forenames.txt");
    static const auto surNames = readNames("foundation/Manager.Surnames.txt");

    const std::string& foreName = engine::random().pick(foreNames);
    return foreName + ' ' + engine::random().pick(surNames);
}

} // namespace game
