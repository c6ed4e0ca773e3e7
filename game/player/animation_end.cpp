#include "game/player/animation_end.h"

#include <string_view>
#include <vector>

#include "game/common/hero.h"
#include "game/common/state.h"
#include "game/common/type_names.h"
#include "game/common/weapons.h"

namespace game {

namespace {

// When a rule acts, by the current firearm's stand sprite and super mode.
enum class When {
  always,
  unarmed,           // no firearm number that selects a firearm
  armed_super_over,  // one that does, and super mode has ended
};

// What follows the pose: the stand sprite (with no firearm selected the
// bare-handed stand `PR`, so a strike does not replay for ever, putting
// down boxes), a named sprite, or no change of sprite.
enum class Then { stand, sprite, none };

constexpr const char* kUnarmedStand = "PR";

struct EndRule {
  std::vector<std::string_view> poses;
  When when;
  bool ends_attack;   // `dr` back to 0
  Then then;
  const char* sprite = nullptr;  // for Then::sprite
  double speed = 0;              // the new animation speed; 0 keeps it
  bool ends_fist_chain = false;  // FIST1's `com` back to 0
};

// The rules run in order, each seeing the pose the rules before left; the
// frame stays where the wrap left it, so the new pose plays on from there.
// The third sword's strike falls to L2R without a firearm.
const EndRule kRules[] = {
    {{"combo21", "combo25", "combo35", "combo22", "combo15", "combo32"}, When::always, true, Then::stand},
    {{"ser"}, When::armed_super_over, false, Then::stand},
    {{"PshR"}, When::always, false, Then::sprite, "PR", 1},
    {{"sprite70sh"}, When::always, false, Then::sprite, "sprite70", 1},
    {{"sprite73sh"}, When::always, false, Then::sprite, "sprite73", 1},
    {{"M3R2"}, When::unarmed, true, Then::sprite, "L2R"},
    {{"M3R2", "M2R2", "M1R2"}, When::always, true, Then::stand},
    {{"Combo1"}, When::always, false, Then::none, nullptr, 0, true},
    {{"Combo3", "Combo1", "Combo2", "T1R4", "T2R1", "T3R3"}, When::always, true, Then::stand},
};

bool applies(const EndRule& rule, std::string_view pose, const char* stand, const HeroRecord& hero) {
  bool listed = false;
  for (std::string_view p : rule.poses) listed = listed || p == pose;
  if (!listed) return false;
  switch (rule.when) {
    case When::always: return true;
    case When::unarmed: return stand == nullptr;
    case When::armed_super_over: return stand != nullptr && hero.sur == 0;
  }
  return false;
}

}  // namespace

void end_of_animation(Hero& hero) {
  engine::World& w = hero.world();
  const char* stand = stand_sprite(state(w).weapon);
  for (const EndRule& rule : kRules) {
    if (!applies(rule, pose_of(hero), stand, hero)) continue;
    if (rule.ends_attack) hero.dr = 0;
    if (rule.then == Then::stand) hero.set_sprite(stand ? stand : kUnarmedStand);
    if (rule.then == Then::sprite) hero.set_sprite(rule.sprite);
    if (rule.speed != 0) hero.animation_speed = rule.speed;
    if (rule.ends_fist_chain)
      w.each(melee_numbers()[0].object, [](engine::Instance& fist) {
        if (double* com = fist.var(type_names::kFistChain)) *com = 0;
      });
  }
}

}  // namespace game
