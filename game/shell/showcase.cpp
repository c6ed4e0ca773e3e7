/*
 * Builds a display room that runs by itself from a handful of small behaviours. install_showcase
 * registers the types, lists where their instances stand and hands the room its creation code,
 * which gives the sprites and tints, since the types carry none. Placement values reach an
 * instance through the variable names registered for its type, which is how each key and icon gets
 * its code. From then on timers, steps and input regions drive the display.
 */
#include "game/shell/showcase.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/drawing.h"
#include "engine/instance.h"
#include "game/common/colours.h"
#include "game/common/draw_text_ol.h"
#include "game/common/glow_disc.h"
#include "game/shell/rain.h"

namespace game::shell {

namespace {

using engine::Drawing;
using engine::Instance;

// Every pose the hero cycles through, a few seconds each.
const std::vector<std::string> kPoses = {
    "PR",      "PrunR",  "PshR",   "sprite70", "sprite71", "sprite73sh", "sprite74", "sprite77sh", "sprite82",
    "sprite106sh", "Z11R", "w", "sprite137", "P1R", "sprite140f", "sprite86", "E1R", "L1RR",
    "Combo1",  "Combo2", "Combo3", "T1R4",   "T2R1",     "T3R3",       "M1R2",     "M2R2",       "M3R2",
    "ser",     "sprite150"};

class Poser : public Instance {
 public:
  double pose = 0;
  void on_create() override {
    // One step after creation the timer shows the first pose; from then on on_timer keeps itself
    // going.
    set_timer(0, 1);
    animation_speed = 0.5;
  }
  void on_timer(int) override {
    // The count itself is never wrapped, only the index taken from it: with 29 poses, a count of
    // 28 shows the last and 29 the first again.
    set_sprite(kPoses[static_cast<std::size_t>(pose) % kPoses.size()]);
    frame = 0;
    pose += 1;
    // Set again at each firing, or the cycle would stop here. At the room's 60 steps a second, 120
    // steps are two seconds a pose.
    set_timer(0, 120);
  }
};

// Walks to one side, turns, walks back; its art faces left.
class Walker : public Instance {
 public:
  double run = 1;
  // Between 120 and 680 the speed is left alone, so a walker keeps its direction until it passes a
  // bound. The zero test gets a standing walker going: the one placed at 200 heads left at 1.5 a
  // step, falls below 120 and turns.
  void on_step() override {
    if (x() < 120) set_hspeed(1.5);
    if (x() > 680) set_hspeed(-1.5);
    if (hspeed() == 0) set_hspeed(-1.5);
    set_xscale(hspeed() > 0 ? -1 : 1);
  }
};

// A pinned on-screen key: frame 1 while its code is held.
class Key : public Instance {
 public:
  double code = 0;
  void on_create() override { animation_speed = 0; }
  void on_room_start() override {
    // Centred on the key: at x 50 the region spans -5 to 105 and at x 160 it spans 105 to 215, so
    // neighbours meet without overlapping. Wider regions or closer keys would make one touch fall
    // in two.
    world().input().add_region({static_cast<int>(code), x() - 55, y() - 60, 110, 120, handle()});
  }
  void on_step() override { frame = world().input().held(static_cast<int>(code)) ? 1 : 0; }
};

// The firearm (F) and melee (D) icons step through their frames.
class Icon : public Instance {
 public:
  double code = 0;
  void on_create() override { animation_speed = 0; }
  void on_room_start() override {
    world().input().add_region({static_cast<int>(code), x() - 55, y() - 55, 110, 105, handle()});
  }
  void on_key_released(int c) override {
    // Without the frame count test an icon with no frames would divide by zero. With four frames
    // the releases show 1, 2, 3 and then 0 again.
    if (c == static_cast<int>(code) && frame_count() > 0) frame = static_cast<int>(frame + 1) % frame_count();
  }
};

// Backdrop, bars, texts, the glow disc and the rain.
class Stage : public Instance {
 public:
  double health = 100;
  // The stage's own rain, kept so that it can be ended both on destruction and at the room's end.
  engine::SystemId rain = -1;
  void on_create() override { rain = shell::start_rain(world(), *this, 20, 1200); }
  void on_destroy() override { world().particles().destroy_system(rain); }
  void on_room_end() override { world().particles().destroy_system(rain); }
  void on_step() override {
    // About 500 steps empty the bars, a little over eight seconds, before they start full again.
    health -= 0.2;
    if (health < 0) health = 100;
  }
  void on_draw(Drawing& d) override {
    // Positions count from the view's corner, so the picture stays put on the screen wherever the
    // view is. The background goes first because later drawing covers it.
    double vx = world().view().x, vy = world().view().y;
    engine::BackgroundId back = world().art().background_id("background0");
    if (back != engine::kNoBackground) d.background(back, vx, vy);
    draw_glow_disc(world(), d, vx + 600, vy + 200, 54);
    d.health_bar(vx + 262, vy + 430, vx + 526, vy + 456, health, 0, 255, 32768, 0, true, true);
    d.health_bar(vx + 8, vy + 104, vx + 351, vy + 136, health, 0, 255, 65280, 0, false, false);
    d.set_font("fs");
    draw_text_ol(d, vx + 280, vy + 10, "A: 12.5", colours::kYellow, colours::kBlack);
    draw_text_ol(d, vx + 280, vy + 50, "$: 300", colours::kYellow, colours::kBlack);
    draw_text_ol(d, vx + 410, vy + 90, "Level: 1", colours::kYellow, colours::kBlack);
  }
};

template <class T>
engine::TypeDef behaviour(const char* name, double depth) {
  // Only a name, a depth and a maker are set here; a type whose instances take values from their
  // placements must still register those variables.
  engine::TypeDef def{.name = name, .depth = depth};
  def.make = [] { return std::make_unique<T>(); };
  return def;
}

}  // namespace

void install_showcase(engine::World& world) {
  auto& types = world.types();
  engine::TypeDef stage = behaviour<Stage>("stage", 1000);
  stage.vars.add("health", &Stage::health);
  types.add(stage);
  engine::TypeDef poser = behaviour<Poser>("poser", 0);
  poser.vars.add("pose", &Poser::pose);
  types.add(poser);
  // One class under three names, so that the creation code can find each walker by its type and
  // dress it differently.
  for (const char* kind : {"walker_inoL", "walker_ino2", "walker_ino3"}) types.add(behaviour<Walker>(kind, 1));
  engine::TypeDef key = behaviour<Key>("key", -100);
  key.vars.add("code", &Key::code);
  types.add(key);
  engine::TypeDef icon = behaviour<Icon>("icon", -100);
  icon.vars.add("code", &Icon::code);
  types.add(icon);

  engine::RoomDef room{.name = "showcase", .width = 800, .height = 480, .fps = 60};
  room.placements = {
      {"stage", 0, 0, {}},
      {"poser", 400, 256, {}},
      {"walker_inoL", 200, 270, {}},
      {"walker_ino2", 500, 250, {}},
      {"walker_ino3", 650, 250, {}},
      {"key", 50, 420, {{"code", 37}}},
      {"key", 160, 420, {{"code", 39}}},
      {"key", 635, 420, {{"code", 86}}},
      {"key", 745, 420, {{"code", 66}}},
      {"icon", 70, 60, {{"code", 68}}},
      {"icon", 200, 60, {{"code", 70}}},
  };
  room.creation_code = [](engine::World& w) {
    struct Look {
      const char* type;
      const char* sprite;
      engine::Colour tint;
    };
    for (Look l : {Look{"walker_inoL", "inoL", 255}, Look{"walker_ino2", "ino2R", engine::kWhite},
                   Look{"walker_ino3", "sprite148", 16711680}}) {
      if (Instance* i = w.first(l.type)) {
        i->set_sprite(l.sprite);
        i->tint = l.tint;
      }
    }
    std::array<const char*, 4> keys = {"sprite122", "sprite121", "sprite119", "sprite120"};
    std::size_t k = 0;
    // Sprites go out in the order all() yields the keys, not by code, so adding or reordering keys
    // shifts which picture each one wears. A fifth key would wear the first sprite again.
    for (Instance* i : w.all("key")) i->set_sprite(keys[k++ % keys.size()]);
    std::array<const char*, 2> icons = {"sprite152", "sprite151"};
    k = 0;
    for (Instance* i : w.all("icon")) i->set_sprite(icons[k++ % icons.size()]);
  };
  world.add_room(room);
}

}  // namespace game::shell
