// A lightning burst: the flash brightens the room in five steps and fades in
// five more; the fork is a new branching shape at each of its draws, walking
// on down the room from where the last one ended, and fades over eight.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "engine/recording_canvas.h"
#include "game/shell/lightning_fork.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

const engine::Colour kForkColour = engine::make_colour(217, 160, 255);

// The game room with no spawner and no rain, so no burst of its own comes.
void calm_level(GameTest& t) {
  t.start_without_spawner();
  t.world.destroy_all(t.world.types().id("objRain3"));
}

std::vector<const engine::DrawLineStrip*> fork_strips(const GameTest& t) {
  std::vector<const engine::DrawLineStrip*> out;
  for (const auto& command : t.canvas.commands())
    if (const auto* s = std::get_if<engine::DrawLineStrip>(&command))
      if (s->colour == kForkColour && s->blend == engine::Blend::additive) out.push_back(s);
  return out;
}

// The flash draws sprWall stretched over the room, as far as the view shows it.
const engine::DrawStretched* flash_drawn(GameTest& t) {
  engine::SpriteId wall = t.world.art().sprite_id("sprWall");
  for (const auto& command : t.canvas.commands())
    if (const auto* s = std::get_if<engine::DrawStretched>(&command))
      if (s->sprite == wall) return s;
  return nullptr;
}

TEST(LightningFlash, RisesToOverfullFadesAndIsGoneAfter120Frames) {
  GameTest t;
  calm_level(t);
  t.hero().set_position(3000, 260);
  engine::Handle h = t.world.create("objThunder_sheet", 0, 0);
  const double alphas[] = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.0, 0.8, 0.6, 0.4, 0.2, 0};
  for (double want : alphas) {
    t.frames(1);
    engine::Instance* flash = t.world.get(h);
    ASSERT_NE(flash, nullptr);
    EXPECT_NEAR(flash->alpha, want, 1e-9);
    const engine::DrawStretched* drawn = flash_drawn(t);
    if (want < 1e-9) {
      EXPECT_EQ(drawn, nullptr);
      continue;
    }
    ASSERT_NE(drawn, nullptr) << "at alpha " << want;
    EXPECT_DOUBLE_EQ(drawn->alpha, std::min(want, 1.0)) << "1.2 draws as 1";
    EXPECT_EQ(drawn->frame, 0);
    EXPECT_EQ(drawn->tint, engine::kWhite);
    EXPECT_DOUBLE_EQ(drawn->x, 0);
    EXPECT_DOUBLE_EQ(drawn->y, 0);
    EXPECT_DOUBLE_EQ(drawn->w, 800);
    EXPECT_DOUBLE_EQ(drawn->h, 480);
  }
  t.frames(120 - 12 - 1);
  ASSERT_NE(t.world.get(h), nullptr);
  EXPECT_EQ(flash_drawn(t), nullptr) << "fading on unseen below 0";
  t.frames(1);
  EXPECT_EQ(t.world.get(h), nullptr);
}

TEST(LightningFork, FadesOverEightDrawsShowsNothingAtTheNinthAndGoesAtTheTenth) {
  GameTest t;
  calm_level(t);
  engine::Handle h = t.world.create("objThunder_fork_complex", 400, 20);
  for (int draw = 1; draw <= 10; ++draw) {
    SCOPED_TRACE(draw);
    t.frames(1);
    std::vector<const engine::DrawLineStrip*> strips = fork_strips(t);
    if (draw <= 8) {
      ASSERT_FALSE(strips.empty());
      for (const auto* s : strips) EXPECT_NEAR(s->alpha, (9 - draw) / 18.0, 1e-9);
    } else {
      EXPECT_TRUE(strips.empty());
    }
    EXPECT_EQ(t.world.get(h) == nullptr, draw == 10);
  }
}

// Nine copies a pixel apart of the 40-vertex main path and of every branch
// of two or more vertices; a branch has one vertex per whole number below
// its bound.
TEST(LightningFork, EachDrawIsANewForkThatStartsWhereTheLastWalkEnded) {
  GameTest t;
  calm_level(t);
  engine::Handle h = t.world.create("objThunder_fork_complex", 400, 20);
  auto* fork = t.world.get_as<shell::LightningFork>(h);
  ASSERT_NE(fork, nullptr);
  double from_x = 400, from_y = 20;
  int branches = 0;
  for (int draw = 1; draw <= 8; ++draw) {
    SCOPED_TRACE(draw);
    t.frames(1);
    EXPECT_DOUBLE_EQ(fork->mb_x[0], from_x);
    EXPECT_DOUBLE_EQ(fork->mb_y[0], from_y);
    EXPECT_NE(fork->_y, from_y);
    std::size_t drawn_branches = 0;
    for (const auto& b : fork->branches()) {
      EXPECT_EQ(b.points.size(), static_cast<std::size_t>(std::max(1.0, std::ceil(b.b_irr - 1e-5))));
      EXPECT_LT(b.b_irr, 40);
      drawn_branches += b.points.size() >= 2 ? 1 : 0;
    }
    EXPECT_EQ(fork->branches().size(), static_cast<std::size_t>(fork->n_br));
    branches += static_cast<int>(fork->n_br);
    std::vector<const engine::DrawLineStrip*> strips = fork_strips(t);
    ASSERT_EQ(strips.size(), 9 * (1 + drawn_branches));
    EXPECT_EQ(strips[0]->points.size(), 40u);
    double vx = t.world.view().x, vy = t.world.view().y;
    EXPECT_DOUBLE_EQ(strips[0]->points[0].x, fork->mb_x[0] - 1 - vx) << "the copy one pixel up and left";
    EXPECT_DOUBLE_EQ(strips[0]->points[0].y, fork->mb_y[0] - 1 - vy);
    from_x = fork->_x;
    from_y = fork->_y;
  }
  EXPECT_GT(branches, 0) << "about two a draw";
}

// It is drawn where it struck in the room, not where the view is.
TEST(LightningFork, StaysAtItsRoomPlaceWhenTheViewMovesOn) {
  GameTest t;
  calm_level(t);
  engine::Handle h = t.world.create("objThunder_fork_complex", 400, 20);
  auto* fork = t.world.get_as<shell::LightningFork>(h);
  t.frames(1);
  t.hero().set_position(1500, 260);
  double walker_x = fork->_x;
  t.frames(1);
  double vx = t.world.view().x;
  ASSERT_GT(vx, 500);
  EXPECT_DOUBLE_EQ(fork->mb_x[0], walker_x);
  bool centred = false;
  for (const auto* s : fork_strips(t)) centred = centred || s->points[0].x == walker_x - vx;
  EXPECT_TRUE(centred);
}

}  // namespace
}  // namespace game::testing
