#include "game/combat/enemy_hits.h"

#include "engine/world.h"
#include "game/common/hitter_names.h"

namespace game::combat {

namespace {

using Damage = std::array<std::optional<double>, kEnemyGroups>;

constexpr Damage all(double d) { return {d, d, d, d, d}; }
constexpr Damage ino3_kind_only(double d) { return {std::nullopt, std::nullopt, std::nullopt, std::nullopt, d}; }

constexpr Arm kKnockback{3, 0, 0.25};
constexpr Arm kLongKnockback{3, 0, 0.5};
constexpr Arm kFlinch{0, 5, 0};
constexpr Arm kBurn{2, 0, 0.5};

HitTest box(const char* hitter) { return {hitter, Guard::walk, states::kKnockback, kKnockback, 3, all(25)}; }

HitTest shot(const char* hitter, Damage damage) { return {hitter, Guard::walk, states::kFlinch, kFlinch, 3, damage}; }

HitTest flame(const char* hitter, Guard guard, Damage damage) {
  return {hitter, guard, states::kBurn, kBurn, 0, damage};
}

bool guard_holds(const Enemy& enemy, Guard guard) {
  switch (guard) {
    case Guard::walk: return enemy.shows_walk();
    case Guard::walk_or_attack: return enemy.shows_walk() || enemy.shows_attack();
    case Guard::none: return true;
  }
  return false;
}

// The enemy's own tests leave the sprite to the blocks after them and throw
// the gore at the enemy.
void land(Enemy& enemy, const HitTest& test, double damage) {
  Hit hit{.damage = damage, .state = test.state, .gore = test.gore, .gore_at = {enemy.x(), enemy.y()}};
  if (test.arm) hit.arming = Arming{test.arm->timer, test.arm->frames + test.arm->fps_share * enemy.world().fps()};
  enemy.take_hit(hit);
}

}  // namespace

// ud3 is tested twice on purpose: the sword's box lands for 50. The Bullet
// only makes an object11 flinch here; its 45 come from the shot's own step.
// The ino3 kind takes the Bullet unguarded, in every end step of meeting.
const std::vector<HitTest>& melee_and_shot_tests() {
  using namespace hitter_names;
  static const std::vector<HitTest> tests{
      box(kUd6),
      box(kUd9),
      box(kUd7),
      box(kUd3),
      box(kUd4),
      box(kUd8),
      box(kUd3),
      box(kUd2),
      {kUd5, Guard::walk_or_attack, states::kKnockback, kLongKnockback, 3, all(25)},
      {kUd1, Guard::walk_or_attack, states::kShove, std::nullopt, 3, all(25)},
      shot(kBullet, {0, 5, 25, 25, std::nullopt}),
      {kBullet, Guard::none, std::nullopt, std::nullopt, 0, ino3_kind_only(35)},
      shot(kCullett, {30, 30, 25, 30, 30}),
      shot(kMullet1, {15, 15, 25, 15, 15}),
  };
  return tests;
}

// Fire barely harms an object11 through flame2 and perg, and the tinted
// inog and inoo resist every flame; perg, unguarded, burns on while it lasts.
const std::vector<HitTest>& flame_tests() {
  using namespace hitter_names;
  static const std::vector<HitTest> tests{
      flame(kFlame2, Guard::walk, {1, 70, 10, 70, 70}),
      flame(kFlame3, Guard::walk, {150, 150, 10, 150, 150}),
      flame(kFireBlob, Guard::none, {1, 40, std::nullopt, 40, 40}),
      flame(kFlame1, Guard::walk, {35, 35, 1, 35, 35}),
  };
  return tests;
}

void take_hits(Enemy& enemy, const std::vector<HitTest>& tests, const std::vector<engine::TypeId>& hitters) {
  engine::World& world = enemy.world();
  auto column = static_cast<std::size_t>(enemy.kind().group);
  for (std::size_t k = 0; k < tests.size(); ++k) {
    const HitTest& test = tests[k];
    const std::optional<double>& damage = test.damage[column];
    if (!damage || !guard_holds(enemy, test.guard)) continue;
    // Most hitters have no instance most of the time: asking costs no search of the room.
    if (!world.exists(hitters[k])) continue;
    if (world.meeting(enemy, hitters[k])) land(enemy, test, *damage);
  }
}

}  // namespace game::combat
