#pragma once
// The melee weapons in the hero's hands: gloves for the fists, a hammer for
// the HUM family, a blade for the SW family; tiers by size and finish.
#include "game/art/hero_figure.h"

namespace game::art::hero {

enum class MeleeKind { none, fists, hammer, sword };

Colour melee_colour(MeleeKind kind, int tier);  // gloves, hammer head or blade
Colour melee_light(MeleeKind kind);             // the glow of the third tier
double melee_reach(MeleeKind kind, int tier);   // from the grip to the striking end
// The striking end (hammer head, blade tip) for a grip and a direction in degrees.
Point melee_tip(MeleeKind kind, int tier, Point grip, double angle);

void paint_melee(Paint& p, MeleeKind kind, int tier, Point grip, double angle);
// Glows painted after the outline.
void paint_melee_lights(Paint& p, MeleeKind kind, int tier, Point grip, double angle, int frame);
// A clenched glove, for the fists' own sprites.
void paint_glove(Paint& p, Point centre, int tier, double size);

}  // namespace game::art::hero
