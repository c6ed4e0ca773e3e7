// The game's rooms painted ahead as the window does it: once what a room's
// first frame draws and its instances show is ready, its fade-in paints
// nothing more.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/sdl/renderer.h"
#include "engine/sdl/room_pictures.h"
#include "game/common/keys.h"
#include "tests/game/game_fixture.h"
#include "sdl_owners.h"

namespace {

using engine::testing::SurfaceDeleter;
using engine::testing::RendererDeleter;

using namespace engine;

// The game's own art, counting what it is asked to paint, and what it is
// asked to paint again.
class CountingPictures final : public Pictures {
 public:
  explicit CountingPictures(const Pictures& art) : art_(art) {}
  mutable int paints = 0;
  mutable int repaints = 0;
  Image sprite_frame(SpriteId sprite, int frame) const override {
    count({sprite, frame});
    return art_.sprite_frame(sprite, frame);
  }
  Image background(BackgroundId background) const override {
    count({background, -1});
    return art_.background(background);
  }
  FontSpec font(std::string_view name) const override { return art_.font(name); }
  Sound sound(std::string_view name) const override { return art_.sound(name); }

 private:
  void count(std::pair<int, int> picture) const {
    ++paints;
    if (!asked_.insert(picture).second) ++repaints;
  }

  const Pictures& art_;
  mutable std::set<std::pair<int, int>> asked_;
};

constexpr int kFadeIn = 40;  // object139f clears by 0.025 a step

class RoomStartTest : public ::testing::TestWithParam<const char*> {
 protected:
  RoomStartTest()
      : pictures_(game::testing::shared_assets().art),
        frame_(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
        target_(SDL_CreateSoftwareRenderer(frame_.get())),
        renderer_(target_.get(), game::testing::shared_assets().catalogue, pictures_) {}

  // One step drawn as the window draws it: a room's first frame once what
  // it draws and what its instances show is painted. Counts the paints the
  // drawing itself makes.
  void frame() {
    bool room_start = rooms_seen_ != game_.world.rooms_entered();
    rooms_seen_ = game_.world.rooms_entered();
    game_.frames(1);
    if (room_start) {
      sdl::PicturePlan first = sdl::pictures_drawn(game_.canvas.commands());
      sdl::PicturePlan coming = sdl::instance_pictures(game_.world);
      ASSERT_TRUE(first.prepare(renderer_.pictures(), 60));
      ASSERT_TRUE(coming.prepare(renderer_.pictures(), 60));
    }
    int before = pictures_.paints;
    renderer_.draw(game_.canvas.commands(), game_.canvas.surfaces());
    painted_in_draws_ += pictures_.paints - before;
  }

  game::testing::GameTest game_;
  CountingPictures pictures_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> frame_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> target_;
  sdl::Renderer renderer_;
  std::uint64_t rooms_seen_ = 0;
  int painted_in_draws_ = 0;
};

// room5 starts through level1's first frame.
TEST_P(RoomStartTest, TheFadeInPaintsNothingThatTheStartDidNotPrepare) {
  game_.start({.room = GetParam()});
  while (game_.world.room_name() != GetParam()) frame();
  for (int k = 0; k < kFadeIn; ++k) frame();
  EXPECT_EQ(game_.world.room_name(), GetParam());
  EXPECT_EQ(painted_in_draws_, 0);
}

// Each switch of weapon flushes the textures: the pictures come back from
// their kept pixels, none is painted again.
TEST_F(RoomStartTest, WeaponSwitchesPaintNothingAgain) {
  game_.start({.room = "level1"});
  for (int k = 0; k < 100; ++k) frame();
  for (int code : {game::keys::kNextFirearm, game::keys::kNextMelee, game::keys::kNextFirearm}) {
    game_.tap(code);
    for (int k = 0; k < 30; ++k) frame();
  }
  EXPECT_GT(pictures_.paints, 0);
  EXPECT_EQ(pictures_.repaints, 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomStartTest, ::testing::Values("room4", "splash2", "room2", "options", "level1", "room5"),
                         [](const auto& c) { return std::string(c.param); });

}  // namespace
