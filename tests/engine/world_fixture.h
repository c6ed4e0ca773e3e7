#pragma once
// A small world for runtime tests: box sprites, a recording canvas, and
// object types whose events are lambdas set per test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/recording_canvas.h"
#include "engine/services.h"
#include "engine/world.h"

namespace engine::testing {

struct Hooks {
  std::function<void(Instance&)> create, destroy, begin_step, step, end_step, animation_end, room_start, room_end,
      outside, touch_pressed, touch_released, draw;
  std::function<void(Instance&, int)> timer, held, pressed, released;
  std::function<void(Instance&, Instance&)> collision;
};

class Probe : public Instance {
 public:
  explicit Probe(const Hooks* hooks) : hooks_(hooks) {}
  double a = 0;
  double b = 0;

  void on_create() override { call(hooks_->create); }
  void on_destroy() override { call(hooks_->destroy); }
  void on_begin_step() override { call(hooks_->begin_step); }
  void on_step() override { call(hooks_->step); }
  void on_end_step() override { call(hooks_->end_step); }
  void on_animation_end() override { call(hooks_->animation_end); }
  void on_room_start() override { call(hooks_->room_start); }
  void on_room_end() override { call(hooks_->room_end); }
  void on_outside_room() override { call(hooks_->outside); }
  void on_touch_pressed() override { call(hooks_->touch_pressed); }
  void on_touch_released() override { call(hooks_->touch_released); }
  void on_timer(int k) override { call(hooks_->timer, k); }
  void on_key_held(int c) override { call(hooks_->held, c); }
  void on_key_pressed(int c) override { call(hooks_->pressed, c); }
  void on_key_released(int c) override { call(hooks_->released, c); }
  void on_collision(Instance& o) override {
    if (hooks_->collision) hooks_->collision(*this, o);
  }
  void on_draw(Drawing& d) override {
    if (hooks_->draw) hooks_->draw(*this);
    else draw_self(d);
  }

 private:
  template <class F, class... A>
  void call(const F& f, A... args) {
    if (f) f(*this, args...);
  }
  const Hooks* hooks_;
};

// Sprites: "box32" (32 x 32, origin at its centre), "anim4" (4 frames),
// "ring" (32 x 32 with a precise mask that is solid only in a ring of
// the outer 4 pixels), "wide" (100 x 10, origin at its left edge).
Catalogue make_catalogue();

// The x of each sprite drawn, and -1 for each batch of lines, in drawing order.
std::vector<double> drawn_xs(const RecordingCanvas& c);

class WorldTest {
 public:
  WorldTest();
  // A type with a Probe behaviour; extra object data through def.
  TypeId add(const std::string& name, Hooks hooks = {}, TypeDef def = {});
  void room(RoomDef def) { world.add_room(std::move(def)); }
  // Resolves the types and enters the room (a plain 800 x 480 "test" room when none was added).
  void begin(const std::string& room = "test");
  void frames(int n) {
    for (int k = 0; k < n; ++k) world.step();
  }
  Probe* probe(Handle h) { return world.get_as<Probe>(h); }

  Catalogue art;
  RecordingCanvas canvas;
  RecordingServices services;
  World world;
  std::vector<std::string> log;

 private:
  std::vector<std::unique_ptr<Hooks>> hooks_;
};

}  // namespace engine::testing
