#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "game/art/art.h"
#include "game/art/sheet.h"
#include "art_fixture.h"

namespace game::art {
namespace {

const std::map<std::string, SpriteRow>& rows() {
  static const std::map<std::string, SpriteRow> all = [] {
    std::map<std::string, SpriteRow> m;
    for (SpriteRow& r : enemy_sprites()) m.emplace(r.name, std::move(r));
    return m;
  }();
  return all;
}

const SpriteRow& row(const std::string& name) { return rows().at(name); }

using testing::painted;

int lowest_opaque_row(const engine::Image& image) {
  for (int y = image.height - 1; y >= 0; --y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y)[3] > 128) return y;
  return -1;
}

// A solid mask pixel in image row `y`.
bool mask_row_solid(const engine::SpriteInfo& info, int y) {
  for (int x = 0; x < info.width; ++x)
    if (info.masks[0].at(x, y)) return true;
  return false;
}

TEST(ArtEnemies, FrameCountsSetTheStateLengths) {
  struct Case {
    const char* name;
    int min, max;
  };
  const Case cases[] = {
      {"sprite1131", 12, 16}, {"sprite191", 12, 16},                        // rising from the ground
      {"inoL", 8, 12},        {"ino2R", 8, 12},      {"sprite148", 8, 12},  // walks
      {"inof", 13, 16},       {"ino2U", 12, 16},                            // flinches, see below
      {"sprite131t", 8, 12},  {"ino2F", 8, 12},      {"sprite149", 8, 12},  // attacks
      {"sprite133h", 10, 10},                                               // burn, knockback
      {"inoD", 10, 10},                                                     // 20 steps at 0.5
      {"sprite133d", 2, 6},   {"ino2D", 6, 16},      {"ino2DD", 2, 6},
      {"sprite160", 6, 16},   {"sprite190", 2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GE(row(c.name).frames, c.min);
    EXPECT_LE(row(c.name).frames, c.max);
  }
  EXPECT_EQ(rows().size(), std::size(cases));
}

// A shot puts the flinch sprite on an enemy at its walk's frame, which may
// be just short of the walk's frame count. The animation then advances at
// the walk's speed in the hit's own frame (the enemy holds) and once more
// in the next (its timer has started the flinch, whose speed the end step
// sets only after that advance). A flinch that ends in either advance sends
// the enemy back to walking without a flinch. The walk speeds are copied
// from the enemy kinds in game/combat, which the art may not include.
TEST(ArtEnemies, AFlinchOutlastsTheWalkFrameItStartsFrom) {
  struct Case {
    const char* enemy;
    const char* walk;
    const char* flinch;
    double walk_speed;
  };
  const Case cases[] = {
      {"object11", "inoL", "inof", 0.5},     {"object182", "inoL", "inof", 0.5},
      {"inog", "inoL", "inof", 1.5},         {"inoo", "inoL", "inof", 0.3},
      {"ino2", "ino2R", "ino2U", 1},         {"ino22", "ino2R", "ino2U", 1},
      {"ino23", "ino2R", "ino2U", 1},        {"ino3", "sprite148", "inof", 1.5},
      {"ino32", "sprite148", "inof", 1.5},   {"ino33", "sprite148", "inof", 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy);
    double walk = row(c.walk).frames, flinch = row(c.flinch).frames;
    EXPECT_GE(flinch, walk + c.walk_speed) << "the hold ends in the hit's frame";
    EXPECT_GE(flinch, walk + 2 * c.walk_speed) << "the flinch ends before its end step";
  }
}

TEST(ArtEnemies, FeetStandOnTheFloorFromEachWalkLine) {
  // The floor's top is y 320; the inoL kind walks on y 270, the others on 250.
  const std::pair<const char*, double> cases[] = {
      {"inoL", 270}, {"sprite131t", 270}, {"inof", 270}, {"ino2R", 250}, {"ino2F", 250}, {"sprite148", 250}};
  for (auto [name, walk_line] : cases) {
    SCOPED_TRACE(name);
    const SpriteRow& r = row(name);
    double feet = walk_line + lowest_opaque_row(painted(r, 0)) + 1 - r.origin_y;
    EXPECT_NEAR(feet, 320, 3);
  }
}

TEST(ArtEnemies, ArtFacesLeft) {
  // Each kind reaches farther ahead (to the left) than behind.
  for (const auto& [name, r] : rows()) {
    if (!r.box) continue;
    SCOPED_TRACE(name);
    EXPECT_GT(r.origin_x - (*r.box)[0], (*r.box)[2] - r.origin_x);
  }
}

TEST(ArtEnemies, WalkAndAttackOfTheCommonEnemyArePrecise) {
  for (const char* name : {"inoL", "sprite131t"}) {
    SCOPED_TRACE(name);
    engine::SpriteInfo info = sprite_info(row(name));
    ASSERT_TRUE(info.precise());
    // Not the whole box: the silhouette leaves corners empty.
    EXPECT_FALSE(info.masks[0].at(info.box_left, info.box_top));
    // Every solid pixel lies inside the box.
    for (int y = 0; y < info.height; ++y)
      for (int x = 0; x < info.width; ++x)
        if (info.masks[0].at(x, y)) {
          EXPECT_GE(x, info.box_left);
          EXPECT_LT(x, info.box_right);
          EXPECT_GE(y, info.box_top);
          ASSERT_LT(y, info.box_bottom);
        }
  }
}

TEST(ArtEnemies, EveryShotHeightMeetsTheCommonEnemy) {
  // The hero stands at y 260, the inoL kind at 270. A shot flies at the
  // hero's y plus its gun's offset and, drawn at half size, is a quarter of
  // its picture's height either side of that line.
  std::map<std::string, SpriteRow> shots;
  for (SpriteRow& r : effect_sprites()) shots.emplace(r.name, std::move(r));
  const std::pair<const char*, double> cases[] = {
      {"spr_Bullet", 4.358},  {"spr_Bullet2", 6.101},  {"spr_Bullet3", 6.101}, {"spr_Mullet1", 4.358},
      {"spr_Mullet2", 15.628}, {"spr_Mullet3", 12.941}, {"spr_Cullett", 15},    {"spr_Cullet3", 4.358},
      {"spr_Cullet2", 54.723}, {"spr_pulazz", -49.240}, {"spr_pulaZ", 4.358},   {"spr_pula2", 4.358}};
  for (const char* enemy : {"inoL", "sprite131t"}) {
    engine::SpriteInfo info = sprite_info(row(enemy));
    for (auto [shot, offset] : cases) {
      SCOPED_TRACE(std::string(enemy) + " " + shot);
      double line = info.origin_y + 260 + offset - 270, half = shots.at(shot).height / 4.0;
      bool met = false;
      for (int y = static_cast<int>(std::floor(line - half)); y <= static_cast<int>(line + half); ++y)
        met = met || mask_row_solid(info, y);
      EXPECT_TRUE(met);
    }
  }
}

TEST(ArtEnemies, BoxesOfTheInoLKindHoldTheHerosOrigin) {
  // inog and inoo hurt the hero while his origin (his torso, 10 px above
  // their origin) lies in their box; he may stand a little to either side.
  for (const char* name : {"inoL", "sprite131t", "inof", "sprite133h"}) {
    SCOPED_TRACE(name);
    engine::SpriteInfo info = sprite_info(row(name));
    double hy = info.origin_y - 10;
    EXPECT_LE(info.box_top, hy - 30);
    EXPECT_GE(info.box_bottom, hy + 40);
    EXPECT_LE(info.box_left, info.origin_x - 20);
    EXPECT_GE(info.box_right, info.origin_x + 20);
    EXPECT_GE(info.box_bottom - info.box_top, 90);
  }
}

TEST(ArtEnemies, EachWalkDiffersFromItsKindsOtherSprites) {
  // The walk sprite is the hit guard: it must be a picture of its own.
  const std::pair<const char*, std::vector<const char*>> kinds[] = {
      {"inoL", {"sprite1131", "inof", "sprite131t", "sprite133h"}},
      {"ino2R", {"sprite1131", "ino2U", "ino2F"}},
      {"sprite148", {"sprite191", "inof", "sprite149", "sprite133h"}}};
  for (const auto& [walk, others] : kinds) {
    engine::Image w = painted(row(walk), 0);
    for (const char* other : others) {
      SCOPED_TRACE(std::string(walk) + " vs " + other);
      EXPECT_NE(w.rgba, painted(row(other), 0).rgba);
    }
  }
}

// A flinch is long for the sake of late hits; it is one motion over all its
// frames, not frames shown twice.
TEST(ArtEnemies, NoFlinchFrameRepeatsTheOneBeforeIt) {
  for (const char* name : {"inof", "ino2U"}) {
    const SpriteRow& r = row(name);
    engine::Image before = painted(r, 0);
    for (int f = 1; f < r.frames; ++f) {
      SCOPED_TRACE(std::string(name) + " frame " + std::to_string(f));
      engine::Image now = painted(r, f);
      EXPECT_NE(now.rgba, before.rgba);
      before = std::move(now);
    }
  }
}

TEST(ArtEnemies, EveryFrameIsPaintedWithinItsImage) {
  for (const auto& [name, r] : rows()) {
    for (int f = 0; f < r.frames; ++f) {
      SCOPED_TRACE(name + " frame " + std::to_string(f));
      engine::Image image = painted(r, f);
      int opaque = 0, edge = 0;
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
          if (image.at(x, y)[3] < 128) continue;
          ++opaque;
          if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1) ++edge;
        }
      EXPECT_GT(opaque, 200);
      EXPECT_EQ(edge, 0);  // nothing cut off at the image's border
    }
  }
}

}  // namespace
}  // namespace game::art
