// Melee that lands: each weapon's strikes against an object11 where a player
// meets one (attacking him at contact, walking in from afar, rising just in
// front of him), how far each weapon's strike reaches to either side, and
// how near him its boxes come.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/combat/enemy.h"
#include "game/common/keys.h"
#include "melee_fixture.h"

namespace game::testing {
namespace {

namespace states = combat::states;

constexpr double kHeroX = 1000;
constexpr double kWalkLine = 270;
// An object11 walking in stops with its origin just inside the hero's box,
// 20 px either side of his origin.
constexpr int kContact = 19;
constexpr int kFar = 400;

// An object11 at a distance on the side the hero faces, looking at him (the
// art faces left).
combat::Enemy& foe(GameTest& t, double facing, double distance) {
  auto& e = static_cast<combat::Enemy&>(*t.world.get(t.world.create("object11", kHeroX + facing * distance, kWalkLine)));
  e.set_xscale(facing);
  return e;
}

combat::Enemy& walker(GameTest& t, double facing, double distance) {
  combat::Enemy& e = foe(t, facing, distance);
  e.set_sprite("inoL");
  e.run = states::kWalk;
  return e;
}

// The hero with a melee weapon in a new game's stand pose, facing a side.
Person& armed(GameTest& t, int melee, double facing) {
  arm(t, melee);
  Person& p = t.hero();
  p.set_position(kHeroX, p.y());
  p.set_xscale(facing);
  return p;
}

enum class Foe { attacking, walking_in, rising };

struct Weapon {
  int melee;
  const char* object;
  bool counts_on_attacker;  // its box counts while the enemy shows its attack sprite
};

// ud1 (FIST1) and ud5 (SW2) count on an attacker; every other box only on
// an enemy that walks.
constexpr Weapon kWeapons[] = {
    {1, "FIST1", true},  {2, "FIST2", false}, {3, "FIST3", false}, {4, "HUM1", false}, {5, "HUM2", false},
    {6, "HUM3", false},  {7, "SW1", false},   {8, "SW2", true},    {9, "SW3", false},
};

struct Meeting {
  Weapon weapon;
  double facing;
  Foe foe;
  bool hit;
};

constexpr const char* kFoeNames[] = {"Attacker", "Walker", "Riser"};

std::string name_of(const Meeting& m) {
  return std::string(m.weapon.object) + (m.facing > 0 ? "Right" : "Left") + kFoeNames[static_cast<int>(m.foe)];
}

void PrintTo(const Meeting& m, std::ostream* os) { *os << name_of(m) << (m.hit ? ": hit" : ": not hit"); }

std::vector<Meeting> meetings() {
  std::vector<Meeting> out;
  for (const Weapon& w : kWeapons)
    for (double facing : {1.0, -1.0}) {
      out.push_back({w, facing, Foe::attacking, w.counts_on_attacker});
      out.push_back({w, facing, Foe::walking_in, true});
      out.push_back({w, facing, Foe::rising, true});
    }
  return out;
}

class MeleeMeets : public ::testing::TestWithParam<Meeting> {};

// V tapped every 25 frames for up to 720 frames. The attacker is held in its attack
// throughout (a blow that counts on it shoves it out); the others walk into
// the hero and attack him there as they would.
TEST_P(MeleeMeets, AnObject11WhereAPlayerMeetsIt) {
  const Meeting& m = GetParam();
  GameTest t;
  armed(t, m.weapon.melee, m.facing);
  combat::Enemy* e = nullptr;
  switch (m.foe) {
    case Foe::attacking:
      e = &foe(t, m.facing, kContact);
      e->set_sprite("sprite131t");
      e->run = states::kAttack;
      break;
    case Foe::walking_in: e = &walker(t, m.facing, kFar); break;
    case Foe::rising: e = &foe(t, m.facing, 40); break;
  }
  double start = e->gp;
  for (int f = 0; f < 720 && !(e->gp < start); ++f) {
    if (f % 25 == 0) t.tap(keys::kMelee);
    if (m.foe == Foe::attacking && e->run == states::kAttack) e->frame = 0;
    t.frames(1);
  }
  EXPECT_EQ(e->gp < start, m.hit) << "gp " << e->gp << " at " << e->x() - kHeroX;
}

INSTANTIATE_TEST_SUITE_P(NineWeapons, MeleeMeets, ::testing::ValuesIn(meetings()),
                         [](const auto& row) { return name_of(row.param); });

// Every frame of one strike, a fresh object11 walking at every whole
// distance from contact out to kFar on the side the hero faces; the
// distances at which some box of the strike hits one.
std::vector<bool> struck(int melee, double facing) {
  GameTest t;
  armed(t, melee, facing);
  t.tap(keys::kMelee);
  std::vector<bool> hit(kFar + 1, false);
  // The slowest strike lasts 21 frames, its last boxes 5 more.
  for (int f = 0; f < 32; ++f) {
    std::vector<combat::Enemy*> foes;
    for (int d = kContact; d <= kFar; ++d) foes.push_back(&walker(t, facing, d));
    t.frames(1);
    for (int d = kContact; d <= kFar; ++d) {
      combat::Enemy* e = foes[static_cast<std::size_t>(d - kContact)];
      if (e->gp < 100) hit[static_cast<std::size_t>(d)] = true;
      e->destroy();
    }
  }
  return hit;
}

// The farthest distance hit; every nearer one, from contact, must be hit too.
int reach(int melee, double facing) {
  std::vector<bool> hit = struck(melee, facing);
  int far = kFar;
  while (far >= kContact && !hit[static_cast<std::size_t>(far)]) --far;
  EXPECT_LT(far, kFar) << "measured out too short a stretch";
  int blind = 0, nearest_blind = 0;
  for (int d = far; d >= kContact; --d)
    if (!hit[static_cast<std::size_t>(d)]) {
      ++blind;
      nearest_blind = d;
    }
  EXPECT_EQ(blind, 0) << (facing > 0 ? "right" : "left") << ": " << blind << " px unhit within " << far
                      << " px, the nearest at " << nearest_blind;
  return far;
}

// Measured with each weapon's first strike. HUM2's and HUM3's boxes stand at
// +83.56 facing right and at -150.35 mirrored facing left: a mask mirrored
// about its origin reaches as far beyond each offset, so they reach the
// offsets' difference farther left, whatever the mask.
TEST(MeleeReach, EachWeaponLeavesNoBlindStretchAndReachesAlikeToBothSides) {
  constexpr double kHammerShift = 150.35 - 83.56;
  for (const Weapon& w : kWeapons) {
    SCOPED_TRACE(w.object);
    double shift = w.melee == 5 || w.melee == 6 ? kHammerShift : 0;
    int right = reach(w.melee, 1), left = reach(w.melee, -1);
    EXPECT_NEAR(left - right, shift, 5) << "reaches " << left << " px left, " << right << " px right";
  }
}

// How near the hero each weapon's first strike puts a box on the side he
// faces: the least distance from his origin to a box's near edge (below 0
// when it reaches behind him), over every box the strike puts down.
double near_edge(int melee, double facing) {
  GameTest t;
  Person& p = armed(t, melee, facing);
  t.tap(keys::kMelee);
  double nearest = kFar;
  int boxes = 0;
  for (int f = 0; f < 32; ++f) {
    t.frames(1);
    for (int k = 1; k <= 9; ++k)
      t.world.each("ud" + std::to_string(k), [&](engine::Instance& box) {
        const engine::Box& b = box.bounds();
        nearest = std::min(nearest, facing > 0 ? b.left - p.x() : p.x() - b.right);
        ++boxes;
      });
  }
  EXPECT_GT(boxes, 0) << "the strike puts down no box";
  return nearest;
}

// An object11 walking in stops with its origin 19 px from the hero's: every
// box must come as near, so that one standing there is met by the box itself
// and not only by the breadth of its body.
TEST(MeleeReach, EveryWeaponsBoxesComeWithinContactOfTheHeroOnEitherSide) {
  for (const Weapon& w : kWeapons)
    for (double facing : {1.0, -1.0}) {
      double near = near_edge(w.melee, facing);
      EXPECT_LE(near, kContact + 1) << w.object << (facing > 0 ? " facing right" : " facing left");
    }
}

}  // namespace
}  // namespace game::testing
