#include "engine/animation/StateMachineReader.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/ClipReader.h"
#include "engine/animation/Keys.h"
#include "engine/base/Strings.h"
#include "engine/scenefile/FieldValue.h"

#include <fmt/format.h>

namespace engine {
namespace {

using Condition = StateMachine::Condition;
using Kind = StateMachine::Parameter::Kind;
using State = StateMachine::State;

constexpr std::string_view fileAttributes = "name extends triggers bools ints floats ";
constexpr std::string_view clipAttributes = "loop length clip ";
constexpr std::string_view playAttributes = "speed speedBy blendBy keep ";
constexpr std::string_view onlyStateName = "Main";

constexpr auto parameterLists = std::to_array<std::pair<std::string_view, Kind>>(
    {{"triggers", Kind::Trigger}, {"bools", Kind::Bool}, {"ints", Kind::Int}, {"floats", Kind::Float}});

/// The longer signs come first, since the shorter ones lie within them.
constexpr auto comparisons = std::to_array<std::pair<std::string_view, Condition::Test>>({
    {"==", Condition::Test::Equal},
    {"!=", Condition::Test::NotEqual},
    {">=", Condition::Test::AtLeast},
    {"<=", Condition::Test::AtMost},
    {">", Condition::Test::Above},
    {"<", Condition::Test::Below},
});

std::string joined(std::initializer_list<std::string_view> wordLists) {
    std::string words;
    for (const std::string_view list : wordLists)
        words += list;
    return words;
}

float readValue(std::string_view text) {
    const std::optional<bool> flag = parseBool(text);
    return flag ? static_cast<float>(*flag) : readNumber(text);
}

void declareParameter(StateMachine& machine, std::string_view declaration, Kind kind) {
    const std::vector<std::string_view> pieces = split(declaration, '=');
    const std::size_t index = machine.findParameter(pieces.front()).value_or(machine.parameters.size());
    if (index == machine.parameters.size()) machine.parameters.emplace_back();
    machine.parameters[index] = {std::string(pieces.front()), kind, pieces.size() > 1 ? readValue(pieces[1]) : 0};
}

std::shared_ptr<const Clip> clipOf(const XmlElement& element) {
    const std::optional<std::string_view> address = element.find("clip");
    if (!address) return readClip(element);

    if (holdsClip(element)) element.line.fail("a borrowed clip brings its own tracks, events and length");
    std::shared_ptr<const Clip> borrowed = readAt(element.line, [&] { return animations().clip(*address); });
    if (!element.find("loop")) return borrowed;

    auto copy = std::make_shared<Clip>(*borrowed);
    copy->loops = flagAttribute(element, "loop");
    return copy;
}

/// Adds what one element says to a layer, which may hold the states of an extended file already.
class LayerReader {
public:
    LayerReader(const StateMachine& machine, StateMachine::Layer& layer) : machine(machine), layer(layer) {}

    void readStates(const XmlElement& element) {
        declareStates(element);

        std::vector<StateMachine::SharedTransition> shared;
        for (const XmlElement& child : element.children) {
            if (child.tag == "State") readAt(child.line, [&] { readState(child); });
            if (child.tag == "Go") shared.push_back(readAt(child.line, [&] { return readSharedTransition(child); }));
        }
        layer.sharedTransitions.insert(layer.sharedTransitions.begin(), shared.begin(), shared.end());
        if (layer.states.empty()) element.line.fail("there is neither a state nor a track");
    }

    void readOnlyState(const XmlElement& root) {
        if (layer.states.empty()) layer.states.emplace_back().name = onlyStateName;
        readAt(root.line, [&] { readPlaying(root, layer.states[layer.firstState]); });
    }

private:
    void declareStates(const XmlElement& element) {
        std::vector<std::string_view> names;
        for (const XmlElement& child : element.children) {
            if (child.tag != "State") continue;

            const std::string_view name = child.require("name");
            if (std::ranges::count(names, name) > 0) child.line.fail(fmt::format("\"{}\" is there already", name));
            names.push_back(name);
            if (!layer.findState(name)) layer.states.emplace_back().name = name;
        }
    }

    void readState(const XmlElement& element) {
        allowAttributes(element, joined({clipAttributes, playAttributes, "name next fade start"}));
        allowChildren(element, "Track Event Blend Go");

        const std::size_t index = stateNamed(element.require("name"));
        State& state = layer.states[index];
        if (flagAttribute(element, "start")) layer.firstState = index;
        readPlaying(element, state);

        std::vector<StateMachine::Transition> transitions;
        for (const XmlElement& child : element.children) {
            if (child.tag != "Go") continue;
            allowAttributes(child, "to when exit fade");
            transitions.push_back(readAt(child.line, [&] { return readTransition(child); }));
        }
        if (const auto next = element.find("next")) {
            transitions.push_back({stateNamed(*next), {}, 1.0f, numberAttribute(element, "fade", 0)});
        }
        state.transitions.insert(state.transitions.begin(), transitions.begin(), transitions.end());
    }

    void readPlaying(const XmlElement& element, State& state) const {
        state.speed = numberAttribute(element, "speed", state.speed);
        if (element.find("keep")) state.keepsPose = flagAttribute(element, "keep");
        if (const auto name = element.find("speedBy")) state.speedParameter = parameterNamed(*name);

        if (const auto name = element.find("blendBy")) {
            state.blendParameter = parameterNamed(*name);
            state.clips = readBlendPoints(element);
        } else if (state.clips.empty() || holdsClip(element) || element.find("clip")) {
            allowChildren(element, "Track Event Go Layer");
            state.blendParameter.reset();
            state.clips = {{0, clipOf(element)}};
        }
    }

    static std::vector<StateMachine::BlendPoint> readBlendPoints(const XmlElement& element) {
        allowChildren(element, "Blend Go Layer");

        std::vector<StateMachine::BlendPoint> points;
        for (XmlElement child : element.children) {
            if (child.tag != "Blend") continue;
            allowAttributes(child, joined({clipAttributes, "at"}));
            allowChildren(child, "Track Event");

            for (const XmlAttribute& attribute : element.attributes) {
                const bool holdsForAll = attribute.name == "loop" || attribute.name == "length";
                if (holdsForAll && !child.find(attribute.name) && !child.find("clip")) {
                    child.attributes.push_back(attribute);
                }
            }
            points.push_back({readNumber(child.require("at")), clipOf(child)});
        }
        if (points.empty()) element.line.fail("there is nothing to blend");
        std::ranges::stable_sort(points, {}, &StateMachine::BlendPoint::at);
        return points;
    }

    StateMachine::Transition readTransition(const XmlElement& element) const {
        StateMachine::Transition transition;
        transition.target = stateNamed(element.require("to"));
        transition.fadeSeconds = numberAttribute(element, "fade", 0);
        for (const std::string_view condition : splitList(element.find("when").value_or(""), ',')) {
            transition.conditions.push_back(readCondition(condition));
        }
        if (transition.conditions.empty() || element.find("exit"))
            transition.exit = numberAttribute(element, "exit", 1);
        return transition;
    }

    StateMachine::SharedTransition readSharedTransition(const XmlElement& element) const {
        allowAttributes(element, "to when exit fade from except");

        const StateMachine::Transition transition = readTransition(element);
        const bool needsTrigger = std::ranges::any_of(transition.conditions, [this](const Condition& condition) {
            return machine.parameters[condition.parameter].kind == Kind::Trigger;
        });
        return {transition, statesIn(element, "from"), statesIn(element, "except"), needsTrigger};
    }

    Condition readCondition(std::string_view text) const {
        for (const auto& [sign, test] : comparisons) {
            const std::size_t at = text.find(sign);
            if (at == std::string_view::npos) continue;
            return {parameterNamed(trim(text.substr(0, at))), test, readValue(trim(text.substr(at + sign.size())))};
        }
        if (text.starts_with('!')) return {parameterNamed(trim(text.substr(1))), Condition::Test::Equal, 0};
        return {parameterNamed(text), Condition::Test::NotEqual, 0};
    }

    std::vector<std::size_t> statesIn(const XmlElement& element, std::string_view attribute) const {
        std::vector<std::size_t> states;
        for (const std::string_view name : splitNames(element.find(attribute).value_or(""))) {
            states.push_back(stateNamed(name));
        }
        return states;
    }

    std::size_t stateNamed(std::string_view name) const {
        if (const auto index = layer.findState(name)) return *index;
        throw std::invalid_argument(fmt::format("there is no state \"{}\"", name));
    }

    std::size_t parameterNamed(std::string_view name) const {
        if (const auto index = machine.findParameter(name)) return *index;
        throw std::invalid_argument(fmt::format("the parameter \"{}\" is not declared", name));
    }

    const StateMachine& machine;
    StateMachine::Layer& layer;
};

void readBaseLayer(const XmlElement& root, StateMachine& machine) {
    if (machine.layers.empty()) machine.layers.emplace_back().name = "Base";
    LayerReader reader(machine, machine.layers.front());

    if (holdsClip(root) || root.find("clip") || root.find("blendBy")) {
        allowAttributes(root, joined({fileAttributes, clipAttributes, playAttributes}));
        allowChildren(root, "Track Event Blend Layer");
        reader.readOnlyState(root);
    } else {
        allowAttributes(root, fileAttributes);
        allowChildren(root, "State Go Layer");
        reader.readStates(root);
    }
}

void readFurtherLayer(const XmlElement& element, StateMachine& machine) {
    allowAttributes(element, "name weight");
    allowChildren(element, "State Go");

    const std::string_view name = element.require("name");
    const std::optional<std::size_t> known = machine.findLayer(name);
    StateMachine::Layer& layer = known ? machine.layers[*known] : machine.layers.emplace_back();
    layer.name = name;
    layer.weight = numberAttribute(element, "weight", layer.weight);
    LayerReader(machine, layer).readStates(element);
}

} // namespace

StateMachine readStateMachine(const XmlElement& root, std::string_view address) {
    if (root.tag != "Animation") root.line.fail("the root element should be <Animation>");

    StateMachine machine;
    if (const auto base = root.find("extends"))
        machine = *readAt(root.line, [&] { return animations().machine(*base); });
    machine.name = root.find("name").value_or(split(address, '/').back());

    for (const auto& [attribute, kind] : parameterLists) {
        for (const std::string_view declaration : splitNames(root.find(attribute).value_or(""))) {
            readAt(root.line, [&] { declareParameter(machine, declaration, kind); });
        }
    }

    readBaseLayer(root, machine);
    for (const XmlElement& child : root.children) {
        if (child.tag == "Layer") readFurtherLayer(child, machine);
    }
    return machine;
}

} // namespace engine
