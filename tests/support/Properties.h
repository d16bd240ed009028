#pragma once

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <sstream>
#include <string>

namespace support {

/// Checks a rapidcheck property over `cases` generated cases, inside a test whose fixture stands for all of them: for
/// a property whose every case plays the game, where the 100 cases of `RC_GTEST_PROP`, each on a new fixture, would
/// take minutes. A failure fails the test with the smallest case that rapidcheck found, and the seed to see it again
/// (`RC_PARAMS="seed=N"`).
template <class Property>
void checkCases(int cases, Property&& property) {
    rc::detail::TestParams params = rc::detail::configuration().testParams;
    params.maxSuccess = cases;
    const auto testInfo = testing::UnitTest::GetInstance()->current_test_info();
    rc::detail::TestMetadata metadata;
    metadata.id = std::string(testInfo->test_suite_name()) + "/" + testInfo->name();
    metadata.description = testInfo->name();

    const rc::detail::TestResult result = rc::detail::checkTestable(std::forward<Property>(property), metadata, params);
    if (result.template is<rc::detail::SuccessResult>()) return;
    std::ostringstream message;
    rc::detail::printResultMessage(result, message);
    ADD_FAILURE() << message.str();
}

} // namespace support
