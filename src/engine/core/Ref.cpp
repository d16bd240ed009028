/*
 * Gives each `Mortal` a slot and that slot's current generation, and raises the generation when it
 * dies, so that handles with the old number test dead even after the slot is reused.
 */
#include "engine/core/Ref.h"

#include "engine/core/Faults.h"

#include <stdexcept>

namespace engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

} // namespace

Mortal::Mortal() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(Life::generations.size()));
        // Starts at 1, as generation 0 marks an empty handle.
        Life::generations.push_back(1);
    }
    ownLife.slot = freeSlots.back();
    ownLife.generation = Life::generations[ownLife.slot];
    freeSlots.pop_back();
}

Mortal::~Mortal() {
    ++Life::generations[ownLife.slot];
    freeSlots.push_back(ownLife.slot);
}

void throwDeadRef(const std::type_info& refType) {
    throw std::logic_error("used an empty or dead " + readableName(refType));
}

} // namespace engine
