#pragma once

#include "engine/animation/Clip.h"

#include <optional>

namespace engine {

/// What an animation file says. It never changes once read, and all animators that play the file share it.
struct StateMachine {
    struct Parameter {
        enum class Kind { Trigger, Bool, Int, Float };

        std::string name;
        Kind kind = Kind::Float;
        float firstValue = 0;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Above, Below, AtLeast, AtMost };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;

        bool holdsFor(float value) const;
    };

    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions;
        /// The share of the clip that must have played.
        std::optional<float> exit;
        float fadeSeconds = 0;
    };

    /// For a transition that leads from several states.
    struct SharedTransition : Transition {
        std::vector<std::size_t> only;
        std::vector<std::size_t> except;
        bool needsTrigger = false;

        bool leadsFrom(std::size_t state) const;
    };

    struct BlendPoint {
        float at = 0;
        std::shared_ptr<const Clip> clip;
    };

    struct State {
        std::string name;
        /// Just one, unless the state blends. Sorted, and the first gives the length and the events.
        std::vector<BlendPoint> clips;
        std::optional<std::size_t> blendParameter;
        std::optional<std::size_t> speedParameter;
        std::vector<Transition> transitions;
        float speed = 1;
        bool keepsPose = false;
    };

    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<SharedTransition> sharedTransitions;
        std::size_t firstState = 0;
        float weight = 1;

        std::optional<std::size_t> findState(std::string_view stateName) const;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    std::optional<std::size_t> findParameter(std::string_view parameterName) const;
    std::optional<std::size_t> findLayer(std::string_view layerName) const;
    std::vector<std::shared_ptr<const Clip>> allClips() const;
};

} // namespace engine
