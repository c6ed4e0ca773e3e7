/*
 * Checks the hero's sprites by painting frames and measuring their pixels, so the art may change
 * as long as sizes, frame counts, reach and brightness stay in bounds. The rows come from one
 * table built on first use, and the lookups hand out pointers and references into it. The stand,
 * run and fire lists are parallel: one index means one firearm, its number less one. Reach and
 * flash are measured from a row's origin, with x growing to the right and y downwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "game/art/art.h"
#include "game/art/sheet.h"
#include "art_fixture.h"

namespace game::art {
namespace {

// Built once and kept for the whole run, so the pointers and references that find and row hand out
// stay valid, also for the worker threads further down.
const std::vector<SpriteRow>& rows() {
  static const std::vector<SpriteRow> all = hero_sprites();
  return all;
}

const SpriteRow* find(const std::string& name) {
  for (const SpriteRow& r : rows())
    if (r.name == name) return &r;
  return nullptr;
}

const SpriteRow& row(const std::string& name) {
  const SpriteRow* r = find(name);
  if (!r) throw std::runtime_error("no sprite " + name);
  return *r;
}

using testing::painted;

int alpha(const engine::Image& im, int x, int y) { return im.at(x, y)[3]; }

// Stand and run sprites of firearms 1 to 24 (1 and 10 share PR and PrunR),
// the fire poses, the strikes and the other poses: every hero pose by name.
const std::vector<std::string> kStands = {"PR",         "sprite70", "sprite73", "sprite74", "sprite75", "sprite76",
                                          "sprite82",   "sprite81", "sprite80", "PR",       "Z4R",      "Z3R",
                                          "sprite137",  "sprite139p", "P1rr",   "sprite140f", "sprite86", "F3rr",
                                          "E1R",        "E3R",      "E2R",      "L1R",      "L3R",      "L2R"};
// Entry n must stay the partner of entry n in kStands: index 13, firearm 14, pairs sprite139p with
// sprite140p. A name inserted in one list alone would make the length test compare different guns.
const std::vector<std::string> kRuns = {"PrunR",     "sprite71",   "sprite72", "sprite77",   "sprite78", "sprite79",
                                        "sprite106", "sprite104",  "sprite108", "PrunR",     "Z4RR",     "Z3RR",
                                        "sprite138", "sprite140p", "P1R",      "sprite139f", "sprite103", "F3R",
                                        "E1RR",      "E3RR",       "E2RR",     "L1RR",       "L3RR",     "L2RR"};
const std::vector<std::string> kStandFires = {"PshR",       "sprite70sh", "sprite73sh", "sprite74sh", "sprite75sh",
                                              "sprite76sh", "sprite82sh", "sprite81sh", "sprite80sh", "Z11R"};
// Holds firearms 1 to 9 only, so a walk by index must check the size first.
const std::vector<std::string> kRunFires = {"PshRR",      "sprite71sh",  "sprite72sh",  "sprite77sh", "sprite78sh",
                                            "sprite79sh", "sprite106sh", "sprite104sh", "w"};
const std::vector<std::string> kStrikes = {"Combo1", "Combo2", "Combo3", "combo21", "combo25", "combo35", "combo15", "combo22",
                                           "combo32", "T1R4",  "T2R1",   "T3R3",    "M1R2",    "M2R2",    "M3R2"};
const std::vector<std::string> kOthers = {"ser", "super", "supe", "sprite150"};

// The lists hold 86 names; PR and PrunR each stand there twice, for firearms 1 and 10, which
// leaves 84.
std::vector<std::string> all_poses() {
  std::vector<std::string> all;
  for (const auto* list : {&kStands, &kRuns, &kStandFires, &kRunFires, &kStrikes, &kOthers})
    for (const std::string& n : *list)
      if (std::find(all.begin(), all.end(), n) == all.end()) all.push_back(n);
  return all;
}

TEST(ArtHero, EveryPoseSharesOnePictureSizeAndOrigin) {
  std::vector<std::string> poses = all_poses();
  EXPECT_EQ(poses.size(), 84u);
  engine::SpriteInfo first = sprite_info(row("PR"));
  for (const std::string& name : poses) {
    // Comes before the call of row, so a missing pose is reported by name and not by an exception.
    ASSERT_NE(find(name), nullptr) << name;
    engine::SpriteInfo s = sprite_info(row(name));
    EXPECT_EQ(s.width, first.width) << name;
    EXPECT_EQ(s.height, first.height) << name;
    EXPECT_DOUBLE_EQ(s.origin_x, first.origin_x) << name;
    EXPECT_DOUBLE_EQ(s.origin_y, first.origin_y) << name;
  }
}

TEST(ArtHero, FrameCountsHoldTheDemoAndTheStrikeWindows) {
  struct Case {
    const char* name;
    int at_least;
  };
  // The title demo fires past PR frame 21 and leaves PshR after frame 1; the
  // strike windows need their frames; ser must be long enough to loop.
  const Case cases[] = {{"PR", 22},     {"PshR", 2},     {"Combo1", 8},  {"Combo3", 8},  {"combo21", 8}, {"combo35", 8},
                        {"combo15", 8}, {"combo32", 8},  {"T3R3", 8},    {"Combo2", 7},  {"combo25", 7}, {"combo22", 7},
                        {"T1R4", 10},   {"T2R1", 10},    {"M1R2", 13},   {"M2R2", 13},   {"M3R2", 13},   {"ser", 2}};
  for (const Case& c : cases) EXPECT_GE(sprite_info(row(c.name)).frames, c.at_least) << c.name;
}

// A pose change can keep the frame number, so a shorter partner would be asked for a frame it
// lacks: with 22 frames in the stand and 20 in the run, frame 21 would have no picture.
TEST(ArtHero, PosesThatReplaceEachOtherMidAnimationHaveEqualLengths) {
  for (std::size_t n = 0; n < kStands.size(); ++n) {
    int stand = row(kStands[n]).frames;
    EXPECT_EQ(row(kRuns[n]).frames, stand) << kRuns[n];
    if (n < kRunFires.size()) {
      EXPECT_EQ(row(kRunFires[n]).frames, stand) << kRunFires[n];
    }
  }
  // c3 fires from the run in its stand-fire pose, keeping the run's frame.
  EXPECT_EQ(row("sprite80sh").frames, row("sprite108").frames);
}

TEST(ArtHero, CollisionMaskIsOneFixedBoxAroundTheOrigin) {
  engine::SpriteInfo mask = sprite_info(row("spr_person_mask"));
  engine::SpriteInfo pose = sprite_info(row("PR"));
  EXPECT_EQ(mask.frames, 1);
  EXPECT_FALSE(mask.precise());
  EXPECT_DOUBLE_EQ(mask.origin_x, pose.origin_x);
  EXPECT_DOUBLE_EQ(mask.origin_y, pose.origin_y);
  // The tolerance of 4 allows a box 36 to 44 wide and 86 to 94 high.
  EXPECT_NEAR(mask.box_right - mask.box_left, 40, 4);
  EXPECT_NEAR(mask.box_bottom - mask.box_top, 90, 4);
  EXPECT_LT(mask.box_left, mask.origin_x);
  EXPECT_GT(mask.box_right, mask.origin_x);
  EXPECT_LT(mask.box_top, mask.origin_y - 30);
  EXPECT_GT(mask.box_bottom, mask.origin_y + 30);
}

TEST(ArtHero, HeavyAndAutomaticGunsAndFistsHaveAnimatedSprites) {
  for (const char* name : {"spr_b1", "spr_b2", "spr_b3", "spr_c1", "spr_c2", "spr_c3", "spr_FIST1", "spr_FIST2", "spr_FIST3"})
    EXPECT_GT(row(name).frames, 1) << name;
}

// Some opaque pixels, and none on the rim: nothing is cut off.
std::string check_frame(const SpriteRow& r, int frame) {
  // An empty string means the frame passed. A fault comes back as text, so that worker threads can
  // collect faults and leave the reporting to the test's own thread.
  engine::Image im = painted(r, frame);
  int solid = 0;
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) {
      if (alpha(im, x, y) < 128) continue;
      ++solid;
      if (x == 0 || y == 0 || x == im.width - 1 || y == im.height - 1)
        return r.name + " frame " + std::to_string(frame) + " is cut off";
    }
  return solid > 0 ? "" : r.name + " frame " + std::to_string(frame) + " is empty";
}

TEST(ArtHero, EveryFramePaintsInsideItsPicture) {
  std::vector<const SpriteRow*> painted_rows;
  for (const SpriteRow& r : rows())
    if (r.name != "spr_person_mask") painted_rows.push_back(&r);
  // hardware_concurrency may return 0 when the count is unknown; the floor of 2 keeps the stride
  // below from being zero.
  unsigned workers = std::max(2u, std::thread::hardware_concurrency());
  std::vector<std::future<std::vector<std::string>>> jobs;
  for (unsigned w = 0; w < workers; ++w)
    jobs.push_back(std::async(std::launch::async, [&, w] {
      std::vector<std::string> faults;
      // With 4 workers, worker 1 checks rows 1, 5, 9 and so on, so no row is painted twice.
      // Different rows are painted at the same time, though, so painters must not change state
      // they share.
      for (std::size_t k = w; k < painted_rows.size(); k += workers)
        for (int f = 0; f < painted_rows[k]->frames; ++f)
          if (std::string fault = check_frame(*painted_rows[k], f); !fault.empty()) faults.push_back(fault);
      return faults;
    }));
  for (auto& job : jobs)
    for (const std::string& fault : job.get()) ADD_FAILURE() << fault;
}

// Rightmost and leftmost opaque columns from the origin within rows dy0..dy1.
std::pair<int, int> reach_at(const engine::Image& im, const SpriteRow& r, int dy0, int dy1) {
  int ox = static_cast<int>(r.origin_x), oy = static_cast<int>(r.origin_y);
  // These values remain when no opaque pixel is found, so an empty band fails a minimum reach.
  // Only x is bounded by the picture here; the caller must choose rows that lie inside it.
  int right = -999, left = 999;
  for (int y = oy + dy0; y <= oy + dy1; ++y)
    for (int x = 0; x < im.width; ++x)
      if (alpha(im, x, y) >= 128) {
        right = std::max(right, x - ox);
        left = std::min(left, x - ox);
      }
  return {right, left};
}

TEST(ArtHero, FirearmPosesFaceRightWithTheMuzzleAtGunHeight) {
  for (const auto* list : {&kStands, &kRuns}) {
    for (const std::string& name : *list) {
      const SpriteRow& r = row(name);
      auto [right, left] = reach_at(painted(r, 0), r, -4, 3);
      EXPECT_GE(right, 38) << name;
      EXPECT_LE(right, 54) << name;
      // Facing is judged by reach: right 45 and left -20 pass, since 45 is more than the 20 behind
      // the origin.
      EXPECT_GT(right, -left) << name;
    }
  }
}

// Counts pixels strong in red and green from 44 to 79 px right of the origin. Blue is not tested,
// so yellow and white both count as flash.
int bright_beyond_muzzle(const SpriteRow& r, int frame) {
  engine::Image im = painted(r, frame);
  int ox = static_cast<int>(r.origin_x), oy = static_cast<int>(r.origin_y), n = 0;
  for (int y = oy - 14; y <= oy + 12; ++y)
    for (int x = ox + 44; x < std::min(im.width, ox + 80); ++x) {
      const auto* p = im.at(x, y);
      if (p[3] > 160 && p[0] > 220 && p[1] > 210) ++n;
    }
  return n;
}

TEST(ArtHero, FirePosesFlashAtTheMuzzleFirst) {
  for (const auto* list : {&kStandFires, &kRunFires})
    for (const std::string& name : *list) {
      const SpriteRow& r = row(name);
      EXPECT_GT(bright_beyond_muzzle(r, 0), 20) << name;
      // The flash must have largely faded by frame 3: 10 bright pixels there demand at least 31 in
      // frame 0.
      EXPECT_GT(bright_beyond_muzzle(r, 0), 3 * bright_beyond_muzzle(r, 3)) << name;
    }
}

// Pixels that differ clearly between two pictures of the same size.
int differing(const engine::Image& a, const engine::Image& b) {
  int n = 0;
  for (std::size_t k = 0; k < a.rgba.size(); k += 4) {
    int d = 0;
    // The bytes widen to int before the subtraction, so a negative difference does not wrap. The
    // channel that differs most decides, alpha included, so a solid pixel against a clear one
    // counts even if their colours match.
    for (std::size_t c = 0; c < 4; ++c) d = std::max(d, std::abs(a.rgba[k + c] - b.rgba[k + c]));
    if (d > 48) ++n;
  }
  return n;
}

TEST(ArtHero, EveryFirearmLooksDifferent) {
  // Firearm 10 stands as the pistol; its own gun shows in its fire pose
  // (frame 3 has no flash).
  std::vector<engine::Image> guns;
  std::vector<std::string> names;
  for (std::size_t n = 0; n < kStands.size(); ++n) {
    names.push_back(n == 9 ? "Z11R" : kStands[n]);
    guns.push_back(painted(row(names.back()), n == 9 ? 3 : 0));
  }
  for (std::size_t a = 0; a < guns.size(); ++a)
    for (std::size_t b = a + 1; b < guns.size(); ++b)
      EXPECT_GT(differing(guns[a], guns[b]), 60) << names[a] << " and " << names[b];
}

TEST(ArtHero, LightEnoughForTheYellowTintToShow) {
  // A multiplicative yellow tint keeps red and green and drops blue, so a
  // good part of the hero must be light and his colours must carry blue.
  for (const char* name : {"PR", "PrunR", "ser", "Combo1", "M3R2"}) {
    engine::Image im = painted(row(name), 0);
    int solid = 0, light = 0;
    double blue = 0;
    for (std::size_t k = 0; k < im.rgba.size(); k += 4) {
      if (im.rgba[k + 3] < 200) continue;
      ++solid;
      // Light means a channel average of at least 170: 200, 180 and 130 add up to 510 and just
      // count.
      if (im.rgba[k] + im.rgba[k + 1] + im.rgba[k + 2] >= 3 * 170) ++light;
      blue += im.rgba[k + 2];
    }
    ASSERT_GT(solid, 500) << name;
    EXPECT_GT(light, solid * 3 / 10) << name;
    EXPECT_GT(blue / solid, 110) << name;
  }
}

TEST(ArtHero, StrikesReachForwardInTheirHitFrames) {
  struct Case {
    const char* name;
    int hit_frame;  // strictly inside the window
    int dy0, dy1;   // rows about the box's height
    int reach;      // px right of the origin
  };
  const Case cases[] = {{"Combo1", 7, -34, -24, 34},  {"Combo3", 7, 20, 36, 40},  {"combo15", 7, -30, -12, 34},
                        {"T1R4", 9, -10, 8, 52},      {"T2R1", 9, -10, 8, 56},    {"T3R3", 7, -10, 10, 60},
                        {"M1R2", 6, -10, 8, 48},      {"M3R2", 6, -10, 8, 52}};
  for (const Case& c : cases) {
    const SpriteRow& r = row(c.name);
    int at_rest = reach_at(painted(r, 0), r, c.dy0, c.dy1).first;
    int at_hit = reach_at(painted(r, c.hit_frame), r, c.dy0, c.dy1).first;
    EXPECT_GE(at_hit, c.reach) << c.name;
    // With a rest reach of 30 the hit must get to 39 even where the fixed limit is 34, so a pose
    // that is merely wide does not pass as a strike.
    EXPECT_GT(at_hit, at_rest + 8) << c.name;
  }
}

}  // namespace
}  // namespace game::art
