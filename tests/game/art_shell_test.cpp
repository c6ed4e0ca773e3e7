#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/art/art.h"
#include "game/art/sheet.h"
#include "art_fixture.h"

namespace {

using game::art::SpriteRow;

// A copy: callers pass a family table made on the spot.
SpriteRow row(const std::vector<SpriteRow>& rows, const std::string& name) {
  return game::art::testing::find_row(rows, name);
}
const auto& paint = game::art::testing::painted;

struct Frames {
  const char* name;
  int at_least;
  int at_most;
};

TEST(ArtShell, FrameCounts) {
  std::vector<Frames> cases = {{"spr_kn1", 24, 24}, {"spr_kn5", 24, 24}, {"spr_kn8", 24, 24}, {"spr_km1", 9, 9},
                               {"spr_km3", 9, 9},   {"spr_object130", 6, 99}, {"spr_object18", 2, 99},
                               {"spr_object165", 2, 99}, {"spr_object193", 2, 99}, {"spr_inon", 2, 99},
                               {"spr_object164", 2, 99}, {"logo_sp", 2, 99}, {"sprite1102", 1, 1}};
  for (int k = 1; k <= 8; ++k) cases.push_back({"", 3, 3});
  auto rows = game::art::shell_sprites();
  int ammo = 0;
  for (const Frames& c : cases) {
    std::string name = *c.name ? c.name : "spr_kn" + std::to_string(++ammo) + "a";
    SCOPED_TRACE(name);
    int frames = row(rows, name).frames;
    EXPECT_GE(frames, c.at_least);
    EXPECT_LE(frames, c.at_most);
  }
}

// Buttons show frame 1 while pressed: it exists and looks pressed.
TEST(ArtShell, ButtonsHaveAPressedFrame) {
  auto rows = game::art::shell_sprites();
  for (const char* name : {"spr_object52", "spr_object180", "spr_object181", "spr_object183", "spr_object190",
                           "spr_object191", "spr_object192", "spr_object195", "spr_PLAY", "spr_dom", "spr_saveD"}) {
    SCOPED_TRACE(name);
    const SpriteRow& r = row(rows, name);
    ASSERT_GE(r.frames, 2);
    EXPECT_NE(paint(r, 0).rgba, paint(r, 1).rgba);
  }
}

// The fade overlays draw it at view (400, 240) to cover the view.
TEST(ArtShell, FadeOverlayCoversTheView) {
  engine::SpriteInfo s = game::art::sprite_info(row(game::art::shell_sprites(), "sprite1102"));
  EXPECT_EQ(s.width, 800);
  EXPECT_EQ(s.height, 480);
  EXPECT_DOUBLE_EQ(s.origin_x, 400);
  EXPECT_DOUBLE_EQ(s.origin_y, 240);
  engine::Image img = paint(row(game::art::shell_sprites(), "sprite1102"), 0);
  for (auto [x, y] : {std::pair{0, 0}, {799, 479}, {400, 240}}) EXPECT_EQ(img.at(x, y)[3], 255);
}

// The flash's picture, stretched over a room 480 tall: white, alike along
// x, lit evenly over the sky and clear from the street (y 250) down.
TEST(ArtShell, WallLightsTheSkyAndLeavesTheStreetClear) {
  const SpriteRow& r = row(game::art::shell_sprites(), "sprWall");
  EXPECT_EQ(r.width, 800);
  EXPECT_EQ(r.height, 480);
  EXPECT_DOUBLE_EQ(r.origin_x, 0);
  EXPECT_DOUBLE_EQ(r.origin_y, 0);
  engine::Image img = paint(r, 0);
  for (int y = 0; y < 480; y += 7)
    for (int x : {1, 400, 799}) EXPECT_EQ(img.at(x, y)[3], img.at(0, y)[3]) << x << ", " << y;
  for (int y : {0, 100, 160}) EXPECT_EQ(img.at(0, y)[3], img.at(0, 0)[3]) << y;
  EXPECT_GT(img.at(0, 0)[3], 50);
  EXPECT_LT(img.at(0, 200)[3], img.at(0, 160)[3]);
  for (int y = 250; y < 480; ++y) EXPECT_EQ(img.at(0, y)[3], 0) << y;
  for (int y = 0; y < 250; ++y) {
    if (img.at(0, y)[3] == 0) continue;
    EXPECT_EQ(img.at(0, y)[0] + img.at(0, y)[1] + img.at(0, y)[2], 3 * 255) << y;
  }
}

// Pictures that scale or open about their origin must have it in the middle.
TEST(ArtShell, ScaledPicturesHaveCentredOrigins) {
  auto rows = game::art::shell_sprites();
  for (const char* name : {"spr_object52", "spr_object18", "spr_logo2", "spr_kn3", "spr_kn3a", "spr_km2",
                           "spr_object128", "spr_object197", "spr_object175", "spr_object194"}) {
    const SpriteRow& r = row(rows, name);
    EXPECT_DOUBLE_EQ(r.origin_x, r.width / 2.0) << name;
    EXPECT_DOUBLE_EQ(r.origin_y, r.height / 2.0) << name;
  }
}

// The title picture pulses to 1.3 at view x 400; the title buttons rest 75 px
// apart and pulse to 1.1.
TEST(ArtShell, TitleFitsTheViewAtItsLargestPulse) {
  auto rows = game::art::shell_sprites();
  EXPECT_LE(row(rows, "spr_object18").width * 1.3, 800);
  for (const char* name : {"spr_object52", "spr_object180", "spr_object181"})
    EXPECT_LE(row(rows, name).height * 1.1, 70) << name;
}

TEST(ArtShell, NoSpriteNameTwiceAcrossTheUi) {
  std::set<std::string> names;
  for (const auto& family : {game::art::hud_sprites(), game::art::shell_sprites()})
    for (const SpriteRow& r : family) EXPECT_TRUE(names.insert(r.name).second) << r.name;
}

// The flash's picture is a veil, never more than faint.
TEST(ArtShell, EveryFramePaintsSomethingInsideItsImage) {
  for (const SpriteRow& r : game::art::shell_sprites())
    for (int f = 0; f < r.frames; ++f) {
      engine::Image img = paint(r, f);
      int opaque = 0, least = r.name == "sprWall" ? 0 : 128;
      for (std::size_t k = 3; k < img.rgba.size(); k += 4) opaque += img.rgba[k] > least;
      EXPECT_EQ(img.width, r.width);
      EXPECT_GT(opaque, 0) << r.name << " frame " << f;
    }
}

}  // namespace
