// The one rule for links the game hands to the system.
#include "engine/https_link.h"

#include <gtest/gtest.h>

#include "tests/engine/link_cases.h"

namespace engine {
namespace {

TEST(HttpsLink, NeedsHttpsAndAHost) {
  for (const auto& url : kGoodLinks) EXPECT_TRUE(is_https_link(url)) << url;
  for (const auto& url : kBadLinks) EXPECT_FALSE(is_https_link(url)) << url;
}

}  // namespace
}  // namespace engine
