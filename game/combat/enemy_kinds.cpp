/*
 * Builds the table of ten enemy rows once and hands the same array to every caller. Two builders
 * fill the rows of the ino2 and ino3 kinds, whose members share most values, and the other four
 * rows are written out in full. Rows point at the sprite sets defined here but hold their own
 * copies of the level tables, which ByLevel::at turns into a number. Row order matters, because
 * EnemyIds::targets is filled in the same order.
 */
#include "game/combat/enemy_kinds.h"

#include "engine/real.h"
#include "game/common/colours.h"
#include "game/common/enemy_states.h"
#include "game/common/type_names.h"

namespace game::combat {

double ByLevel::at(double level) const {
  double value = base;
  // There is no early exit, so a step out of order would override a higher one. With kInooPoints,
  // level 12 takes 250, then 300, and stops changing; level 5 is not above 5 and keeps the base
  // 200. Without steps the base holds at every level.
  for (const Step& s : steps)
    if (engine::gt(level, s.above)) value = s.value;
  return value;
}

namespace {

// The ino3 kind's knockback sprite is its walk sprite: a knocked-back ino3
// keeps walking in looks while it is pushed.
constexpr EnemySprites kInoL{"sprite1131", "inoL", "inof", enemy_states::kAttackSprite, "sprite133h", "sprite133h", "sprite133h"};
// Four states share ino2U, so the sprite does not tell a flinch from a burn, a knockback or a
// shove; only `run` does.
constexpr EnemySprites kIno2{"sprite1131", "ino2R", "ino2U", "ino2F", "ino2U", "ino2U", "ino2U"};
// With sprite148 for both walk and knockback, shows_walk() stays true while the knockback shows,
// so tests under Guard::walk keep landing.
constexpr EnemySprites kIno3{"sprite191", "sprite148", "inof", "sprite149", "sprite133h", "sprite148", "sprite133h"};

using colours::kBlue;
using colours::kRed;
using colours::kWhite;

// The ino2 and ino3 kinds grow tougher only past level 35; inog's dip at
// levels 6 to 10 is the game's own.
const ByLevel kObject11Points{100, {{5, 125}, {10, 150}, {15, 175}, {20, 300}, {25, 350}, {30, 400}}};
const ByLevel kInogPoints{50, {{5, 40}, {10, 50}, {15, 200}, {20, 250}, {25, 300}, {30, 350}}};
const ByLevel kInooPoints{200, {{5, 250}, {10, 300}, {15, 350}, {20, 400}, {25, 450}, {30, 500}}};
// Level 35 itself still gives 300, level 36 gives 350, and everything past 60 stays at 600.
const ByLevel kLatePoints{300, {{35, 350}, {40, 400}, {45, 450}, {50, 500}, {55, 550}, {60, 600}}};
// 10, plus 15 past level 4, plus 20 past 9, plus 25 past 19.
const ByLevel kObject11Reward{0, {{0, 10}, {4, 25}, {9, 45}, {19, 70}}};

// The parameters are what the three ino2 rows differ in. push_speed goes to the retreat push
// alone; the knockback comes as a whole Move because two rows pass a speed of 0 with it.
EnemyKind ino2_kind(const char* object, engine::Colour tint, double walk_speed, double push_speed, Move knockback,
                    Contact contact) {
  // Designated initialisers must follow the field order of EnemyKind, or the row does not compile.
  return {.object = object, .group = EnemyGroup::ino2_kind,
          .sprites = &kIno2, .tint = tint, .start_animation = 1, .walk = {walk_speed, 1},
          .flinch_animation = 3, .attack_animation = 2, .burn_animation = 3, .stun_animation = -3,
          .retreats = true, .retreat_speed = 4, .retreat_push = {push_speed, 1},
          .knockback = knockback, .shove = {4, 1}, .contact = contact, .target = type_names::kHero, .corpse = "object56d",
          .hit_points = kLatePoints, .reward = {5, {}}};
}

// The walk animation is 1.5 whatever the speed, so ino33 at 2 and ino32 at 7 pixels a frame
// animate alike.
EnemyKind ino3_kind(const char* object, engine::Colour tint, double walk_speed, const char* corpse) {
  return {.object = object, .group = EnemyGroup::ino3_kind,
          .sprites = &kIno3, .tint = tint, .start_animation = 1, .walk = {walk_speed, 1.5},
          .flinch_animation = 2, .attack_animation = 3, .burn_animation = 3, .stun_animation = -3,
          .retreats = true, .retreat_speed = 4, .retreat_push = {5, 1}, .knockback = {5, 1}, .shove = {4, 1},
          .contact = Contact::overlap, .target = type_names::kHero, .corpse = corpse, .hit_points = kLatePoints,
          .reward = {5, {}}};
}

std::array<EnemyKind, 10> make_kinds() {
  return {{
      {.object = enemy_states::kObject11, .group = EnemyGroup::object11,
       .sprites = &kInoL, .tint = kWhite, .start_animation = 0.5, .walk = {2, 0.5},
       .flinch_animation = 1, .attack_animation = 1, .burn_animation = 1.5, .stun_animation = -1.5,
       .retreats = true, .retreat_speed = 2, .retreat_push = {5, 0.5}, .knockback = {10, 0.5}, .shove = {2, 0.5},
       .contact = Contact::point, .target = type_names::kHero, .corpse = "object55d", .hit_points = kObject11Points,
       .reward = kObject11Reward},
      // The title demo's enemy chases the demo hero and pays nothing.
      {.object = "object182", .group = EnemyGroup::object182,
       .sprites = &kInoL, .tint = kWhite, .start_animation = 1, .walk = {2, 0.5},
       .flinch_animation = 2, .attack_animation = 2, .burn_animation = 3, .stun_animation = -3, .retreats = false,
       .retreat_speed = 0, .retreat_push = {0, 0}, .knockback = {20, 1}, .shove = {4, 1}, .contact = Contact::point,
       .target = type_names::kDemoHero, .corpse = "object55d", .hit_points = {20, {}}, .reward = {0, {}}},
      {.object = enemy_states::kInog, .group = EnemyGroup::inog_inoo,
       .sprites = &kInoL, .tint = kRed, .start_animation = 1, .walk = {10, 1.5},
       .flinch_animation = 2, .attack_animation = 2, .burn_animation = 3, .stun_animation = -3, .retreats = true,
       .retreat_speed = 4, .retreat_push = {10, 1}, .knockback = {20, 1}, .shove = {4, 1}, .contact = Contact::point,
       .target = type_names::kHero, .corpse = "object55d", .hit_points = kInogPoints, .reward = {20, {}}},
      {.object = enemy_states::kInoo, .group = EnemyGroup::inog_inoo,
       .sprites = &kInoL, .tint = kBlue, .start_animation = 1, .walk = {2, 0.3},
       .flinch_animation = 2, .attack_animation = 2, .burn_animation = 3, .stun_animation = -3, .retreats = true,
       .retreat_speed = 4, .retreat_push = {10, 1}, .knockback = {20, 1}, .shove = {4, 1}, .contact = Contact::point,
       .target = type_names::kHero, .corpse = "object55d", .hit_points = kInooPoints, .reward = {60, {}}},
      // ino22 and ino23 are not moved by a knockback: they stand and show it.
      ino2_kind("ino2", kWhite, 4, 5, {5, 2}, Contact::overlap),
      ino2_kind("ino22", kRed, 8, 10, {0, 2}, Contact::overlap),
      ino2_kind("ino23", kBlue, 2, 10, {0, 2}, Contact::point),
      ino3_kind("ino3", kWhite, 4, "object176"),
      ino3_kind("ino32", kRed, 7, "object55d"),
      ino3_kind("ino33", kBlue, 2, "object176"),
  }};
}

}  // namespace

const std::array<EnemyKind, 10>& enemy_kinds() {
  // Built on the first call and const from then on, so a reference to a row, like the one an Enemy
  // keeps, stays good. The rows copy the level tables above, so that call must come after this
  // file's globals are initialised.
  static const std::array<EnemyKind, 10> kinds = make_kinds();
  return kinds;
}

}  // namespace game::combat
