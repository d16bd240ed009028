#pragma once

namespace engine {
class Object;
}

namespace game {

/// Sends so many bullets flying from there to the screen's bullet counter, if it shows one.
void flyBullets(int icons, const engine::Object& from);

} // namespace game
