// The one rule for links the game hands to the system.
#include "engine/https_link.h"

#include <gtest/gtest.h>

#include "engine/excerpt.h"
#include "tests/engine/link_cases.h"

namespace engine {
namespace {

TEST(HttpsLink, NeedsHttpsAWellFormedHostAndNoBlankOrControlByte) {
  for (const auto& url : kGoodLinks) EXPECT_TRUE(is_https_link(url)) << url;
  for (const auto& url : kBadLinks) EXPECT_FALSE(is_https_link(url)) << engine::quoted(url);
  for (const auto& url : kBadLinksOffALine) EXPECT_FALSE(is_https_link(url)) << engine::quoted(url);
}

}  // namespace
}  // namespace engine
