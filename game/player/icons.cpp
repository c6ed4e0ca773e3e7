#include "game/player/icons.h"

#include <array>

#include "engine/drawing.h"
#include "game/common/depths.h"
#include "game/common/enemy_states.h"
#include "game/common/hero.h"
#include "game/common/keys.h"
#include "game/common/object.h"
#include "game/common/weapons.h"

namespace game {

namespace {

std::optional<int> melee_frame(const GameState& s) {
  const MeleeNumber* n = melee_number(s.weamon);
  return n ? std::optional<int>(n->icon_frame) : std::nullopt;
}

std::optional<int> firearm_frame(const GameState& s) {
  const FirearmNumber* n = firearm_number(s.weapon);
  return n ? std::optional<int>(n->icon_frame) : std::nullopt;
}

// The D and F regions overlap in x 110-120. The hero's creation holds the
// melee icon still; the firearm icon holds itself still.
const std::array<IconRow, 2> kIcons = {{
    {{{"object79", "sprite152", {70, 60}}, keys::kNextMelee, {10, 5, 110, 105}}, melee_frame, false},
    {{{"object80", "sprite151", {200, 60}}, keys::kNextFirearm, {110, 5, 220, 105}}, firearm_frame, true},
}};

struct Overlay {
  PinRow pin;
  double depth;
};

// The frame of the second health bar, and the pressed looks of F and D.
const std::array<Overlay, 3> kOverlays = {{
    {{"object187", "sprite194", {180, 120}}, depths::kSecondBarFrame},
    {{"object188", "sprite153", {200, 60}}, depths::kPressedIcon},
    {{"object189", "sprite153", {70, 60}}, depths::kPressedIcon},
}};

// Clear of the keys, the icons and the HUD texts.
const PinRow kTapTarget = {"object13", "spr_object13", {560, 45}};

}  // namespace

void WeaponIcon::on_create() {
  TouchKey::on_create();
  if (icon_.still_from_creation) animation_speed = 0;
}

void WeaponIcon::on_step() {
  TouchKey::on_step();
  if (!hero(world())) return;
  if (std::optional<int> f = icon_.frame_of(state(world()))) {
    frame = *f;
    animation_speed = 0;
  }
}

void IconFollower::on_step() {
  if (engine::Instance* icon = world().first("object79")) set_position(icon->x(), icon->y());
  rotation = 0;
  set_sprite("sprite23");
}

// Drawn on the icon's own place at this frame's view: taking its position
// in the step alone would leave it one view move behind while the view
// scrolls.
void IconFollower::on_draw(engine::Drawing& d) {
  if (sprite() == engine::kNoSprite) return;
  engine::Point p{x(), y()};
  if (auto* icon = dynamic_cast<Pinned*>(world().first("object79"))) p = icon->place();
  d.sprite(sprite(), frame, p.x, p.y, xscale(), yscale(), rotation, tint, alpha);
}

// Under the game-over screen it does nothing, like every key.
void TapTarget::on_touch_pressed() {
  if (!keys_act_on_hero(world())) return;
  enemy_states::set_enemy_state(world(), enemy_states::Group::object11, enemy_states::Var::run, enemy_states::kHold);
  if (Hero* p = hero(world())) p->st = 1;
}

void register_icons(engine::World& world) {
  auto& types = world.types();
  for (const IconRow& row : kIcons)
    types.add(object_of_row<WeaponIcon>(row.key.pin.object, row, {.sprite = row.key.pin.sprite, .depth = depths::kHud}));
  for (const Overlay& o : kOverlays)
    types.add(object_of_row<Pinned>(o.pin.object, o.pin, {.sprite = o.pin.sprite, .depth = o.depth}));
  types.add(object<IconFollower>("EE", {.sprite = "sprite23", .depth = depths::kIconFollower}));
  types.add(
      object_of_row<TapTarget>(kTapTarget.object, kTapTarget, {.sprite = kTapTarget.sprite, .depth = depths::kHud}));
}

}  // namespace game
