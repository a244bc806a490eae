/*
 * Runs the tests, with engine failures reported as test failures and each run named after its
 * suite and test.
 */
#include <gtest/gtest.h>

#include "support/Failure.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::reportFailure = [](const engine::Failure& failure) { ADD_FAILURE() << failure.what(); };
  engine::runName = [] {
    // This is null unless a test is running.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
  };
  return RUN_ALL_TESTS();
}
