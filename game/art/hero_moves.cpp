/*
 * Holds the hero's melee and super moves as keyed poses and paints any frame of them. The list is
 * built once; for a given frame the two keys around it are found and eased between, which gives
 * the body's pose and the weapon's angle, and the painter then layers trails, figure, outline and
 * lights from that result. The trail windows stored with each move tie these parts together, since
 * they time the ribbons, the burst where a blow lands and the shock ring of the heaviest hammer.
 * Points in a pose are offsets from the hero's origin, with y growing downwards.
 */
#include "game/art/hero_moves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/hero_melee.h"
#include "game/art/style.h"

namespace game::art::hero {

namespace {

using engine::make_colour;

// Fighting stance: feet apart, fists up by the chin.
constexpr Point kNearFoot{10, 42}, kFarFoot{-9, 42};
// Fist moves begin and end on this pose, so one can run into the next without a jump. Fields that
// a pose leaves out keep the defaults of Pose.
constexpr Pose kGuard{.pelvis = {0, 6}, .lean = 4, .near_foot = kNearFoot, .far_foot = kFarFoot,
                      .near_hand = {16, -24}, .far_hand = {10, -21}, .coat_sway = 0.2};
// Holding a hammer or blade at the ready.
constexpr Pose kReady{.pelvis = {0, 6}, .lean = 4, .near_foot = kNearFoot, .far_foot = kFarFoot,
                      .near_hand = {13, -4}, .far_hand = {6, -10}, .coat_sway = 0.2};

// The weapon angle is in degrees and matters just for hammers and swords, so the fist and super
// keys leave it at 0.
Key key(double frame, Pose pose, double weapon = 0) { return {frame, pose, weapon}; }

// Each row gives the name, the length in frames, the weapon kind and tier, the keys, the part that
// strikes, two trail windows as from and to pairs, and for some an aura. Sword rows have empty
// keys here and cannot be posed until hero_moves fills them in.
std::vector<Move> build_moves() {
  using K = MeleeKind;
  using S = Striker;
  // Keys must be in rising frame order, and the last one sits on the move's length. In the fist
  // and hammer rows the trail window opens on the key before the blow and closes half a frame
  // after the held blow ends: Combo1 winds up at 4.5, strikes from 6 to 8 and has the window 4.5
  // to 8.5. Moving a strike key therefore means moving its window too. A window of -1 to -1 is
  // unused, because frames from 0 on lie past its end.
  return {
      // FIST1, a jab, a lunging cross and a low kick. Hits land in the frames
      // strictly between the window bounds, so each strike holds its blow
      // there: jab and kick 6 to 8 (8 frames or more), cross 5 to 7 (7 or more).
      {"Combo1", 10, K::fists, 1,
       {key(0, kGuard),
        key(4.5, {.pelvis = {-1, 6}, .lean = 0, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {8, -22},
                .far_hand = {10, -20}}),
        key(6, {.pelvis = {2, 6}, .lean = 10, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {35, -27},
                .far_hand = {10, -20}, .coat_sway = 0.4}),
        key(8, {.pelvis = {2, 6}, .lean = 10, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {35, -26},
                .far_hand = {10, -20}, .coat_sway = 0.4}),
        key(10, kGuard)},
       S::near_hand, {4.5, 8.5, -1, -1}},
      {"Combo2", 9, K::fists, 1,
       {key(0, kGuard),
        key(3.5, {.pelvis = {-1, 6}, .lean = 2, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {13, -26},
                .far_hand = {2, -20}}),
        key(5, {.pelvis = {4, 7}, .lean = 18, .near_foot = {17, 42}, .far_foot = {-12, 41}, .near_hand = {8, -18},
                .far_hand = {37, -25}, .coat_sway = 0.8}),
        key(7, {.pelvis = {4, 7}, .lean = 18, .near_foot = {17, 42}, .far_foot = {-12, 41}, .near_hand = {8, -18},
                .far_hand = {37, -24}, .coat_sway = 0.8}),
        key(9, kGuard)},
       S::far_hand, {3.5, 7.5, -1, -1}},
      {"Combo3", 10, K::fists, 1,
       {key(0, kGuard),
        key(4.5, {.pelvis = {-2, 5}, .lean = -6, .near_foot = {14, 24}, .far_foot = {-4, 42}, .near_hand = {14, -26},
                .far_hand = {6, -22}}),
        key(6, {.pelvis = {-3, 5}, .lean = -14, .near_foot = {39, 27}, .far_foot = {-5, 42}, .near_hand = {10, -28},
                .far_hand = {0, -20}, .coat_sway = 0.5}),
        key(8, {.pelvis = {-3, 5}, .lean = -14, .near_foot = {39, 28}, .far_foot = {-5, 42}, .near_hand = {10, -28},
                .far_hand = {0, -20}, .coat_sway = 0.5}),
        key(10, kGuard)},
       S::near_foot, {4.5, 8.5, -1, -1}},
      // FIST2, steel knuckles: a hook, a rising uppercut, a sweeping kick.
      {"combo21", 10, K::fists, 2,
       {key(0, kGuard),
        key(4.5, {.pelvis = {-2, 6}, .lean = -8, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {-6, -22},
                .far_hand = {10, -22}}),
        key(6, {.pelvis = {2, 6}, .lean = 12, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {31, -33},
                .far_hand = {6, -18}, .coat_sway = 0.6}),
        key(8, {.pelvis = {2, 6}, .lean = 12, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {32, -30},
                .far_hand = {6, -18}, .coat_sway = 0.6}),
        key(10, kGuard)},
       S::near_hand, {4.5, 8.5, -1, -1}},
      {"combo25", 9, K::fists, 2,
       {key(0, kGuard),
        key(3.5, {.pelvis = {0, 10}, .lean = 6, .near_foot = {13, 42}, .far_foot = {-11, 42}, .near_hand = {14, -24},
                .far_hand = {14, 4}}),
        key(5, {.pelvis = {4, 3}, .lean = 10, .near_foot = {17, 42}, .far_foot = {-10, 40}, .near_hand = {6, -16},
                .far_hand = {26, -44}, .head_tilt = -10, .coat_sway = 0.7}),
        key(7, {.pelvis = {4, 3}, .lean = 10, .near_foot = {17, 42}, .far_foot = {-10, 40}, .near_hand = {6, -16},
                .far_hand = {27, -42}, .head_tilt = -10, .coat_sway = 0.7}),
        key(9, kGuard)},
       S::far_hand, {3.5, 7.5, -1, -1}},
      {"combo35", 10, K::fists, 2,
       {key(0, kGuard),
        key(4.5, {.pelvis = {-1, 8}, .lean = -8, .near_foot = {8, 28}, .far_foot = {-6, 42}, .near_hand = {14, -24},
                .far_hand = {4, -20}}),
        key(6, {.pelvis = {-4, 8}, .lean = -20, .near_foot = {40, 34}, .far_foot = {-7, 42}, .near_hand = {6, -28},
                .far_hand = {-6, -16}, .coat_sway = 0.9}),
        key(8, {.pelvis = {-4, 8}, .lean = -20, .near_foot = {38, 36}, .far_foot = {-7, 42}, .near_hand = {6, -28},
                .far_hand = {-6, -16}, .coat_sway = 0.9}),
        key(10, kGuard)},
       S::near_foot, {4.5, 8.5, -1, -1}},
      // FIST3, charged gauntlets: a palm thrust, a flying knee, a two-fisted slam.
      {"combo15", 10, K::fists, 3,
       {key(0, kGuard),
        key(4.5, {.pelvis = {-2, 6}, .lean = -4, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {4, -18},
                .far_hand = {0, -14}}),
        key(6, {.pelvis = {3, 6}, .lean = 12, .near_foot = {14, 42}, .far_foot = kFarFoot, .near_hand = {34, -23},
                .far_hand = {32, -16}, .coat_sway = 0.6}),
        key(8, {.pelvis = {3, 6}, .lean = 12, .near_foot = {14, 42}, .far_foot = kFarFoot, .near_hand = {34, -22},
                .far_hand = {32, -15}, .coat_sway = 0.6}),
        key(10, kGuard)},
       S::near_hand, {4.5, 8.5, -1, -1}},
      {"combo22", 9, K::fists, 3,
       {key(0, kGuard),
        key(3.5, {.pelvis = {0, 8}, .lean = 6, .near_foot = {4, 38}, .far_foot = {-9, 42}, .near_hand = {12, -24},
                .far_hand = {4, -20}}),
        key(5, {.pelvis = {3, 0}, .lean = -4, .near_foot = {22, 12}, .far_foot = {-12, 36}, .near_hand = {20, -28},
                .far_hand = {-8, -26}, .coat_sway = 1}),
        key(7, {.pelvis = {3, 0}, .lean = -4, .near_foot = {23, 13}, .far_foot = {-12, 36}, .near_hand = {20, -28},
                .far_hand = {-8, -26}, .coat_sway = 1}),
        key(9, kGuard)},
       S::near_foot, {3.5, 7.5, -1, -1}},
      {"combo32", 10, K::fists, 3,
       {key(0, kGuard),
        key(4.5, {.pelvis = {0, 4}, .lean = -6, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {8, -50},
                .far_hand = {3, -48}, .head_tilt = -8}),
        key(6, {.pelvis = {2, 12}, .lean = 26, .near_foot = {14, 42}, .far_foot = {-12, 42}, .near_hand = {28, 12},
                .far_hand = {24, 14}, .coat_sway = 0.7}),
        key(8, {.pelvis = {2, 12}, .lean = 26, .near_foot = {14, 42}, .far_foot = {-12, 42}, .near_hand = {28, 13},
                .far_hand = {24, 15}, .coat_sway = 0.7}),
        key(10, kGuard)},
       S::near_hand, {4.5, 8.5, -1, -1}},
      // Hammers: a wind-up over the shoulder and one blow. T1R4 and T2R1 land
      // between frames 8 and 10 (10 frames or more), T3R3 between 6 and 8
      // (8 or more), where each blow shakes the view.
      {"T1R4", 12, K::hammer, 1,
       {key(0, kReady, 60),
        key(4, {.pelvis = {-2, 6}, .lean = -10, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {-4, -26},
                .coat_sway = 0.3}, -150),
        key(7, {.pelvis = {0, 5}, .lean = 0, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {4, -28},
                .coat_sway = 0.4}, -110),
        key(8.6, {.pelvis = {2, 8}, .lean = 16, .near_foot = {13, 42}, .far_foot = kFarFoot, .near_hand = {19, -6},
                  .coat_sway = 0.8}, 4),
        key(10, {.pelvis = {2, 8}, .lean = 16, .near_foot = {13, 42}, .far_foot = kFarFoot, .near_hand = {19, -4},
                 .coat_sway = 0.6}, 10),
        key(12, kReady, 60)},
       S::weapon, {7, 10.5, -1, -1}},
      {"T2R1", 12, K::hammer, 2,
       {key(0, kReady, 60),
        key(4, {.pelvis = {-2, 6}, .lean = -12, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {-4, -26},
                .coat_sway = 0.3}, -155),
        key(7, {.pelvis = {0, 5}, .lean = 0, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {4, -28},
                .coat_sway = 0.4}, -110),
        key(8.6, {.pelvis = {3, 8}, .lean = 18, .near_foot = {14, 42}, .far_foot = kFarFoot, .near_hand = {20, -6},
                  .coat_sway = 0.8}, 2),
        key(10, {.pelvis = {3, 8}, .lean = 18, .near_foot = {14, 42}, .far_foot = kFarFoot, .near_hand = {20, -4},
                 .coat_sway = 0.6}, 8),
        key(12, kReady, 60)},
       S::weapon, {7, 10.5, -1, -1}},
      {"T3R3", 10, K::hammer, 3,
       {key(0, kReady, 60),
        key(3, {.pelvis = {-2, 6}, .lean = -12, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {-4, -28},
                .coat_sway = 0.3}, -155),
        key(5, {.pelvis = {0, 5}, .lean = 0, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {4, -28},
                .coat_sway = 0.4}, -110),
        key(6.6, {.pelvis = {3, 9}, .lean = 20, .near_foot = {15, 42}, .far_foot = kFarFoot, .near_hand = {20, -4},
                  .coat_sway = 0.9}, 6),
        key(8, {.pelvis = {3, 9}, .lean = 20, .near_foot = {15, 42}, .far_foot = kFarFoot, .near_hand = {20, -2},
                .coat_sway = 0.6}, 12),
        key(10, kReady, 60)},
       S::weapon, {5, 8.5, -1, -1}},
      // Blades: a forward cut between frames 5 and 7, then a low sweep behind
      // between 11 and 13 (13 frames or more).
      {"M1R2", 15, K::sword, 1, {}, S::weapon, {4.5, 7.5, 10.5, 13.5}},
      {"M2R2", 15, K::sword, 2, {}, S::weapon, {4.5, 7.5, 10.5, 13.5}},
      {"M3R2", 15, K::sword, 3, {}, S::weapon, {4.5, 7.5, 10.5, 13.5}},
      // Super mode: the stance loops while it lasts; its length is how long
      // he lingers in it after. The strike pose shows for a frame.
      {"ser", 16, K::none, 1,
       {key(0, {.pelvis = {0, 8}, .lean = 8, .near_foot = {13, 42}, .far_foot = {-12, 42}, .near_hand = {14, 6},
                .far_hand = {-9, 6}, .coat_sway = 0.6}),
        key(8, {.pelvis = {0, 7}, .lean = 6, .near_foot = {13, 42}, .far_foot = {-12, 42}, .near_hand = {15, 4},
                .far_hand = {-10, 4}, .coat_sway = 1, .wave = 0.5}),
        key(16, {.pelvis = {0, 8}, .lean = 8, .near_foot = {13, 42}, .far_foot = {-12, 42}, .near_hand = {14, 6},
                 .far_hand = {-9, 6}, .coat_sway = 0.6, .wave = 1})},
       S::none, {-1, -1, -1, -1}, Aura::power},
      {"super", 8, K::none, 1,
       {key(0, {.pelvis = {0, 6}, .lean = 28, .near_foot = {8, 38}, .far_foot = {-24, 36}, .near_hand = {36, -16},
                .far_hand = {-12, -6}, .coat_sway = 1}),
        key(8, {.pelvis = {1, 6}, .lean = 30, .near_foot = {9, 37}, .far_foot = {-25, 35}, .near_hand = {37, -15},
                .far_hand = {-12, -5}, .coat_sway = 1, .wave = 1})},
       S::near_hand, {-1, 8, -1, -1}, Aura::burst},
      // Named for super mode but never shown: a charge with both hands up.
      {"supe", 8, K::none, 1,
       {key(0, {.pelvis = {0, 6}, .lean = -4, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {6, -50},
                .far_hand = {0, -49}, .head_tilt = -12, .coat_sway = 0.5}),
        key(8, {.pelvis = {0, 6}, .lean = -4, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {6, -51},
                .far_hand = {0, -50}, .head_tilt = -12, .coat_sway = 0.8, .wave = 1})},
       S::none, {-1, -1, -1, -1}, Aura::charge},
      // The pose flag's victory pose, held for as long as the flag is up.
      {"sprite150", 12, K::none, 1,
       {key(0, {.pelvis = {0, 5}, .lean = -2, .near_foot = {9, 42}, .far_foot = {-8, 42}, .near_hand = {10, -50},
                .far_hand = {-9, 1}, .head_tilt = -6, .coat_sway = 0.2}),
        key(6, {.pelvis = {0, 6}, .lean = -3, .near_foot = {9, 42}, .far_foot = {-8, 42}, .near_hand = {11, -52},
                .far_hand = {-9, 2}, .head_tilt = -8, .coat_sway = 0.4, .wave = 0.5}),
        key(12, {.pelvis = {0, 5}, .lean = -2, .near_foot = {9, 42}, .far_foot = {-8, 42}, .near_hand = {10, -50},
                 .far_hand = {-9, 1}, .head_tilt = -6, .coat_sway = 0.2, .wave = 1})},
       S::none, {-1, -1, -1, -1}},
  };
}

// One sword routine for the three blades; only the blade differs.
std::vector<Key> sword_keys() {
  // The routine starts and ends on the same pose and angle, with the near hand set slightly
  // further forward and higher than in the shared ready pose.
  Pose ready = kReady;
  ready.near_hand = {14, -6};
  // Angles are blended as plain numbers, so they run on past -180 to keep the blade turning the
  // same way. The back sweep goes from -170 to -220; writing the equal direction 140 instead would
  // send the blade 310 degrees round the other way. The forward cut passes from -160 through -35
  // and 15 to 60.
  return {key(0, ready, -50),
          key(3, {.pelvis = {-2, 6}, .lean = -6, .near_foot = kNearFoot, .far_foot = kFarFoot,
                  .near_hand = {-2, -24}, .far_hand = {8, -14}, .coat_sway = 0.3}, -160),
          key(5, {.pelvis = {1, 6}, .lean = 8, .near_foot = {12, 42}, .far_foot = kFarFoot, .near_hand = {20, -14},
                  .far_hand = {2, -10}, .coat_sway = 0.6}, -35),
          key(6.5, {.pelvis = {2, 7}, .lean = 12, .near_foot = {13, 42}, .far_foot = kFarFoot, .near_hand = {25, -4},
                    .far_hand = {0, -8}, .coat_sway = 0.8}, 15),
          key(7.5, {.pelvis = {2, 7}, .lean = 12, .near_foot = {13, 42}, .far_foot = kFarFoot, .near_hand = {19, 2},
                    .far_hand = {0, -8}, .coat_sway = 0.8}, 60),
          key(9, {.pelvis = {0, 5}, .lean = 0, .near_foot = kNearFoot, .far_foot = kFarFoot, .near_hand = {5, -32},
                  .far_hand = {8, -12}, .coat_sway = 0.5}, -100),
          key(11, {.pelvis = {-2, 6}, .lean = -8, .near_foot = kNearFoot, .far_foot = {-12, 42},
                   .near_hand = {-6, -16}, .far_hand = {12, -14}, .coat_sway = 0.2}, -170),
          key(12.5, {.pelvis = {-3, 9}, .lean = -12, .near_foot = kNearFoot, .far_foot = {-14, 42},
                     .near_hand = {-14, 4}, .far_hand = {14, -12}, .coat_sway = 0.1}, -220),
          key(13.5, {.pelvis = {-3, 9}, .lean = -12, .near_foot = kNearFoot, .far_foot = {-14, 42},
                     .near_hand = {-12, 6}, .far_hand = {14, -12}, .coat_sway = 0.1}, -230),
          key(15, ready, -50)};
}

// Starts and stops gently, so keys meet without a jerk: 0.25 gives 0.156, 0.5 stays 0.5 and 1
// stays 1. It expects t between 0 and 1, which move_pose ensures by clamping.
double ease(double t) { return t * t * (3 - 2 * t); }

// Gives the striking point at any frame, fractions included, as an offset from the hero's origin.
// It poses the move afresh, so a trail can sample it between whole frames.
Point striker_point(const Move& move, double frame) {
  double weapon = 0;
  Pose pose = move_pose(move, frame, weapon);
  switch (move.striker) {
    case Striker::near_hand: return pose.near_hand;
    case Striker::far_hand: return pose.far_hand;
    // The foot's striking point is moved 6 forward and 2 down from the posed foot.
    case Striker::near_foot: return add(pose.near_foot, {6, 2});
    // This serves weapons and also Striker::none. With MeleeKind::none the tip distance is zero,
    // so the answer is then the near hand.
    default: return melee_tip(move.kind, move.tier, pose.near_hand, weapon);
  }
}

// Tiers 1 and 2 share a pale white-blue, as do the super moves, which are listed as tier 1; just
// the third tier takes the light of its kind.
Colour trail_colour(const Move& move) {
  if (move.tier == 3) return melee_light(move.kind);
  return make_colour(230, 240, 255);
}

// The path of the blow over the last frames as one translucent ribbon.
// A weapon sweeps a band from mid-shaft to its tip, painted under the figure
// so it never hides him; a fist or boot leaves a tapering streak over him.
void paint_trail(Paint& p, Point origin, const Move& move, double from, double to, int frame, bool weapon_pass) {
  // paint_move asks for trails both before and after the figure, and the last test lets a move
  // through in one of those passes only. Both ends of the window count: 7 to 10.5 shows on frames
  // 7, 8, 9 and 10.
  if (frame < from || frame > to || (move.striker == Striker::weapon) != weapon_pass) return;
  constexpr int kSteps = 8;
  // The ribbon covers at most the last 2.5 frames and never reaches back before the window, so the
  // wind-up leaves no trail. In T1R4, frame 8 starts at 7 rather than 5.5, while frame 10 starts
  // at 7.5.
  double start = std::max(from, frame - 2.5);
  std::vector<Point> near_edge, far_edge;
  for (int k = 0; k <= kSteps; ++k) {
    double f = start + (frame - start) * k / kSteps, w = 0;
    Pose pose = move_pose(move, f, w);
    if (weapon_pass) {
      // The inner edge runs at 0.6 of the reach, so the first sword's band goes from 22.8 to 38
      // pixels from the grip and leaves the hands clear.
      near_edge.push_back(add(origin, along(pose.near_hand, w, melee_reach(move.kind, move.tier) * 0.6)));
      far_edge.push_back(add(origin, melee_tip(move.kind, move.tier, pose.near_hand, w)));
    } else {
      Point at = add(origin, striker_point(move, f));
      // The half height grows from 0 at the oldest sample to 4 at the newest, which gives the
      // streak its taper: it ends 8 pixels high at the fist or boot.
      double half = 4.0 * k / kSteps;
      near_edge.push_back({at.x, at.y - half});
      far_edge.push_back({at.x, at.y + half});
    }
  }
  // The far edge is added backwards so that the outline runs out along one side and home along the
  // other. In forward order the polygon would cross itself.
  near_edge.insert(near_edge.end(), far_edge.rbegin(), far_edge.rend());
  p.polygon(near_edge, {trail_colour(move), weapon_pass ? 0.4 : 0.5});
}

// A burst where a fist or boot lands, in the frames that hit.
void paint_blow(Paint& p, Point origin, const Move& move, int frame) {
  if (move.striker == Striker::weapon || move.striker == Striker::none) return;
  // The burst begins later than the trail, once the blow is out. For Combo1 the limits are 5.5 and
  // 8.5, which gives frames 6, 7 and 8, the same ones the keys hold. For super they are 0 and 8,
  // so it shows from frame 1 to 7.
  if (frame <= move.trails[0] + 1 || frame >= move.trails[1]) return;
  Point at = add(origin, striker_point(move, frame));
  Colour c = trail_colour(move);
  p.glow(at.x + 3, at.y, 12, c, 0.9);
  // Five short rays fan out from -60 to 60 degrees in steps of 30, each from 5 to 11 pixels off
  // the striking point, so they open towards the side he faces.
  for (int k = 0; k < 5; ++k) {
    Point tip = along(at, -60 + 30 * k, 11), base = along(at, -60 + 30 * k, 5);
    p.line(base.x, base.y, tip.x, tip.y, 1.6, {make_colour(255, 255, 255), 0.9});
  }
}

// Power surrounds the whole body, while burst and charge light the hands. The pulse makes one full
// sine cycle over the move's length, so a looping move joins up: frame 16 of ser would have the
// same pulse as frame 0.
void paint_aura(Paint& p, Point origin, const Move& move, const Pose& pose, int frame) {
  double t = static_cast<double>(frame) / move.frames;
  double pulse = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * t);
  Colour glow = make_colour(255, 250, 200);
  if (move.aura == Aura::power) {
    p.glow(origin.x, origin.y - 8, 54 + 6 * pulse, glow, 0.6);
    for (int k = 0; k < 9; ++k) {
      // Each streak is a ninth of a cycle ahead of the one before, so they climb in turn. One
      // travels from 44 below the origin to 46 above it while it fades out, and wraps to the
      // bottom when it is at its faintest.
      double rise = std::fmod(t + k / 9.0, 1.0);
      // Multiples of 0.618 with the whole part dropped scatter the streaks over 52 pixels without
      // random numbers, so each keeps its column from frame to frame: streak 1 stands at about 6
      // right of the origin, streak 2 at about 14 left.
      double x = origin.x - 26 + 52 * std::fmod(k * 0.618, 1.0);
      double y = origin.y + 44 - 90 * rise;
      p.line(x, y, x, y - 12, 2.6, {glow, 0.95 * (1 - rise)});
    }
    return;
  }
  Point hands = add(origin, pose.near_hand);
  // A charge gathers between the two raised hands and 8 above them. In supe's first frame the
  // hands at 6, -50 and 0, -49 put it at 3, -57.5. A burst stays on the near hand.
  if (move.aura == Aura::charge) hands = add(origin, add(scale(add(pose.near_hand, pose.far_hand), 0.5), {0, -8}));
  p.glow(hands.x, hands.y, 18 + 5 * pulse, glow, 1);
  p.circle(hands.x, hands.y, 5 + 2 * pulse, {make_colour(255, 255, 240)});
}

void paint_impact(Paint& p, Point origin, const Move& move, int frame) {
  if (move.kind != MeleeKind::hammer || move.tier != 3) return;
  // The ring waits 1.5 frames after the window opens, until the hammer is nearly down. T3R3 opens
  // at 5, so the ring starts at 6.5 and shows on frames 7 and 8, with radii of 17.5 and 24.5.
  double land = move.trails[0] + 1.5;
  if (frame < land || frame > move.trails[1]) return;
  double r = 14 + 7 * (frame - land);
  // This spot on the ground is a constant and does not come from the pose, so it stays put if the
  // slam's keys are changed. The ring is flattened to 0.3 of its width to lie on the floor.
  Point at = add(origin, {58, 44});
  p.ellipse(at.x, at.y, r, r * 0.3, {melee_light(move.kind), 0.5});
  p.glow(at.x, at.y - 6, r * 0.8, melee_light(move.kind), 0.7);
}

}  // namespace

// The list is built on the first call and kept for the rest of the program, so references to its
// moves stay valid. The sword keys go in before the list becomes const, which matters because
// move_pose reads two keys without checking that they exist.
const std::vector<Move>& hero_moves() {
  static const std::vector<Move> moves = [] {
    std::vector<Move> all = build_moves();
    for (Move& m : all)
      if (m.kind == MeleeKind::sword) m.keys = sword_keys();
    return all;
  }();
  return moves;
}

// Returns the pose and writes the weapon's angle through the last parameter, replacing whatever it
// held. The move must have at least two keys.
Pose move_pose(const Move& move, double frame, double& weapon) {
  const std::vector<Key>& keys = move.keys;
  // The search stops at the first key later than the frame, or at the last key. Frame 7 of Combo1
  // lies between the keys at 6 and 8, so it blends those two half and half.
  std::size_t k = 1;
  while (k + 1 < keys.size() && keys[k].frame <= frame) ++k;
  const Key& a = keys[k - 1];
  const Key& b = keys[k];
  // Clamping holds the first pose before the first key and the last pose after the last one, so an
  // early or late frame is harmless. The tiny minimum avoids dividing by zero if two keys share a
  // frame. At frame 8 of T1R4, t is 1 / 1.6 = 0.625 and eases to 0.684, which turns the hammer
  // from -110 to about -32 degrees.
  double t = ease(std::clamp((frame - a.frame) / std::max(1e-9, b.frame - a.frame), 0.0, 1.0));
  weapon = a.weapon + (b.weapon - a.weapon) * t;
  Pose pose = blend(a.pose, b.pose, t);
  // A hammer is held in both hands, so the far hand is set 7 behind the near one along the handle,
  // which reaches back 12. This replaces any far hand in the keys and is why the hammer rows
  // mostly leave it out.
  if (move.kind == MeleeKind::hammer) pose.far_hand = along(pose.near_hand, weapon, -7);
  return pose;
}

// The order of steps is the layering: later paint covers earlier paint, and lights come after the
// outline. The move's pose and weapon angle are worked out once here and shared by the figure, the
// weapon and its lights.
void paint_move(Paint& p, Point origin, const Move& move, int frame) {
  double weapon = 0;
  Pose pose = move_pose(move, frame, weapon);
  Outfit outfit;
  Held held;
  // Weapons are handed over as a callback, so paint_figure decides when they are drawn among the
  // body's parts. It captures this call's locals by reference and must not be kept beyond the
  // call.
  if (move.kind == MeleeKind::fists) outfit.gloves = melee_colour(move.kind, move.tier);
  if (move.kind == MeleeKind::hammer || move.kind == MeleeKind::sword)
    held.in_hands = [&](Paint& q) { paint_melee(q, move.kind, move.tier, add(origin, pose.near_hand), weapon); };
  // The power aura goes down before the body so that he stands in front of it; burst and charge
  // wait until the end, as their light belongs over the hands.
  if (move.aura == Aura::power) paint_aura(p, origin, move, pose, frame);
  // Both windows are tried because a sword cuts twice, on frames 5 to 7 and again on 11 to 13. The
  // later pass for fists and boots takes the first window alone, since those moves strike once.
  for (std::size_t w = 0; w < move.trails.size(); w += 2)
    paint_trail(p, origin, move, move.trails[w], move.trails[w + 1], frame, true);
  paint_figure(p, origin, pose, outfit, held);
  p.outline(style::kOutline);
  paint_trail(p, origin, move, move.trails[0], move.trails[1], frame, false);
  paint_blow(p, origin, move, frame);
  // The third tier's gloves glow on both hands through the whole move, not just while a blow
  // lands.
  if (move.kind == MeleeKind::fists && move.tier == 3) {
    for (Point h : {pose.near_hand, pose.far_hand}) p.glow(origin.x + h.x, origin.y + h.y, 9, melee_light(move.kind), 0.8);
  }
  if (move.kind != MeleeKind::fists) paint_melee_lights(p, move.kind, move.tier, add(origin, pose.near_hand), weapon, frame);
  paint_impact(p, origin, move, frame);
  if (move.aura == Aura::burst || move.aura == Aura::charge) paint_aura(p, origin, move, pose, frame);
}

}  // namespace game::art::hero
