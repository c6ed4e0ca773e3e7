// The actions the layers below the shell call: an action left out would
// throw only when play first reaches it (the last life, the level's end, a
// heavy melee hit, super mode).
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace game::testing {
namespace {

TEST(ShellActions, TheShellInstallsEveryOne) {
  GameTest t;
  const ShellActions& a = t.state().shell;
  EXPECT_TRUE(a.game_over_screen);
  EXPECT_TRUE(a.exit_banner);
  EXPECT_TRUE(a.view_shake);
  EXPECT_TRUE(a.super_ring);
}

}  // namespace
}  // namespace game::testing
