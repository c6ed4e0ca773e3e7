// A screenshot of the game room replays one frame only: the super-mode ring
// must still show its black band there, and the rain be drawn over the play.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "engine/sdl/screenshot.h"
#include "game/common/keys.h"
#include "sdl_owners.h"
#include "tests/game/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using Picture = std::unique_ptr<SDL_Surface, engine::testing::SurfaceDeleter>;

Uint32 rgb_at(SDL_Surface* argb, int x, int y) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
  return row[x] & 0xFFFFFF;
}

// The same frame with and without the ring's buffer: where the band lies,
// the picture is black but for the rain drawn over it.
Picture frame_with_ring(bool buffer, double& cx, double& cy) {
  game::testing::GameTest t;
  t.start_without_spawner();
  if (!buffer) t.world.destroy_all(t.world.types().require("objRipple_control"));
  t.frames(100);
  t.tap(game::keys::kFire);
  t.tap(game::keys::kMelee);
  t.frames(11);  // radius 100, the band 75 to 125 from the hero
  engine::Instance* ring = t.world.first("objRipple_1");
  if (!ring || *ring->var("radius") != 100) return nullptr;
  cx = ring->x() - t.world.view().x;
  cy = ring->y() - t.world.view().y;
  fs::path png = fs::temp_directory_path() / ("lastline-ring-" + std::to_string(::getpid()) + ".png");
  std::string error;
  if (!engine::sdl::save_screenshot(t.canvas.commands(), t.canvas.surfaces(), game::testing::shared_assets().catalogue,
                                    game::testing::shared_assets().art, png.string(), error))
    return nullptr;
  Picture saved(IMG_Load(png.string().c_str()));
  fs::remove(png);
  if (!saved || saved->w != 800 || saved->h != 480) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

TEST(SceneryScreenshot, TheRingsBandIsBlackRoundTheHero) {
  double cx = 0, cy = 0;
  Picture ringed = frame_with_ring(true, cx, cy);
  Picture plain = frame_with_ring(false, cx, cy);
  ASSERT_TRUE(ringed && plain) << "a screenshot of 800 x 480 each";
  int black = 0, looked = 0;
  for (int k = 0; k < 90; ++k) {
    double a = (20 + k) * std::numbers::pi / 180;  // the upper right, clear of the HUD and the hero
    int x = static_cast<int>(cx + 100 * std::cos(a)), y = static_cast<int>(cy - 100 * std::sin(a));
    if (x < 0 || x >= 800 || y < 0 || y >= 480) continue;
    Uint32 with = rgb_at(ringed.get(), x, y), without = rgb_at(plain.get(), x, y);
    looked += 1;
    // The rain adds only blue, over the band as over the backdrop.
    bool band = ((with >> 16) & 0xFF) == 0 && ((with >> 8) & 0xFF) == 0;
    black += band && (without & 0xFFFF00) != 0 ? 1 : 0;
  }
  ASSERT_GT(looked, 40);
  EXPECT_GT(black, looked * 9 / 10);
}

}  // namespace
