#pragma once
// The play screen's touch keys and the pictures pinned to the view beside
// them. A touch key registers its screen region with its key code at its
// creation, so a finger sends exactly what a keyboard sends; the arrows, V
// and B also show frame 1 from the press of their code to its release.
#include <array>

#include "engine/instance.h"
#include "engine/point.h"
#include "engine/world.h"

namespace game {

// An element that keeps its place on the screen: its picture at a view
// offset, whatever the view does.
struct PinRow {
  const char* object;
  const char* sprite;
  engine::Point view;  // offset from the view's top-left corner
};

// Screen space (800 x 480); it does not scroll.
struct Region {
  double x, y, width, height;
};

struct KeyRow {
  PinRow pin;
  int code;
  Region region;
};

// Moves to its view offset in every step and draws there, at the view of
// the frame being drawn, so it never trails a scrolling view.
class Pinned : public engine::Instance {
 public:
  explicit Pinned(const PinRow& row) : pin_row_(row) {}

  void on_create() override { pin(); }
  void on_step() override { pin(); }
  void on_draw(engine::Drawing& d) override;

  // The view corner plus the offset, as the view stands now.
  engine::Point place() const;

 protected:
  void pin();

 private:
  const PinRow& pin_row_;
};

// A pinned element that holds a touch region of its key code.
class TouchKey : public Pinned {
 public:
  explicit TouchKey(const KeyRow& row) : Pinned(row.pin), row_(row) {}
  void on_create() override;
  const KeyRow& row() const { return row_; }

 private:
  const KeyRow& row_;
};

// Left, right, V and B.
class OnscreenKey : public TouchKey {
 public:
  using TouchKey::TouchKey;
  void on_create() override;
  void on_key_pressed(int code) override;
  void on_key_released(int code) override;
};

// object24, object23, object21, object22.
const std::array<KeyRow, 4>& key_rows();

void register_onscreen_keys(engine::World& world);

}  // namespace game
