/*
 * Routes a kind and act to the pose code that builds the figure, and shapes the earth heap as a
 * figure of its own. Feet lines here must match those the pose code uses, or the heap would float
 * or sink.
 */
#include "game/art/enemy_bodies.h"

#include <cmath>
#include <numbers>

#include "game/art/enemy_biped.h"
#include "game/art/enemy_stalker.h"

namespace game::art::enemy {

double feet_line(Kind kind) { return kind == Kind::ghoul ? 50 : 70; }

Figure body(Kind kind, Act act, double t) {
  switch (kind) {
    case Kind::ghoul:
      return ghoul_body(act, t);
    case Kind::brute:
      return brute_body(act, t);
    case Kind::stalker:
      return stalker_body(act, t);
  }
  return {};
}

// The heap reaches full size at t 0.15, holds until 0.6, then shrinks to 0.3 of it.
Figure mound(Kind kind, double t) {
  const Colour earth = engine::make_colour(132, 108, 84);
  double feet = feet_line(kind), half = kind == Kind::stalker ? 46 : 36;
  // Heaped up at once, flattened as the body steps out of it.
  double size = t < 0.15 ? t / 0.15 : 1 - 0.7 * ease((t - 0.6) / 0.4);
  Figure f;
  f.shape({{-half, feet + 2},
           {-half * 0.6, feet - 8 * size},
           {-half * 0.2, feet - 14 * size},
           {half * 0.3, feet - 11 * size},
           {half * 0.7, feet - 6 * size},
           {half, feet + 2}},
          earth);
  f.limb({-half * 0.5, feet - 4 * size}, {half * 0.4, feet - 5 * size}, 2, shade(earth, 1.15));
  // Clods fly for the first half only; their u runs 0 to 1 in that time.
  if (t < 0.5)
    for (int k = 0; k < 4; ++k) {
      double a = (60 + 20.0 * k) * std::numbers::pi / 180, u = t / 0.5;
      f.blob({-half * 0.5 + 12.0 * k + 30 * u * std::cos(a), feet - 10 - 40 * u * std::sin(a) + 30 * u * u},
             2.5 + 0.5 * k, shade(earth, 0.85));
    }
  return f;
}

}  // namespace game::art::enemy
