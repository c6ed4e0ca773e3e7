#pragma once
// The three enemy bodies in every act they play, facing left (-x), built
// as figures relative to the sprite's origin.
#include "game/art/enemy_figure.h"

namespace game::art::enemy {

// ghoul: the hunched common enemy (inoL kind); brute: the heavy one (ino2);
// stalker: the thin four-legged fast one (ino3).
enum class Kind { ghoul, brute, stalker };
enum class Act { rise, walk, flinch, attack, reel, die, lie };

// Rows below the origin where the feet stand: the ghoul walks on y 270 and
// the others on y 250, and all of them on a floor whose top is y 320.
double feet_line(Kind kind);

// t is the frame's place in its animation, 0 to 1 (looping acts wrap).
Figure body(Kind kind, Act act, double t);

// The earth a rising body climbs out of, painted over the body, which is
// hidden below the feet line while it rises.
Figure mound(Kind kind, double t);

}  // namespace game::art::enemy
