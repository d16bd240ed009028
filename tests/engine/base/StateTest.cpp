/*
 * Changes values made by state and checks that resetAllState restores the first ones through the
 * same references.
 */
#include "engine/base/State.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

struct Bank {
    struct Vault {
        double cash = 25;
        // A unique_ptr cannot be copied, so a reset of Vault cannot work by copying back a kept
        // original.
        std::unique_ptr<int> key;
    };
    static inline int& diamonds = state(20);
    static inline std::string& city = state<std::string>("A1");
    static inline Vault& vault = state<Vault>();
};

TEST(State, AResetBringsBackTheFirstValues) {
    Bank::diamonds += 5;
    Bank::city = "B2";
    Bank::vault = {1e9, std::make_unique<int>(1)};

    resetAllState();

    EXPECT_EQ(Bank::diamonds, 20);
    EXPECT_EQ(Bank::city, "A1");
    EXPECT_EQ(Bank::vault.cash, 25);
    EXPECT_FALSE(Bank::vault.key);
}

} // namespace
} // namespace engine
