#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// A part of the engine that exists once for each world, such as input, sprites or animation. It is made on first
/// use by `service<T>()`, and takes part in every frame from then on.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// After the frame's scene loads and first-frame hooks, before any other hook: input and replies arrive here.
    virtual void beginFrame() {}
    virtual void physicsStep(float /*seconds*/) {}
    /// After the frame hooks and routines, before the late hooks.
    virtual void animate() {}
    /// After all of the game's code and the frame's destructions: what is drawn is what this leaves.
    virtual void layOut() {}
};

namespace detail {

std::size_t newServiceSlot();
Service& serviceInSlot(std::size_t slot, std::unique_ptr<Service> (*create)());

} // namespace detail

template <class T>
T& service() {
    static const std::size_t slot = detail::newServiceSlot();
    const auto create = []() -> std::unique_ptr<Service> { return std::make_unique<T>(); };
    return static_cast<T&>(detail::serviceInSlot(slot, create));
}

} // namespace engine
