#include "engine/animation/StateMachine.h"

#include <algorithm>

namespace engine {
namespace {

template <class Item>
std::optional<std::size_t> indexByName(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<std::size_t>(found - items.begin());
}

} // namespace

bool StateMachine::Condition::holdsFor(float value) const {
    switch (test) {
    case Test::Equal: return value == operand;
    case Test::NotEqual: return value != operand;
    case Test::Above: return value > operand;
    case Test::Below: return value < operand;
    case Test::AtLeast: return value >= operand;
    case Test::AtMost: return value <= operand;
    }
    return false;
}

bool StateMachine::SharedTransition::leadsFrom(std::size_t state) const {
    if (!only.empty()) return std::ranges::count(only, state) > 0;
    // A condition that stays true would otherwise restart its state on every frame.
    if (state == target && !needsTrigger) return false;
    return std::ranges::count(except, state) == 0;
}

std::optional<std::size_t> StateMachine::Layer::findState(std::string_view stateName) const {
    return indexByName(states, stateName);
}

std::optional<std::size_t> StateMachine::findParameter(std::string_view parameterName) const {
    return indexByName(parameters, parameterName);
}

std::optional<std::size_t> StateMachine::findLayer(std::string_view layerName) const {
    return indexByName(layers, layerName);
}

std::vector<std::shared_ptr<const Clip>> StateMachine::allClips() const {
    std::vector<std::shared_ptr<const Clip>> clips;
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            for (const BlendPoint& point : state.clips)
                clips.push_back(point.clip);
        }
    }
    return clips;
}

} // namespace engine
