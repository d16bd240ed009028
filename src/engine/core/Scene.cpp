/*
 * Makes a scene's nameless holder, active from the start so that tagged lookups descend past it.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::Scene(std::string name) : ownName(std::move(name)), top(new Object("")) {
    top->heldScene = this;
    top->activeInTree = true;
}

} // namespace engine
