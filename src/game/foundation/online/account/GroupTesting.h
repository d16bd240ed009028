#pragma once

namespace game {

/// Splits players into test groups by their user id. A player without one is in every group.
class GroupTesting {
public:
    static bool IsGroupA() { return isInGroup(0); }
    static bool IsGroupB() { return isInGroup(1); }
    static bool IsGroupC() { return isInGroup(2); }
    static bool IsGroupD() { return isInGroup(3); }
    /// No test with two groups is running.
    static bool IsGroupAFor2Groups() { return false; }

private:
    static bool isInGroup(int group);
};

} // namespace game
