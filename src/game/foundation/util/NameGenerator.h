#pragma once

#include <string>

namespace game {

/// Makes up names for managers, opponents and new players.
class NameGenerator {
public:
    static std::string CreateRandomName();
};

} // namespace game
