/*
 * Gives each test its own services on a temporary folder and steps them by hand, a sixtieth of a
 * second at a time, so that simulated seconds pass without real waiting.
 */
#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Faults.h"
#include "platform/Services.h"
#include "support/TemporaryFolder.h"

#include <optional>

#include <gtest/gtest.h>

namespace platform {

/// The services on an empty data folder.
class PlatformTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    PlatformTest() {
        engine::clock().reset();
        engine::clearFaults();
        engine::log::setListener([](engine::log::Level, std::string_view) {});
        restart();
    }

    ~PlatformTest() override {
        engine::log::setListener({});
        // A fault left over fails the test, so one that is provoked on purpose must be cleared by
        // the test itself.
        EXPECT_TRUE(engine::faults().empty());
    }

    void restart(bool attached = false) {
        // The old services must let go of the folder first, as it refuses a second owner.
        services.reset();
        services.emplace(Services::Options{.dataFolder = folder.path(), .attached = attached});
    }

    void frame() {
        engine::clock().advance(frameSeconds);
        services->update();
    }

    void wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += frameSeconds)
            frame();
    }

    // Outlives the services, which are declared after it and so destroyed before it.
    support::TemporaryFolder folder;
    std::optional<Services> services;
};

} // namespace platform
