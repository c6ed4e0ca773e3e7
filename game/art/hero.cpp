// The hero's sprites: every pose shares one picture size and one origin at
// gun height, so the spawn offsets of shots, casings, flames and hit boxes
// line up with his gun and fists in every pose. Unmirrored art faces right;
// the colours are light so the yellow tint of super mode shows.
#include <algorithm>
#include <cmath>

#include "game/art/hero_guns.h"
#include "game/art/hero_moves.h"
#include "game/art/sheet.h"
#include "game/art/style.h"

namespace game::art {

namespace {

using namespace hero;

constexpr int kWidth = 176, kHeight = 144;
constexpr Point kOrigin{88, 88};

enum class Gait { stand, run };

struct FirearmPose {
  const char* name;
  int firearm;     // 1 to 24: the gun in his hands
  Gait gait;
  int frames;
  int shot_every;  // frames from one muzzle flash to the next; 0 holds fire
};

// Stand, run and run-fire of one firearm swap mid-animation keeping the
// frame, so they all have 24 frames (a run holds two strides). Stand-fire
// poses: the semi-automatic ones end on their own after 6 frames at speed 2,
// three steps, the cooldown of the fastest pistol; the heavy and automatic
// ones loop until the gun's own sprite ends a cycle.
constexpr FirearmPose kFirearmPoses[] = {
    // Semi-automatic pistols. PR is also the piercing gun's stand and the
    // pose with no firearm; the title demo fires as PR passes frame 21.
    {"PR", 1, Gait::stand, 24, 0},
    {"PrunR", 1, Gait::run, 24, 0},
    {"PshR", 1, Gait::stand, 6, 6},  // 2 or more: the demo is back in PR after frame 1
    {"PshRR", 1, Gait::run, 24, 12},
    {"sprite70", 2, Gait::stand, 24, 0},
    {"sprite71", 2, Gait::run, 24, 0},
    {"sprite70sh", 2, Gait::stand, 6, 6},
    {"sprite71sh", 2, Gait::run, 24, 12},
    {"sprite73", 3, Gait::stand, 24, 0},
    {"sprite72", 3, Gait::run, 24, 0},
    {"sprite73sh", 3, Gait::stand, 6, 6},
    {"sprite72sh", 3, Gait::run, 24, 12},
    // Heavy shotguns: one big kick, recovered over the pose.
    {"sprite74", 4, Gait::stand, 24, 0},
    {"sprite77", 4, Gait::run, 24, 0},
    {"sprite74sh", 4, Gait::stand, 24, 24},
    {"sprite77sh", 4, Gait::run, 24, 12},
    {"sprite75", 5, Gait::stand, 24, 0},
    {"sprite78", 5, Gait::run, 24, 0},
    {"sprite75sh", 5, Gait::stand, 24, 24},
    {"sprite78sh", 5, Gait::run, 24, 12},
    {"sprite76", 6, Gait::stand, 24, 0},
    {"sprite79", 6, Gait::run, 24, 0},
    {"sprite76sh", 6, Gait::stand, 24, 24},
    {"sprite79sh", 6, Gait::run, 24, 12},
    // Automatic rifles: a flash every few frames. c3 has one fire pose for
    // standing and running, so it keeps the run's 24 frames.
    {"sprite82", 7, Gait::stand, 24, 0},
    {"sprite106", 7, Gait::run, 24, 0},
    {"sprite82sh", 7, Gait::stand, 24, 6},
    {"sprite106sh", 7, Gait::run, 24, 6},
    {"sprite81", 8, Gait::stand, 24, 0},
    {"sprite104", 8, Gait::run, 24, 0},
    {"sprite81sh", 8, Gait::stand, 24, 6},
    {"sprite104sh", 8, Gait::run, 24, 6},
    {"sprite80", 9, Gait::stand, 24, 0},
    {"sprite108", 9, Gait::run, 24, 0},
    {"sprite80sh", 9, Gait::stand, 24, 6},
    // Piercing guns: z1 stands and runs as the pistol (PR, PrunR) and fires
    // in these two while B is held.
    {"Z11R", 10, Gait::stand, 24, 6},
    {"w", 10, Gait::run, 24, 6},
    {"Z4R", 11, Gait::stand, 24, 0},
    {"Z4RR", 11, Gait::run, 24, 0},
    {"Z3R", 12, Gait::stand, 24, 0},
    {"Z3RR", 12, Gait::run, 24, 0},
    // Pulse guns, flamethrowers, lightning and laser guns fire without a pose
    // of their own. Some names run against the tier (E3R is firearm 20).
    {"sprite137", 13, Gait::stand, 24, 0},
    {"sprite138", 13, Gait::run, 24, 0},
    {"sprite139p", 14, Gait::stand, 24, 0},
    {"sprite140p", 14, Gait::run, 24, 0},
    {"P1rr", 15, Gait::stand, 24, 0},
    {"P1R", 15, Gait::run, 24, 0},
    {"sprite140f", 16, Gait::stand, 24, 0},
    {"sprite139f", 16, Gait::run, 24, 0},
    {"sprite86", 17, Gait::stand, 24, 0},
    {"sprite103", 17, Gait::run, 24, 0},
    {"F3rr", 18, Gait::stand, 24, 0},
    {"F3R", 18, Gait::run, 24, 0},
    {"E1R", 19, Gait::stand, 24, 0},
    {"E1RR", 19, Gait::run, 24, 0},
    {"E3R", 20, Gait::stand, 24, 0},
    {"E3RR", 20, Gait::run, 24, 0},
    {"E2R", 21, Gait::stand, 24, 0},
    {"E2RR", 21, Gait::run, 24, 0},
    {"L1R", 22, Gait::stand, 24, 0},
    {"L1RR", 22, Gait::run, 24, 0},
    {"L3R", 23, Gait::stand, 24, 0},
    {"L3RR", 23, Gait::run, 24, 0},
    {"L2R", 24, Gait::stand, 24, 0},
    {"L2RR", 24, Gait::run, 24, 0},
};

struct GunObject {
  const char* name;
  int firearm;
  int frames;
};

// The heavy and automatic gun objects end the hero's stand-fire pose when
// their own sprite (played at speed 1) ends a cycle, so its length paces
// standing fire: a heavy shot every 12 steps, an automatic one every 4
// (15 a second, half the running rate), which reads as automatic.
constexpr GunObject kGunObjects[] = {
    {"spr_b1", 4, 12}, {"spr_b2", 5, 12}, {"spr_b3", 6, 12},
    {"spr_c1", 7, 4}, {"spr_c2", 8, 4}, {"spr_c3", 9, 4},
};

// The fists' own sprites: each cycle's end clears a pending combo (20 steps).
constexpr struct {
  const char* name;
  int tier;
} kFistObjects[] = {{"spr_FIST1", 1}, {"spr_FIST2", 2}, {"spr_FIST3", 3}};
constexpr int kFistFrames = 20;

struct Shot {
  double kick = 0;   // 1 at the shot, back to 0 as he recovers
  double flash = 0;  // muzzle flash strength
};

Shot shot_at(const FirearmPose& row, int frame) {
  if (row.shot_every == 0) return {};
  int t = frame % row.shot_every;
  double recover = row.shot_every >= 12 ? 9 : 3;
  return {std::max(0.0, 1 - t / recover), t == 0 ? 1.0 : t == 1 ? 0.55 : 0.0};
}

double kick_size(GunFamily family) {
  switch (family) {
    case GunFamily::shotgun: return 1.4;
    case GunFamily::pistol: return 1;
    default: return 0.5;
  }
}

Pose body_pose(const Gun& gun, Gait gait, int frame, int frames, double kick) {
  constexpr double kTau = 6.283185307179586;
  bool pistol = gun.family == GunFamily::pistol;
  Pose pose;
  if (gait == Gait::stand) {
    double breath = (1 - std::cos(kTau * frame / frames)) / 2;
    pose.pelvis = {0, 5 + 0.9 * breath};
    pose.lean = (pistol ? 6 : 2) + 0.6 * breath;
    pose.near_foot = {pistol ? 8.0 : 10.0, 42};
    pose.far_foot = {pistol ? -6.0 : -9.0, 42};
    pose.coat_sway = 0.1 + 0.1 * breath;
    pose.wave = static_cast<double>(frame) / frames;
  } else {
    double phase = kTau * frame / (frames / 2.0);
    auto foot = [](double a) { return Point{3 + 12 * std::sin(a), 42 - 7 * std::max(0.0, std::cos(a))}; };
    pose.pelvis = {1, 7 - 2.5 * std::abs(std::sin(phase))};
    pose.lean = pistol ? 12 : 9;
    pose.near_foot = foot(phase);
    pose.far_foot = foot(phase + kTau / 2);
    pose.coat_sway = 0.75 + 0.2 * std::sin(2 * phase);
    pose.wave = 2.0 * frame / frames;
  }
  pose.lean -= 4 * kick;
  pose.head_tilt = -3 * kick;
  return pose;
}

void paint_firearm_pose(Paint& p, const FirearmPose& row, int frame) {
  Gun gun = firearm_gun(row.firearm);
  Shot shot = shot_at(row, frame);
  double kick = shot.kick * kick_size(gun.family);
  Pose pose = body_pose(gun, row.gait, frame, row.frames, kick);
  Point rest = rest_muzzle(gun);
  Point muzzle = add(kOrigin, {rest.x - 3.5 * kick, rest.y + 0.7 * (pose.pelvis.y - 5) - 1.5 * kick});
  double sway = row.gait == Gait::run ? 1.5 * std::sin(12.566370614359172 * frame / (row.frames / 2.0)) : 0;
  GunPlace place = place_gun(gun, muzzle, -7 * kick + sway);
  pose.near_hand = add(place.grip, {-kOrigin.x, -kOrigin.y});
  pose.far_hand = add(gun_fore(gun, place), {-kOrigin.x, -kOrigin.y});
  Pose in_image = pose;
  in_image.pelvis = add(pose.pelvis, kOrigin);
  Held held{[&](Paint& q) { paint_gun_back(q, gun, place, in_image); }, [&](Paint& q) { paint_gun(q, gun, place); }};
  paint_figure(p, kOrigin, pose, Outfit{}, held);
  p.outline(style::kOutline);
  paint_gun_lights(p, gun, place, static_cast<double>(frame) / row.frames, shot.flash);
}

SpriteRow sized_row(std::string name, int frames, int width, int height, Point origin) {
  SpriteRow row;
  row.name = std::move(name);
  row.frames = frames;
  row.width = width;
  row.height = height;
  row.origin_x = origin.x;
  row.origin_y = origin.y;
  return row;
}

SpriteRow hero_row(std::string name, int frames) { return sized_row(std::move(name), frames, kWidth, kHeight, kOrigin); }

SpriteRow gun_object_row(const GunObject& g) {
  SpriteRow row = sized_row(g.name, g.frames, 112, 48, {36, 26});
  Gun gun = firearm_gun(g.firearm);
  int frames = g.frames;
  row.paint = [gun, frames](Paint& p, int frame) {
    GunPlace place{{36, 26}, 0};
    paint_gun(p, gun, place);
    p.outline(style::kOutline);
    Point m = gun_muzzle(gun, place);
    p.glow(m.x, m.y, 7, engine::make_colour(255, 170, 90), 0.7 * (1 - static_cast<double>(frame) / frames));
  };
  return row;
}

SpriteRow fist_object_row(const char* name, int tier) {
  SpriteRow row = sized_row(name, kFistFrames, 32, 32, {16, 16});
  row.paint = [tier](Paint& p, int frame) {
    double pulse = std::sin(6.283185307179586 * frame / kFistFrames);
    if (tier == 3) p.glow(16, 16, 14, melee_light(MeleeKind::fists), 0.6 + 0.2 * pulse);
    paint_glove(p, {16, 16 + pulse}, tier, 1.4);
  };
  return row;
}

// The hero collides through this fixed box whatever his pose: 40 wide and
// 90 tall about the origin, his soles at its bottom.
SpriteRow mask_row() {
  SpriteRow row = hero_row("spr_person_mask", 1);
  row.box = std::array<int, 4>{static_cast<int>(kOrigin.x) - 20, static_cast<int>(kOrigin.y) - 44,
                               static_cast<int>(kOrigin.x) + 20, static_cast<int>(kOrigin.y) + 46};
  return row;
}

}  // namespace

std::vector<SpriteRow> hero_sprites() {
  std::vector<SpriteRow> rows;
  for (const FirearmPose& pose : kFirearmPoses) {
    SpriteRow row = hero_row(pose.name, pose.frames);
    row.paint = [&pose](Paint& p, int frame) { paint_firearm_pose(p, pose, frame); };
    rows.push_back(std::move(row));
  }
  for (const Move& move : hero_moves()) {
    SpriteRow row = hero_row(move.name, move.frames);
    row.paint = [&move](Paint& p, int frame) { paint_move(p, kOrigin, move, frame); };
    rows.push_back(std::move(row));
  }
  for (const GunObject& g : kGunObjects) rows.push_back(gun_object_row(g));
  for (const auto& f : kFistObjects) rows.push_back(fist_object_row(f.name, f.tier));
  rows.push_back(mask_row());
  return rows;
}

}  // namespace game::art
