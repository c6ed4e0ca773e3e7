#include "game/player/onscreen_keys.h"

#include "engine/drawing.h"
#include "game/common/depths.h"
#include "game/common/keys.h"
#include "game/common/object.h"

namespace game {

namespace {

// Pictures have centred origins: the view offset is the middle of the key.
// B's region reaches past the right edge of the screen; only the part on
// screen can be touched. The two arrows overlap in x 100-120.
const std::array<KeyRow, 4> kKeys = {{
    {{"object24", "sprite122", {50, 420}}, keys::kLeft, {0, 360, 120, 120}},
    {{"object23", "sprite121", {160, 420}}, keys::kRight, {100, 360, 120, 120}},
    {{"object21", "sprite119", {635, 420}}, keys::kMelee, {570, 360, 120, 120}},
    {{"object22", "sprite120", {745, 420}}, keys::kFire, {700, 360, 120, 120}},
}};

}  // namespace

engine::Point Pinned::place() const { return world().view().at(pin_row_.view.x, pin_row_.view.y); }

void Pinned::pin() {
  engine::Point p = place();
  set_position(p.x, p.y);
}

void Pinned::on_draw(engine::Drawing& d) {
  if (sprite() == engine::kNoSprite) return;
  engine::Point p = place();
  d.sprite(sprite(), frame, p.x, p.y, xscale(), yscale(), rotation, tint, alpha);
}

void TouchKey::on_create() {
  Pinned::on_create();
  const Region& r = row_.region;
  world().input().add_region({row_.code, r.x, r.y, r.width, r.height, handle()});
}

void OnscreenKey::on_create() {
  TouchKey::on_create();
  frame = 0;
  animation_speed = 0;
}

void OnscreenKey::on_key_pressed(int code) {
  if (code == row().code) frame = 1;
}

void OnscreenKey::on_key_released(int code) {
  if (code == row().code) frame = 0;
}

const std::array<KeyRow, 4>& key_rows() { return kKeys; }

void register_onscreen_keys(engine::World& world) {
  for (const KeyRow& row : kKeys)
    world.types().add(object_of_row<OnscreenKey>(row.pin.object, row, {.sprite = row.pin.sprite, .depth = depths::kHud}));
}

}  // namespace game
