/*
 * Draws the growing ring as one triangle strip textured from a surface that a separate control
 * object owns. The control makes the surface when created, remakes a lost one at the end of a step
 * and frees it when it goes. The ring looks the control up at each draw and draws nothing without
 * it. Registration also installs the hook through which the rest of the game creates a ring.
 */
#include "game/shell/ring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/hero.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game::shell {

namespace {

constexpr double kRoomShare = 1.5;  // the buffer's size against the room's
constexpr double kGrowth = 10;
constexpr double kLargest = 200;
constexpr double kHalfWidth = 25;
constexpr int kAngles = 81;  // 0, 4.5, ..., 360: the last closes the ring

struct Unit {
  double x, y;  // cos a, -sin a: y grows downward
};

const std::array<Unit, kAngles>& units() {
  static const std::array<Unit, kAngles> table = [] {
    std::array<Unit, kAngles> t{};
    for (int k = 0; k < kAngles; ++k) {
      double a = k * 4.5 * std::numbers::pi / 180;
      t[static_cast<std::size_t>(k)] = {std::cos(a), -std::sin(a)};
    }
    return t;
  }();
  return table;
}

// A room side of 480 asks for 720; a side of 6000 asks for 9000, which a device limit of 4096
// would cut to 4096.
int buffer_side(double room_side, int largest) {
  return static_cast<int>(std::min(std::ceil(room_side * kRoomShare), static_cast<double>(largest)));
}

}  // namespace

RingBuffer::~RingBuffer() { release(); }

void RingBuffer::on_create() {
  make();
  redrawn = 1;
}

void RingBuffer::on_step() {
  if (Hero* p = hero(world())) set_position(p->x(), p->y());
}

void RingBuffer::on_end_step() {
  // A lost surface leaves its id set, so the drawing is asked whether it still exists.
  if (!world().drawing().surface_exists(surface())) make();
  redrawn = 1;
}

// Overwrites the stored id without freeing it, so it may be called only when no living surface is
// held.
void RingBuffer::make() {
  engine::Drawing& d = world().drawing();
  width_ = buffer_side(world().room_width(), d.largest_surface());
  height_ = buffer_side(world().room_height(), d.largest_surface());
  buffer_surface = d.create_surface(width_, height_, engine::kBlack, 1);
}

void RingBuffer::release() {
  if (surface() == engine::kNoSurface) return;
  world().drawing().free_surface(surface());
  buffer_surface = engine::kNoSurface;
}

void Ring::on_step() {
  // Twenty steps take the radius from 0 to 200, and the next one destroys the ring.
  if (!engine::lt(radius, kLargest)) {
    destroy();
    return;
  }
  radius += kGrowth;
  if (Hero* p = hero(world())) set_position(p->x(), p->y());
}

// The middle circle samples the buffer (200 - radius) / 5 pixels further
// out, the two edges in place; a texture point is a room position.
void Ring::on_draw(engine::Drawing& d) {
  auto* owner = static_cast<RingBuffer*>(world().first("objRipple_control"));
  // Keeps the inner edge from crossing the centre while the ring is small: at radius 10 the half
  // width is 10, and from 25 on it stays 25.
  double w = std::min(radius, kHalfWidth);
  if (!owner || owner->redrawn != 1 || w <= 0 || !d.surface_exists(owner->surface())) return;
  engine::TextureExtent extent = d.texture_extent(owner->surface());
  double su = extent.u / owner->width(), sv = extent.v / owner->height();
  // The shift fades as the ring grows: 20 pixels at radius 100, none at 200.
  double shift = (kLargest - radius) / 5;
  auto vertex = [&](const Unit& a, double at, double sampled) {
    return engine::TexturedVertex{x() + at * a.x,          y() + at * a.y,          (x() + sampled * a.x) * su,
                                  (y() + sampled * a.y) * sv, engine::kWhite, d.alpha()};
  };
  std::vector<engine::TexturedVertex> strip;
  strip.reserve(4 * kAngles);
  for (const Unit& a : units()) {
    strip.push_back(vertex(a, radius, radius + shift));
    strip.push_back(vertex(a, radius - w, radius - w));
  }
  // The inner band ends at 360 degrees and this outer one starts at 0, on the same ray, so the
  // triangles joining them have practically no area and one strip can hold both.
  for (const Unit& a : units()) {
    strip.push_back(vertex(a, radius + w, radius + w));
    strip.push_back(vertex(a, radius, radius + shift));
  }
  d.textured_strip(owner->surface(), std::move(strip), true);
}

void register_ring(engine::World& world) {
  engine::TypeDef control = object<RingBuffer>("objRipple_control", {.visible = false});
  control.vars.add("buffer_surface", &RingBuffer::buffer_surface).add("redrawn", &RingBuffer::redrawn);
  world.types().add(control);
  engine::TypeDef ring = object<Ring>("objRipple_1", {.depth = depths::kRing});
  ring.vars.add("radius", &Ring::radius);
  world.types().add(ring);
  state(world).shell.super_ring = [](engine::World& w, double x, double y) { w.create("objRipple_1", x, y); };
}

}  // namespace game::shell
