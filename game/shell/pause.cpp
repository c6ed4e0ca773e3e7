#include "game/shell/pause.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/common/depths.h"
#include "game/common/keys.h"
#include "game/common/object.h"

namespace game::shell {

namespace {

const PinRow kPin{"pausa", "sprite134", {780, 30}};

// The strip from x 650 to the screen's right edge, y 0 to 50, as the key
// asks for it: 700 wide. It is cut to the screen.
constexpr Region kStrip{650, 0, 700, 50};

Region on_screen(Region r) {
  r.width = std::min(r.width, engine::kScreenWidth - r.x);
  r.height = std::min(r.height, engine::kScreenHeight - r.y);
  return r;
}

// The pause screen, at view offsets of the moment of the pause; the
// buttons rise from below the view to rest on the overlay's panel.
const std::pair<const char*, double> kScreen[] = {
    {"object190", 500}, {"object191", 570}, {"object192", 640}, {"object175", 240}};

}  // namespace

PauseKey::PauseKey() : Pinned(kPin) {}

// Every start of the game room makes a new key, whose strip replaces the
// one before rather than adding to it.
void PauseKey::register_strip() {
  engine::Input& in = world().input();
  std::vector<engine::Handle> before;
  for (const engine::TouchRegion& r : in.regions())
    if (r.code == keys::kPause) before.push_back(r.owner);
  for (engine::Handle owner : before) in.remove_regions(owner);
  Region r = on_screen(kStrip);
  in.add_region({keys::kPause, r.x, r.y, r.width, r.height, handle()});
}

void PauseKey::on_create() {
  Pinned::on_create();
  pause = 0;
  frame = 0;
  animation_speed = 0;
  register_strip();
}

// A second press while paused creates nothing.
void PauseKey::on_key_pressed(int code) {
  if (code != keys::kPause) return;
  frame = 1;
  if (pause != 0) return;
  engine::World& w = world();
  w.drawing().reset_target();
  w.deactivate_all_except(*this);
  held_at_pause = w.input().held_codes();
  pause = 1;
  for (auto [type, dy] : kScreen) {
    engine::Point at = w.view().at(400, dy);
    w.create(type, at.x, at.y);
  }
}

void PauseKey::on_key_released(int code) {
  if (code == keys::kPause) frame = 0;
}

namespace {

// A frozen object heard no key, so a walk whose arrow was let go during the
// pause would go on after it: the woken objects hear those releases now.
void release_keys_let_go(engine::World& world, const std::vector<int>& held_at_pause) {
  for (int code : held_at_pause) {
    if (world.input().held(code)) continue;
    for (engine::Instance* i : world.instances())
      if (i->live() && i->active()) i->on_key_released(code);
  }
}

}  // namespace

bool resume_game(engine::World& world) {
  std::vector<engine::Instance*> pause_keys = world.all("pausa");
  for (engine::Instance* k : pause_keys) {
    world.reactivate_all();
    auto& key = static_cast<PauseKey&>(*k);
    key.pause = 0;
    release_keys_let_go(world, key.held_at_pause);
    key.held_at_pause.clear();
  }
  return !pause_keys.empty();
}

void register_pause(engine::World& world) {
  engine::TypeDef key = object<PauseKey>("pausa", {.sprite = kPin.sprite, .depth = depths::kHud});
  key.vars.add("pause", &PauseKey::pause);
  world.types().add(key);
  world.types().add(plain("object175", {.sprite = "spr_object175", .depth = depths::kScreen}));
}

}  // namespace game::shell
