#include "game/firearms/table.h"

#include <cstddef>

#include "game/common/depths.h"
#include "game/common/hitter_names.h"
#include "game/common/object.h"
#include "game/common/type_names.h"
#include "game/firearms/frame.h"

namespace game::firearms {

namespace {

using namespace hitter_names;

// The start offsets are polar offsets taken at the hero's motion direction
// 0: 4.358 = 50 sin 5, 6.101 = 70 sin 5, 15.628 = 90 sin 10, 12.941 = 50 sin 15,
// 15 = 30 sin 30, 54.723 = 160 sin 160, -49.240 = -(50 sin 100).
constexpr Firing shot(Trigger trigger, double rise, const char* object, double dy,
                      Cooldown cooldown = Cooldown::resets, bool casing = true) {
  return {trigger, rise, cooldown, Fired::shot, object, {0, dy}, {0, dy}, Origin::hero, casing};
}

// 60 = -120 cos 240, -129.904 = 150 cos 150, 107.246 = -140 cos 220, -344.683 = -350 cos 10.
constexpr Firing box(const char* object, Offset right, Offset left) {
  return {Trigger::held, 0.3, Cooldown::never_resets, Fired::pulse_box, object, right, left, Origin::hero, false};
}

// 43.412 = 250 cos 80, -0.853 = -(7 sin 7).
constexpr Firing flame(const char* object) {
  return {Trigger::held, 0, Cooldown::none, Fired::flame, object, {43.412, -0.853}, {-43.412, -0.853}, Origin::hero,
          false};
}

constexpr Firing bolt(const char* object, double rise) {
  return {Trigger::held, rise, Cooldown::resets, Fired::bolt, object, {-5, 0}, {-5, 0}, Origin::firearm, false};
}

constexpr Firing beam(const char* object, Origin from) {
  return {Trigger::press_and_release, 0, Cooldown::none, Fired::beam, object, {}, {}, from, false};
}

constexpr Walking kPistol{5, 0.5, 0.5, Walk::from_run_list, Release::from_own_run};
constexpr Walking kFirstPistol{5, 0.7, 0.5, Walk::in_any_pose, Release::from_own_run};
constexpr Walking kThirdPistol{5, 0.5, 0.5, Walk::from_run_list, Release::in_any_pose, 0.5, std::nullopt};
constexpr Walking kHeavy{5, 0.7, 0.7, Walk::from_run_list, Release::facing_own_run, 1, std::nullopt};
constexpr Walking kFirstHeavy{5, 0.7, 0.7, Walk::left_in_any_pose, Release::facing_own_run, 1, std::nullopt};
// b3 and the automatic guns.
constexpr Walking kGun{5, 0.7, 0.7, Walk::from_run_list, Release::in_any_pose, 1, std::nullopt};
// The piercing, pulse and lightning guns and the flamethrowers stand the
// hero on a release in any pose.
constexpr Walking kFastStanding{10, 1.3, 1.3, Walk::from_run_list, Release::in_any_pose, 1, std::nullopt};
constexpr Walking kThirdPiercing{10, 1.3, 1.3, Walk::from_run_list, Release::in_any_pose, 1, 1};
// The laser guns act on a release from their run sprite only, at animation 1 on both sides.
constexpr Walking kLaser{10, 1.3, 1.3, Walk::from_run_list, Release::from_own_run, 1, 1};

constexpr Offset kBoxNear{60, 0};
constexpr Offset kBoxNearLeft{-129.904, 0};

// The heavy and automatic guns end their stand-fire pose by their own
// animation; c2 fires at 2 on the frame it finds and keeps that speed.
constexpr FireAnimation kHeavyFire{2, true, std::nullopt, true, 0.7};
constexpr FireAnimation kAutomaticFire{3, true, 0.5, true, 0.7};
constexpr FireAnimation kSecondAutomaticFire{2, false, 2, true, std::nullopt};

constexpr Firing kThirdAutomatic = [] {
  Firing f = shot(Trigger::held, 0.5, kCullet2, 54.723);
  f.press_stops_fast = true;
  return f;
}();

constexpr Firing kFirstPiercing = [] {
  Firing f = shot(Trigger::held, 0.5, kPulazz, -49.240, Cooldown::never_resets, false);
  f.holds_fire_pose = true;
  return f;
}();

using T = Trigger;

const std::array<FirearmRow, kFirearms> kRows{{
    {1, 1, {"PshR", "PshRR"}, kFirstPistol, shot(T::press, 0.4, kBullet, 4.358)},
    {2, 1, {"sprite70sh", "sprite71sh"}, kPistol, shot(T::press, 0.7, kBullet2, 6.101)},
    {3, 1, {"sprite73sh", "sprite72sh"}, kThirdPistol, shot(T::press, 0.4, kBullet3, 6.101)},
    {4, 1, {"sprite74sh", "sprite77sh", kHeavyFire}, kFirstHeavy, shot(T::press, 0.1, kMullet1, 4.358)},
    {5, 1, {"sprite75sh", "sprite78sh", kHeavyFire}, kHeavy, shot(T::press, 0.1, kMullet2, 15.628)},
    {6, 1, {"sprite76sh", "sprite79sh", kHeavyFire}, kGun, shot(T::press, 0.1, kMullet3, 12.941)},
    {7, 1, {"sprite82sh", "sprite106sh", kAutomaticFire}, kGun, shot(T::held, 0.5, kCullett, 15)},
    {8, 1, {"sprite81sh", "sprite104sh", kSecondAutomaticFire}, kGun, shot(T::held, 0.5, kCullet3, 4.358)},
    // c3 shows one fire sprite, standing or running, and lists c1's run-fire sprite.
    {9, 1, {"sprite80sh", "sprite80sh", kAutomaticFire, "sprite106sh"}, kGun, kThirdAutomatic},
    {10, 1, {"Z11R", "w"}, kFastStanding, kFirstPiercing},
    {11, 1, {nullptr, nullptr}, kFastStanding, shot(T::held, 0.5, kPulaZ, 4.358)},
    {12, 1, {nullptr, nullptr}, kThirdPiercing, shot(T::held, 1, kPula2, 4.358)},
    {13, 1, {nullptr, nullptr}, kFastStanding, box(kPl1, kBoxNear, kBoxNearLeft)},
    {14, 1, {nullptr, nullptr}, kFastStanding, box(kPl2, {107.246, 0}, {-344.683, 0})},
    {15, 1, {nullptr, nullptr}, kFastStanding, box(kPl3, kBoxNear, kBoxNearLeft)},
    {16, 0.1, {nullptr, nullptr}, kFastStanding, flame(kFlame2)},
    {17, 0.1, {nullptr, nullptr}, kFastStanding, flame(kFlame1)},
    {18, 0.1, {nullptr, nullptr}, kFastStanding, flame(kFlame3)},
    {19, 0.1, {nullptr, nullptr}, kFastStanding, bolt(kMolnia1, 0.3)},
    {20, 0.1, {nullptr, nullptr}, kFastStanding, bolt(kMolnia2, 0.3)},
    {21, 0.1, {nullptr, nullptr}, kFastStanding, bolt(kMolnia3, 0.7)},
    // The beams take their 0.1 a frame themselves.
    {22, 0.1, {nullptr, nullptr}, kLaser, beam(kLazerl, Origin::hero)},
    {23, 0.1, {nullptr, nullptr}, kLaser, beam(kLazerm2, Origin::firearm)},
    {24, 0.1, {nullptr, nullptr}, kLaser, beam(kLazerm3, Origin::firearm)},
}};

// The heavy and automatic guns end their stand-fire pose when their own
// animation ends a cycle, so those six objects carry a sprite of their own.
const char* own_sprite(int number) {
  static const char* const sprites[] = {"spr_b1", "spr_b2", "spr_b3", "spr_c1", "spr_c2", "spr_c3"};
  return number >= 4 && number <= 9 ? sprites[number - 4] : nullptr;
}

}  // namespace

const std::array<FirearmRow, kFirearms>& firearm_rows() { return kRows; }

const FirearmNumber& FirearmRow::facts() const { return firearm_numbers()[static_cast<std::size_t>(number - 1)]; }

// Indexed through the weapons table, so a number selects a row exactly when it
// selects an object: 25 and above, below 1 and fractions select none.
const FirearmRow* firearm_row(double weapon) {
  const FirearmNumber* n = firearm_number(weapon);
  return n ? &kRows[static_cast<std::size_t>(n->number - 1)] : nullptr;
}

void register_firearms(engine::World& world) {
  auto& types = world.types();
  types.add(plain(type_names::kFirearms, {.visible = false, .persistent = true}));
  for (const FirearmNumber& n : firearm_numbers()) {
    const FirearmRow& row = kRows[static_cast<std::size_t>(n.number - 1)];
    engine::TypeDef def =
        object_of_row<Firearm>(n.object, row, {.parent = type_names::kFirearms, .depth = depths::kHero, .visible = false, .persistent = true});
    if (const char* sprite = own_sprite(n.number)) def.sprite = sprite;
    def.vars.add("can", &Firearm::can);
    types.add(def);
  }
}

}  // namespace game::firearms
