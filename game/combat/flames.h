#pragma once
// The fire: the flame particles flame2, flame1 and flame3 that the
// flamethrowers spray, and the discs ffl and perg thrown upward, ffl from
// every burning enemy. All are glow discs and none hurts anybody itself:
// every enemy tests the flames and perg in its end step and burns.
#include <optional>
#include <vector>

#include "engine/instance.h"
#include "engine/world.h"

namespace game::combat {

struct FlameRow {
  const char* name;
  const char* sprite;  // the reach, as a disc mask
  double index;        // the glow colour it sets at its creation
  double right;        // the speed it gives every flame of its kind while the hero faces right
  double left;         // ... and toward the left while he faces left
  double own;          // its own speed at its creation, always toward the right
  std::optional<double> lifetime;  // frames, by timer 0; none: it fades by its draws
};

const std::vector<FlameRow>& flame_rows();

// Sprayed forward; each new one turns every flame of its kind toward the
// hero's facing.
class Flame : public engine::Instance {
 public:
  explicit Flame(const FlameRow& row) : row_(row) {}

  double size = 0;     // the disc's radius
  double opacity = 1;  // `alpha`: the fading disc's own

  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Drawing& d) override;

 private:
  const FlameRow& row_;
};

struct RisingDiscRow {
  const char* name;
  const char* sprite;
  double size;
};

const std::vector<RisingDiscRow>& rising_disc_rows();

// Thrown up within 15 degrees of straight up, slowing, gone after 90 frames.
class RisingDisc : public engine::Instance {
 public:
  explicit RisingDisc(const RisingDiscRow& row) : row_(row) {}

  double size = 0;

  void on_create() override;
  void on_timer(int index) override;
  void on_draw(engine::Drawing& d) override;

 private:
  const RisingDiscRow& row_;
};

}  // namespace game::combat
