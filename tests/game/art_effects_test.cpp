/*
 * Checks the effect sprites against the sizes, frame counts and pictures that the game relies on.
 * Every row is loaded once into a map by name, which the tests share and only read, so they can
 * run in any order. From a row a test takes the plain fields, the box and masks through
 * sprite_info(), or the pixels of one frame through painted(). The numbers in the case tables are
 * requirements, so a redrawn sprite has to keep to them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/art/art.h"
#include "game/art/sheet.h"
#include "art_fixture.h"

namespace game::art {
namespace {

const std::map<std::string, SpriteRow>& rows() {
  static const std::map<std::string, SpriteRow> all = [] {
    std::map<std::string, SpriteRow> m;
    // The key is copied from the name before the row is moved into the map. With two rows of one
    // name, the first stays and the second is dropped.
    for (SpriteRow& r : effect_sprites()) m.emplace(r.name, std::move(r));
    return m;
  }();
  return all;
}

// A name that is not in the map throws std::out_of_range, so a misspelt or removed sprite fails
// its test.
const SpriteRow& row(const std::string& name) { return rows().at(name); }

using testing::painted;

// Alpha is every fourth byte, starting at index 3. Even a faint pixel counts.
int opaque_pixels(const engine::Image& image) {
  int n = 0;
  for (std::size_t k = 3; k < image.rgba.size(); k += 4) n += image.rgba[k] > 0;
  return n;
}

// rfind() from position 0 matches only at the start of the name. The shots named "spr_pu..." do
// not match and must be painted.
bool mask_only(const std::string& name) { return name.rfind("spr_pl", 0) == 0 || name.rfind("spr_ud", 0) == 0; }

TEST(ArtEffects, ReachesRightOfTheOrigin) {
  // Bolts: the far bolt stands 1300 px left of the hero. Pulse boxes and
  // fist boxes: mirror-image cover from their offsets on both sides.
  const std::pair<const char*, double> cases[] = {
      {"molniam1", 1300},    {"molniam2", 1300},    {"molniam3", 1300},    {"spr_lazerl", 600},
      {"spr_lazerm2", 600},  {"spr_lazerm3", 600},  {"spr_pl1", 69.904},   {"spr_pl2", 237.437},
      {"spr_pl3", 69.904},   {"spr_ud1", 55.78},    {"spr_ud2", 193.41},   {"spr_ud4", 69.9},
      {"spr_ud8", 181.9},    {"spr_ud3", 60},       {"spr_ud5", 60},       {"spr_ud6", 60},
      {"spr_ud7", 60},       {"spr_ud9", 60}};
  for (auto [name, reach] : cases) {
    SCOPED_TRACE(name);
    engine::SpriteInfo info = sprite_info(row(name));
    // Reach is measured from the origin, not from the image's edge. The top is inside the box and
    // the bottom is not, hence <= above and > below.
    EXPECT_GE(info.box_right - info.origin_x, reach);
    EXPECT_LE(info.box_left, info.origin_x);  // from the origin on
    EXPECT_LE(info.box_top, info.origin_y);   // and across its line
    EXPECT_GT(info.box_bottom, info.origin_y);
  }
}

// A box may reach back past its origin toward the hero, but no box is
// taller than a standing enemy and a half or wider than a hammer's swing.
TEST(ArtEffects, MeleeBoxesAreBlowSized) {
  for (int k = 1; k <= 9; ++k) {
    std::string name = "spr_ud" + std::to_string(k);
    SCOPED_TRACE(name);
    engine::SpriteInfo info = sprite_info(row(name));
    EXPECT_LT(info.origin_x, info.box_right);
    EXPECT_GE(info.box_bottom - info.box_top, 60);
    EXPECT_LE(info.box_bottom - info.box_top, 120);
    // Together with the reach test this limits how far a box extends behind its origin: spr_ud2
    // needs 193.41 to the right, which leaves at most 56.59.
    EXPECT_LE(info.box_right - info.box_left, 250);
  }
}

TEST(ArtEffects, FrameCounts) {
  struct Case {
    const char* name;
    int min;
  };
  const Case cases[] = {{"spr_flame", 15}, {"spr_objBlood", 29}, {"spr_objClassicGore1", 2},
                        {"spr_objClassicGore1_stain", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GE(row(c.name).frames, c.min);
  }
  // A bolt lives frames / 3 steps, a whole number.
  for (const char* bolt : {"molniam1", "molniam2", "molniam3"}) {
    SCOPED_TRACE(bolt);
    // With the next check this allows 9, 12, 15 and so on; 10 frames would pass the division below
    // but fail here.
    EXPECT_EQ(row(bolt).frames % 3, 0);
    EXPECT_GE(row(bolt).frames / 3, 3);
  }
}

TEST(ArtEffects, FlameMasksAreDiscsOfTheGlowsRadius) {
  const std::pair<const char*, int> cases[] = {
      {"spr_flame1", 24}, {"spr_flame2", 24}, {"spr_flame3", 24}, {"spr_perg", 54}};
  for (auto [name, radius] : cases) {
    SCOPED_TRACE(name);
    engine::SpriteInfo info = sprite_info(row(name));
    // An assertion rather than an expectation, because the lines below read masks[0].
    ASSERT_TRUE(info.precise());
    int cx = static_cast<int>(info.origin_x), cy = static_cast<int>(info.origin_y);
    EXPECT_TRUE(info.masks[0].at(cx, cy));
    EXPECT_TRUE(info.masks[0].at(cx + radius - 1, cy));
    EXPECT_TRUE(info.masks[0].at(cx, cy - radius));
    // For radius 24 this is 22 px right and 22 down, about 31 from the centre: outside the disc
    // but inside a square of that size.
    EXPECT_FALSE(info.masks[0].at(cx + radius - 2, cy + radius - 2));  // round, not square
  }
}

TEST(ArtEffects, FloorIsSolidWithItsTopAtTheOrigin) {
  engine::SpriteInfo info = sprite_info(row("spr_floor"));
  EXPECT_FALSE(info.precise());
  // An instance placed at some y thus has its surface exactly there, whatever the image holds
  // above it.
  EXPECT_EQ(info.origin_y, info.box_top);
  EXPECT_EQ(info.box_left, 0);
  EXPECT_EQ(info.box_right, info.width);
  EXPECT_EQ(info.box_bottom, info.height);
}

TEST(ArtEffects, TheTwelveShotsLookDifferent) {
  const char* shots[] = {"spr_Bullet",  "spr_Bullet2", "spr_Bullet3", "spr_Mullet1", "spr_Mullet2", "spr_Mullet3",
                         "spr_Cullett", "spr_Cullet3", "spr_Cullet2", "spr_pulazz",  "spr_pulaZ",   "spr_pula2"};
  std::set<std::vector<std::uint8_t>> seen;
  for (const char* shot : shots) {
    const SpriteRow& r = row(shot);
    EXPECT_DOUBLE_EQ(r.origin_x, r.width / 2.0) << shot;  // they fly both ways unmirrored
    seen.insert(painted(r, 0).rgba);
  }
  // Identical pictures collapse into one entry of the set, so a smaller size means two shots share
  // their first frame.
  EXPECT_EQ(seen.size(), std::size(shots));
}

TEST(ArtEffects, EveryFrameIsPaintedAndBoxesStayInvisible) {
  for (const auto& [name, r] : rows()) {
    for (int f = 0; f < r.frames; ++f) {
      SCOPED_TRACE(name + " frame " + std::to_string(f));
      engine::Image image = painted(r, f);
      // A new sprite that is only a box needs its prefix in mask_only(), or it fails here for
      // having no pixels.
      if (mask_only(name)) {
        EXPECT_EQ(opaque_pixels(image), 0);
      } else {
        EXPECT_GT(opaque_pixels(image), 10);
      }
    }
  }
}

}  // namespace
}  // namespace game::art
