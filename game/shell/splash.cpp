#include "game/shell/splash.h"

#include "engine/real.h"
#include "game/common/keys.h"
#include "game/common/object.h"

namespace game::shell {

namespace {

constexpr double kFade = 0.005;
constexpr int kHold = 100;      // timer 0, set again while nearly shown
constexpr int kWaitDark = 50;   // timer 1, set again while nearly gone
constexpr int kSkipFade = 200;  // steps of the fade-out-and-in of a skip

constexpr double kOpen = 0.05;
constexpr double kAppear = 0.02;
constexpr int kShut = 30;       // timer 2: the picture opens
constexpr int kShown = 220;     // timer 3, from the opening: it closes
constexpr int kLeave = 30;      // timer 1, from the closing: next room

}  // namespace

void Logo::on_create() {
  animation_speed = 0.7;
  alpha = 0;
  go = 0;
}

// Alpha climbs in 200 steps, holds 100 frames past the last near-full step
// and falls in 200; 50 frames after the last near-dark step the room ends,
// 547 frames after it began.
void Logo::on_step() {
  if (go == 0 && engine::lt(alpha, 1)) alpha += kFade;
  if (go == 1 && engine::gt(alpha, 0)) alpha -= kFade;
  if (go == 0 && engine::gt(alpha, 0.95) && engine::lt(alpha, 1)) set_timer(0, kHold);
  if (go == 1 && engine::gt(alpha, 0) && engine::lt(alpha, 0.05)) set_timer(1, kWaitDark);
}

void Logo::on_timer(int index) {
  if (index == 0) {
    go = 1;
  } else if (index == 1) {
    world().drawing().flush_textures();
    world().next_room();
  }
}

// At once, with no texture flush: the screen fades out and in on its way.
void Logo::on_key_pressed(int code) {
  if (code != keys::kSpace) return;
  world().set_transition(kSkipFade);
  world().next_room();
}

// The skip's fade belongs to this one room change; no later change of the
// run, a restart least of all, is slowed by it.
void Logo::on_room_end() { world().set_transition(0); }

void Logo2::on_create() {
  set_xscale(0);
  alpha = 0;
  q = 5;
  set_timer(2, kShut);
}

void Logo2::on_step() {
  if (engine::lt(alpha, 1)) alpha += kAppear;
  if (q == 0) {
    set_xscale(xscale() + kOpen);
    if (engine::eq(xscale(), 1)) {
      q = 1;
      world().create("object6_new", x(), y());
    }
  }
  if (q == 4) {
    set_xscale(xscale() - kOpen);
    if (engine::eq(xscale(), 0)) q = 5;
  }
  if (q == 5) set_xscale(0);
}

void Logo2::on_timer(int index) {
  if (index == 2) {
    q = 0;
    set_timer(3, kShown);
  } else if (index == 3) {
    q = 4;
    set_timer(1, kLeave);
  } else if (index == 1) {
    world().next_room();
  }
}

void register_splash(engine::World& world) {
  auto& types = world.types();
  engine::TypeDef logo = object<Logo>("logo", {.sprite = "logo_sp"});
  logo.vars.add("go", &Logo::go);
  types.add(logo);
  engine::TypeDef logo2 = object<Logo2>("logo2", {.sprite = "spr_logo2"});
  logo2.vars.add("q", &Logo2::q);
  types.add(logo2);
  types.add(object<Flash>("object6_new", {.sprite = "spr_object6_new", .depth = -10}));
}

}  // namespace game::shell
