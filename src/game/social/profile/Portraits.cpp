/*
 * Builds sprite names from a picture index, passing each index through one range check, so that -1
 * or 8 yields Player0.
 */
#include "game/social/profile/Portraits.h"

namespace game {

namespace Portraits {
namespace {

int validIndex(int pictureIndex) {
    return pictureIndex >= 0 && pictureIndex < count ? pictureIndex : 0;
}

} // namespace

std::string castName(int pictureIndex) {
    return "Player" + std::to_string(validIndex(pictureIndex));
}

std::string portrait(int pictureIndex) {
    return "people/portraits/" + castName(pictureIndex);
}

std::string face(int pictureIndex) {
    return "people/faces/" + castName(pictureIndex);
}

// Odd looks are female, so their order matters: 3 is female, while 9 falls back to 0 and is not.
bool isFemale(int pictureIndex) {
    return validIndex(pictureIndex) % 2 == 1;
}

} // namespace Portraits

} // namespace game
