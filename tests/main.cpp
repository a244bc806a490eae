#include <gtest/gtest.h>

#include "support/Failure.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::reportFailure = [](const engine::Failure& failure) { ADD_FAILURE() << failure.what(); };
  return RUN_ALL_TESTS();
}
