#pragma once

#include <string>
#include <vector>

namespace drive {

/// What a player would see is wrong with the screen as it stands: a text that leaves its box, a key where its text
/// should be, and a control of the top-most panel that lies off the screen or under something else that takes the tap.
/// One line for each, with the object's path; none where all looks right.
std::vector<std::string> findScreenFaults();

} // namespace drive
