/*
 * Reads the prestige table once, on the first lookup, into a map by business id, and answers all
 * three queries from it. The spans handed out point into that static map, so they stay valid until
 * the program ends.
 */
#include "game/progression/prestige/Prestige.h"

#include "engine/base/CsvTable.h"
#include "engine/base/Strings.h"
#include "engine/scenefile/Assets.h"

namespace game {

namespace {

struct Steps {
    std::vector<float> factors;
    std::vector<double> costs;
};

template <class Number>
std::vector<Number> numbersIn(std::string_view list) {
    std::vector<Number> numbers;
    for (const auto& word : engine::split(list, ' '))
        numbers.push_back(static_cast<Number>(engine::parseDouble(word).value()));
    return numbers;
}

const Steps& stepsOf(std::string_view sceneId) {
    static const auto table = [] {
        std::map<std::string, Steps, std::less<>> steps;
        // `emplace` keeps the first row when an id comes twice.
        for (const engine::CsvRow& row : engine::readTable("progression/Prestige.csv"))
            steps.emplace(row.text(0), Steps{numbersIn<float>(row.text(1)), numbersIn<double>(row.text(2))});
        return steps;
    }();
    // Unknown ids share this one empty entry, so a lookup can return a reference in either case.
    static const Steps none;
    const auto found = table.find(sceneId);
    return found != table.end() ? found->second : none;
}

} // namespace

std::span<const float> Prestige::getPrestigeFactorListForScene(std::string_view sceneId) {
    return stepsOf(sceneId).factors;
}

std::span<const double> Prestige::getPrestigeCostsListForScene(std::string_view sceneId) {
    return stepsOf(sceneId).costs;
}

float Prestige::factorAt(std::string_view sceneId, int prestigeCounter) {
    const std::vector<float>& factors = stepsOf(sceneId).factors;
    if (factors.empty()) return 1;
    // With three factors, counter 1 gives the second and counter 5 is held at index 2, the third.
    return factors[std::min(static_cast<std::size_t>(prestigeCounter), factors.size() - 1)];
}

} // namespace game
