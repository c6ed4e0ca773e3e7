/*
 * Checks the HUD pictures: that they fit the screen where they are drawn, that the keys and weapon
 * icons can be told apart, and that icon frames map to the right weapon numbers. Each test builds
 * the sprite table afresh, picks rows by name and paints frames into images whose alpha and colour
 * bytes it reads. The weapon order is checked through the frame lookups, without painting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

#include "game/art/art.h"
#include "game/art/sheet.h"
#include "art_fixture.h"
#include "game/art/ui_weapons.h"

namespace {

using game::art::SpriteRow;

// A copy: callers pass a family table made on the spot.
SpriteRow row(const std::vector<SpriteRow>& rows, const std::string& name) {
  // Throws on an unknown name, which fails the calling test. Callers may bind the result to a
  // const reference, which keeps the returned copy alive to the end of their scope.
  return game::art::testing::find_row(rows, name);
}
const auto& paint = game::art::testing::painted;

int opaque_pixels(const engine::Image& img) {
  int n = 0;
  for (std::size_t k = 3; k < img.rgba.size(); k += 4) n += img.rgba[k] > 128;
  return n;
}

struct Pinned {
  const char* name;
  int frames;
  double view_x, view_y;
};

// Every HUD picture with its frame count and the view spot it is drawn at:
// it must lie wholly on the 800 x 480 screen there.
TEST(ArtHud, FramesAndPlacesOnScreen) {
  const Pinned cases[] = {{"sprite122", 2, 50, 420},  {"sprite121", 2, 160, 420}, {"sprite119", 2, 635, 420},
                          {"sprite120", 2, 745, 420}, {"sprite151", 24, 200, 60}, {"sprite152", 9, 70, 60},
                          {"sprite153", 1, 200, 60},  {"sprite133", 1, 670, 110}, {"sprite134", 2, 780, 30},
                          {"sprite194", 1, 180, 120}, {"sprite23", 16, 70, 60}};
  auto rows = game::art::hud_sprites();
  for (const Pinned& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SpriteInfo s = game::art::sprite_info(row(rows, c.name));
    EXPECT_EQ(s.frames, c.frames);
    // The view spot is where the origin lands, so the left edge is the spot less the origin. For
    // sprite122 at x 50 with a centred origin this allows a width of 100 at most, and the key test
    // below asks for at least 100, so that key has no room to grow.
    EXPECT_GE(c.view_x - s.origin_x, 0);
    EXPECT_LE(c.view_x - s.origin_x + s.width, 800);
    EXPECT_GE(c.view_y - s.origin_y, 0);
    EXPECT_LE(c.view_y - s.origin_y + s.height, 480);
  }
}

TEST(ArtHud, KeysAreRoundedButtonsAboutAHundredPixelsWithCentredOrigins) {
  auto rows = game::art::hud_sprites();
  for (const char* name : {"sprite119", "sprite120", "sprite121", "sprite122"}) {
    SCOPED_TRACE(name);
    const SpriteRow& r = row(rows, name);
    EXPECT_GE(r.width, 100);
    EXPECT_LE(r.width, 110);
    EXPECT_DOUBLE_EQ(r.origin_x, r.width / 2.0);
    EXPECT_DOUBLE_EQ(r.origin_y, r.height / 2.0);
    // Rounded: the very corner pixel stays clear.
    EXPECT_EQ(paint(r, 0).at(0, 0)[3], 0);
  }
}

// The bar frame sits over the second health bar, view (8, 104)-(351, 136),
// and must leave the bar itself to be seen.
TEST(ArtHud, BarFrameLeavesTheHealthBarClear) {
  const SpriteRow& r = row(game::art::hud_sprites(), "sprite194");
  engine::Image img = paint(r, 0);
  // Turns a view position into a picture pixel, given that the origin is drawn at view (180, 120).
  // View (180, 101) is thus 19 rows above the origin, on the frame's edge just over the bar, which
  // starts at 104.
  auto at_view = [&](double vx, double vy) {
    return img.at(static_cast<int>(vx - 180 + r.origin_x), static_cast<int>(vy - 120 + r.origin_y))[3];
  };
  EXPECT_EQ(at_view(10, 106), 0);
  EXPECT_EQ(at_view(180, 120), 0);
  EXPECT_EQ(at_view(350, 135), 0);
  EXPECT_GT(at_view(180, 101), 128);
}

// Firearm number -> icon frame, the icon table's irregular order.
TEST(ArtHud, FirearmFramesFollowTheIconTable) {
  const std::pair<int, int> cases[] = {{1, 1},   {2, 0},   {3, 2},   {4, 3},   {12, 11}, {13, 22},
                                       {14, 23}, {15, 21}, {16, 12}, {17, 14}, {18, 13}, {19, 15}, {24, 20}};
  for (auto [number, frame] : cases) EXPECT_EQ(game::art::firearm_in_frame(frame).number, number) << "frame " << frame;
  // The pairs above are only a sample; 24 different numbers from 24 frames show that no firearm
  // has two icons.
  std::set<int> numbers;
  for (int f = 0; f < 24; ++f) numbers.insert(game::art::firearm_in_frame(f).number);
  EXPECT_EQ(numbers.size(), 24u);
}

TEST(ArtHud, MeleeFramesFollowTheIconTable) {
  // All nine are listed, so no count is needed: the first two groups of three swap places and the
  // last stays in line.
  const std::pair<int, int> cases[] = {{1, 3}, {2, 4}, {3, 5}, {4, 0}, {5, 1}, {6, 2}, {7, 6}, {8, 7}, {9, 8}};
  for (auto [number, frame] : cases) EXPECT_EQ(game::art::melee_in_frame(frame).number, number) << "frame " << frame;
}

// Every family and tier reads differently: no two icon frames are alike.
TEST(ArtHud, EveryWeaponIconIsDistinct) {
  auto rows = game::art::hud_sprites();
  for (const char* name : {"sprite151", "sprite152"}) {
    const SpriteRow& r = row(rows, name);
    std::vector<std::vector<std::uint8_t>> frames;
    for (int f = 0; f < r.frames; ++f) frames.push_back(paint(r, f).rgba);
    // Compares each pair once, 276 pairs for 24 frames. One differing byte is enough to pass, so
    // this catches repeated icons, not merely similar ones.
    for (std::size_t a = 0; a < frames.size(); ++a)
      for (std::size_t b = a + 1; b < frames.size(); ++b)
        EXPECT_FALSE(std::equal(frames[a].begin(), frames[a].end(), frames[b].begin(), frames[b].end()))
            << name << " frames " << a << " and " << b << " look the same";
  }
}

TEST(ArtHud, KeysLightUpWhenHeld) {
  auto rows = game::art::hud_sprites();
  for (const char* name : {"sprite119", "sprite120", "sprite121", "sprite122", "sprite134"}) {
    const SpriteRow& r = row(rows, name);
    // Frame 0 is the key at rest and frame 1 the held one.
    EXPECT_NE(paint(r, 0).rgba, paint(r, 1).rgba) << name;
  }
}

TEST(ArtHud, EveryFramePaintsSomethingInsideItsImage) {
  for (const SpriteRow& r : game::art::hud_sprites())
    for (int f = 0; f < r.frames; ++f) {
      engine::Image img = paint(r, f);
      EXPECT_EQ(img.width, r.width);
      EXPECT_GT(opaque_pixels(img), 0) << r.name << " frame " << f;
    }
}

}  // namespace
