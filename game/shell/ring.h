#pragma once
// The super-mode ring objRipple_1: a band round the hero, drawn as a strip
// textured from the buffer of objRipple_control, that grows from radius 10
// to 200 in 20 frames. The buffer is plain black, so the ring is a black
// band.
#include "engine/drawing.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

// objRipple_control: owns the buffer, 1.5 times the room each way where the
// device allows, else as large as it allows. The buffer is made black and
// nothing draws into it, so it is never cleared again; a lost buffer is
// made anew before the next ring draws.
class RingBuffer : public engine::Instance {
 public:
  double buffer_surface = engine::kNoSurface;
  double redrawn = 0;
  ~RingBuffer() override;
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_destroy() override { release(); }
  void on_room_end() override { release(); }
  engine::SurfaceId surface() const { return static_cast<engine::SurfaceId>(buffer_surface); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void make();
  // Once, however it ends, as the rain does.
  void release();
  int width_ = 0;
  int height_ = 0;
};

class Ring : public engine::Instance {
 public:
  double radius = 0;
  void on_create() override { radius = 0; }
  void on_step() override;
  void on_draw(engine::Drawing& d) override;
};

void register_ring(engine::World& world);

}  // namespace game::shell
