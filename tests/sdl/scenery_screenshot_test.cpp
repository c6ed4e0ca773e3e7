// A screenshot of the game room replays one frame only: the super-mode ring
// must still show its black band there, and the rain be drawn over the play.
// At the height of a lightning flash the street, where the play is, and the
// HUD stay readable: the flash lights the sky and fades out above the street.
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

// The frame the test's world last drew, saved and read back; null unless
// it is 800 x 480.
Picture screenshot(game::testing::GameTest& t, const std::string& name) {
  fs::path png = fs::temp_directory_path() / ("lastline-" + name + "-" + std::to_string(::getpid()) + ".png");
  std::string error;
  if (!engine::sdl::save_screenshot(t.canvas.commands(), t.canvas.surfaces(), game::testing::shared_assets().catalogue,
                                    game::testing::shared_assets().art, png.string(), error))
    return nullptr;
  Picture saved(IMG_Load(png.string().c_str()));
  fs::remove(png);
  if (!saved || saved->w != 800 || saved->h != 480) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The same frame with and without the ring's buffer: where the band lies,
// the picture is black but for the rain drawn over it.
Picture frame_with_ring(bool buffer, double& cx, double& cy) {
  game::testing::GameTest t;
  t.start_without_spawner();
  if (!buffer) t.world.destroy_all(t.world.types().id("objRipple_control"));
  t.frames(100);
  t.tap(game::keys::kFire);
  t.tap(game::keys::kMelee);
  t.frames(11);  // radius 100, the band 75 to 125 from the hero
  engine::Instance* ring = t.world.first("objRipple_1");
  if (!ring || *ring->var("radius") != 100) return nullptr;
  cx = ring->x() - t.world.view().x;
  cy = ring->y() - t.world.view().y;
  return screenshot(t, "ring");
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

// The game room with the hero among a few enemies, no rain (its bursts come
// at random), `steps` steps after a flash started, or after none did.
Picture room(bool flash, int steps, const std::string& name) {
  game::testing::GameTest t;
  t.start_without_spawner();
  t.world.destroy_all(t.world.types().id("objRain3"));
  t.frames(100);
  for (double dx : {140.0, 260.0}) t.world.create("object11", t.hero().x() + dx, 270);
  t.frames(20);
  if (flash) t.world.create("objThunder_sheet", 0, 0);
  t.frames(steps);
  return screenshot(t, name);
}

struct Region {
  const char* name;
  int left, top, right, bottom;  // screen pixels, right and bottom exclusive
};

// The mean change per channel over a region, 0 to 255.
double mean_change(SDL_Surface* a, SDL_Surface* b, const Region& r) {
  double sum = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch);
    const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch);
    for (int x = r.left; x < r.right; ++x)
      for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF));
  }
  return sum / (3.0 * (r.right - r.left) * (r.bottom - r.top));
}

// The street where the play is, and each HUD element with the ground it is
// read against: the icons, the texts, the bars, the star, the lives, the
// pause key and the on-screen keys.
constexpr Region kSpared[] = {
    {"street", 0, 250, 800, 480}, {"melee icon", 18, 12, 124, 108},   {"firearm icon", 148, 12, 252, 108},
    {"ammo", 276, 6, 350, 40},    {"money", 276, 46, 336, 80},        {"second bar", 0, 98, 362, 142},
    {"star", 520, 5, 600, 85},    {"level", 406, 86, 512, 120},       {"lives", 648, 88, 746, 130},
    {"pause", 758, 8, 800, 50},   {"health bar", 258, 426, 530, 460}, {"keys", 0, 370, 800, 470},
};

// At alpha 1 and at 1.2, drawn as 1: the fifth and sixth steps.
TEST(SceneryScreenshot, TheFlashAtItsPeakLightsTheSkyAndSparesTheStreetAndTheHud) {
  for (int steps : {5, 6}) {
    Picture flash = room(true, steps, "flash" + std::to_string(steps));
    Picture plain = room(false, steps, "plain" + std::to_string(steps));
    ASSERT_TRUE(flash && plain) << "screenshots of 800 x 480";
    for (const Region& r : kSpared)
      EXPECT_LE(mean_change(flash.get(), plain.get(), r), 48) << r.name << ", step " << steps;
    // The open sky between the HUD and the skyline shows the flash.
    EXPECT_GE(mean_change(flash.get(), plain.get(), {"sky", 0, 150, 800, 200}), 40) << "step " << steps;
  }
}

}  // namespace
