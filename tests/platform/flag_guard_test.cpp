#include "platform/core/flag_guard.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(FlagGuard, RestoresFlagOnNormalExitAndOnError) {
  bool filling = false;
  {
    platform::FlagGuard g(filling);
    EXPECT_TRUE(filling);
  }
  EXPECT_FALSE(filling);

  try {
    platform::FlagGuard g(filling);
    throw std::runtime_error("boom");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(filling);

  bool already = true; // nested use keeps the outer value
  {
    platform::FlagGuard g(already, false);
    EXPECT_FALSE(already);
  }
  EXPECT_TRUE(already);
}
