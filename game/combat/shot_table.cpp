/*
 * Holds what each shot does to enemies as plain data: a type name, a sprite, a sweep flag and an
 * ordered list of steps. The table is built on the first call and shared read-only by later
 * callers. Steps find their enemies by object name, so a new kind of enemy is passed by until a
 * row names it.
 */
#include "game/combat/shot_table.h"

#include "game/common/hitter_names.h"

namespace game::combat {

// Step order matters. Bullet against object11 deals 45 and only then stops, so the damage is done
// before the shot is removed. The stop steps give no number and keep the default damage of 0.
// Mullet2 names object11 alone: it deals 70 there and has no step for other enemies.
const std::vector<ShotRow>& shot_rows() {
  using namespace hitter_names;
  using A = ShotAction;
  // The three piercing shots name no stop entry: they pass through everything.
  static const std::vector<ShotRow> rows{
      {kBullet, "spr_Bullet", true,
       {{A::hit, "object11", 45},
        {A::stop, "object11"},
        {A::stop, "object182"},
        {A::hit, "inog", 45},
        {A::stop, "inoo"},
        {A::stop, "ino3"},
        {A::wound, "ino3", 20},
        {A::stop, "ino32"},
        {A::wound, "ino32", 20},
        {A::stop, "ino33"},
        {A::wound, "ino33", 20},
        {A::stop, "inog"}}},
      {kBullet2, "spr_Bullet2", true,
       {{A::hit, "object11", 60},
        {A::stop, "object11"},
        {A::hit, "inog", 60},
        {A::stop, "inoo"},
        {A::stop, "ino3"},
        {A::stop, "ino32"},
        {A::stop, "ino33"},
        {A::stop, "inog"}}},
      {kBullet3, "spr_Bullet3", false,
       {{A::hit, "object11", 100},
        {A::stop, "object11"},
        {A::hit, "inog", 100},
        {A::stop, "inog"},
        {A::hit, "inoo", 100},
        {A::stop, "inoo"},
        {A::hit, "ino2", 100},
        {A::stop, "ino2"}}},
      {kMullet1, "spr_Mullet1", true,
       {{A::hit, "object11", 100},
        {A::stop, "object11"},
        {A::hit, "inog", 100},
        {A::stop, "inog"},
        {A::hit, "inoo", 100},
        {A::stop, "inoo"}}},
      {kMullet2, "spr_Mullet2", true, {{A::hit, "object11", 70}, {A::stop, "object11"}}},
      {kMullet3, "spr_Mullet3", true,
       {{A::hit, "object11", 200}, {A::stop, "object11"}, {A::hit, "inog", 200}, {A::stop, "inoo"}}},
      {kCullett, "spr_Cullett", true, {{A::hit, "object11", 50}, {A::stop, "object11"}}},
      {kCullet3, "spr_Cullet3", true, {{A::hit, "object11", 50}, {A::stop, "object11"}}},
      {kCullet2, "spr_Cullet2", false,
       {{A::hit, "object11", 100},
        {A::stop, "object11"},
        {A::hit, "inog", 100},
        {A::stop, "inog"},
        {A::hit, "inoo", 100},
        {A::stop, "inoo"}}},
      {kPulazz, "spr_pulazz", false,
       {{A::pierce_flinch, "object11", 2}, {A::pierce_flinch, "inog", 2}, {A::pierce_flinch, "inoo", 2}}},
      {kPulaZ, "spr_pulaZ", false, {{A::pierce_knock, "object11", 5}}},
      {kPula2, "spr_pula2", false, {{A::pierce_knock, "object11", 25}}},
  };
  // The static vector is never changed after it is built, so references to its rows hold until the
  // program ends.
  return rows;
}

}  // namespace game::combat
