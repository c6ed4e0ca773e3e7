#pragma once
// One live thing of the game: an instance of an object type with the events
// the frame loop calls. Behaviour classes derive from it and override events.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/instance_prefetch.h"
#include "engine/sprite.h"
#include "engine/world_contact_index.h"
#include "engine/world_draw_list.h"
#include "engine/world_timer_list.h"

namespace engine {

class World;
class Drawing;
struct TypeInfo;

class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // Events. Each does nothing unless a behaviour overrides it; draw falls
  // back to drawing the sprite.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_begin_step() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_timer(int /*index*/) {}
  virtual void on_draw(Drawing& d) { draw_self(d); }
  virtual void on_key_held(int /*code*/) {}
  virtual void on_key_pressed(int /*code*/) {}
  virtual void on_key_released(int /*code*/) {}
  virtual void on_touch_pressed() {}
  virtual void on_touch_released() {}
  virtual void on_animation_end() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  virtual void on_collision(Instance& /*other*/) {}
  virtual void on_outside_room() {}

  // Identity.
  World& world() const { return *world_; }
  Handle handle() const { return handle_; }
  std::uint64_t id() const { return serial_; }  // creation order, from 1
  TypeId type() const { return type_; }
  const TypeInfo& type_info() const { return *info_; }
  const std::string& type_name() const;
  bool is_a(TypeId ancestor) const;
  bool is_a(std::string_view ancestor) const;
  bool live() const { return live_; }
  bool active() const { return active_; }
  void destroy();

  // Position (room pixels, reals).
  double x() const { return x_; }
  double y() const { return y_; }
  void set_x(double v) { set_position(v, y_); }
  void set_y(double v) { set_position(x_, v); }
  void set_position(double px, double py);
  void move_by(double dx, double dy) { set_position(x_ + dx, y_ + dy); }
  double xstart() const { return xstart_; }
  double ystart() const { return ystart_; }

  // Motion: speed and direction kept coupled with the horizontal and
  // vertical speed. A negative speed moves against the direction and keeps
  // its sign. Directions in degrees, 0 right, counter-clockwise, y down.
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void set_speed(double s);
  void set_direction(double d);
  void set_motion(double direction, double speed);
  void set_hspeed(double h);
  void set_vspeed(double v);
  double gravity = 0;
  double gravity_direction = 270;
  double friction = 0;

  // Sprite and animation.
  SpriteId sprite() const { return sprite_; }
  void set_sprite(SpriteId s);  // keeps the frame
  void set_sprite(std::string_view name);
  SpriteId mask() const { return mask_; }  // kNoSprite: the sprite is the mask
  void set_mask(SpriteId m);
  void set_mask(std::string_view name);
  int frame_count() const;
  double frame = 0;
  double animation_speed = 1;
  double xscale() const { return xscale_; }
  double yscale() const { return yscale_; }
  void set_xscale(double s);
  void set_yscale(double s);
  void set_scale(double xs, double ys);
  double rotation = 0;
  Colour tint = kWhite;
  double alpha = 1;
  double depth = 0;
  bool visible = true;
  bool solid = false;
  bool persistent = false;

  // Timers 0..9 count down once a frame and fire when they reach 0: one set
  // to k fires ceil(k) frames after the frame that set it, whatever event set
  // it. Setting 0 or below turns one off; setting a running one starts it again.
  void set_timer(int index, double frames);
  double timer(int index) const;  // -1 when off

  // Variables declared by the type, by name; null when not declared.
  double* var(std::string_view name);

  // Collision shape of the current mask (or sprite), at the instance's
  // position or at another.
  Shape shape() const { return shape_at(x_, y_); }
  Shape shape_at(double px, double py) const;
  // Kept until the shape changes: collisions ask for it several times a frame.
  const Box& bounds() const {
    if (!box_known_) keep_bounds();
    return box_;
  }

 protected:
  // The default drawing: sprite at its frame, scale, rotation, tint and alpha.
  void draw_self(Drawing& d) const;

 private:
  friend class World;
  friend class DrawList;
  friend class TimerList;
  friend class ContactIndex;
  struct Layout;
  void components_changed();
  void aim();
  void polar_changed();
  void shape_changed();  // sprite, mask or scale: the form
  void moved();
  void keep_bounds() const;
  void apply_motion();          // friction, gravity; position is moved by the world
  bool advance_animation();     // true when a pass ended

  // What each pass reads of the instance some places ahead, as spans of
  // members; Layout below holds every member a pass reads inside its span,
  // so a new order of the members cannot quietly empty a prefetch.
  // Motion: everything up to the contacts kept for the end of a move.
  void prefetch_motion() const { prefetch_span(this, &contacts_.kept_.front().hits.back()); }
  // Contacts where it stands: type, flags, place, form, box and those kept there.
  void prefetch_contacts() const {
    __builtin_prefetch(&frame);
    prefetch_span(&info_, &y_);
    prefetch_span(&sprite_, &form_);
    prefetch_span(&contacts_.kept_.back(), &contacts_.kept_.back().hits.back());
  }
  // The default drawing reads the sprite, place, scale, rotation, tint and alpha.
  void prefetch_drawing() const { prefetch_span(this, &yscale_); }
  void prefetch_depth() const {
    __builtin_prefetch(&depth);
    __builtin_prefetch(&live_);
  }
  // An event: the class's table, the flags, and where a behaviour's own members begin.
  void prefetch_event() const {
    __builtin_prefetch(this);
    __builtin_prefetch(&live_);
    __builtin_prefetch(reinterpret_cast<const char*>(this) + sizeof(Instance));
  }
  // The flags, the armed bits and the first timers, which most use.
  void prefetch_timers() const {
    __builtin_prefetch(&live_);
    prefetch_span(&timers_, &timers_.timers_[1].set_in);
  }

  World* world_ = nullptr;
  const TypeInfo* info_ = nullptr;
  Handle handle_;
  std::uint64_t serial_ = 0;
  TypeId type_ = kNoType;
  bool live_ = true;
  bool active_ = true;
  DrawList::Member draw_;
  ContactIndex::Mark grid_;
  Handle blocked_by_;             // the solid that undid this frame's move
  std::uint64_t blocked_frame_ = 0;
  double x_ = 0, y_ = 0, xstart_ = 0, ystart_ = 0;
  double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
  double aimed_ = 0, unit_x_ = 1, unit_y_ = 0;  // the direction whose cosine and sine these are
  SpriteId sprite_ = kNoSprite;
  SpriteId mask_ = kNoSprite;
  double xscale_ = 1, yscale_ = 1;
  mutable Box box_;
  mutable bool box_known_ = false;
  std::uint32_t form_ = 0;  // counts changes of sprite, mask and scale
  ContactIndex::Found contacts_;
  TimerList::Member timers_;
};

// Every member a pass reads lies inside the span its prefetch asks for.
// offsetof is not promised for a class with virtual functions, yet the
// compilers this builds with lay its members out in order and give it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Whether every offset lies in first..last, both included.
constexpr bool offsets_within(std::initializer_list<std::size_t> at, std::size_t first, std::size_t last) {
  for (std::size_t a : at)
    if (a < first || a > last) return false;
  return true;
}

struct Instance::Layout {
  static constexpr std::size_t kKept = offsetof(Instance, contacts_) + offsetof(ContactIndex::Found, kept_);
  static constexpr std::size_t kKeptSize = sizeof(ContactIndex::Found::Contacts);
  static constexpr std::size_t kTimers = offsetof(Instance, timers_);

  // Motion, up to the contacts kept for the end of a move.
  static_assert(
      offsets_within({offsetof(Instance, gravity), offsetof(Instance, friction), offsetof(Instance, frame),
                      offsetof(Instance, animation_speed), offsetof(Instance, solid), offsetof(Instance, live_),
                      offsetof(Instance, active_), offsetof(Instance, grid_), offsetof(Instance, blocked_frame_),
                      offsetof(Instance, vspeed_), offsetof(Instance, unit_y_), offsetof(Instance, sprite_),
                      offsetof(Instance, box_known_), offsetof(Instance, form_), offsetof(Instance, contacts_), kKept},
                     0, kKept + kKeptSize - 1));
  // Contacts where it stands: type, flags and place; then form and box.
  static_assert(offsets_within({offsetof(Instance, type_), offsetof(Instance, live_), offsetof(Instance, active_),
                                offsetof(Instance, blocked_by_), offsetof(Instance, blocked_frame_),
                                offsetof(Instance, x_)},
                               offsetof(Instance, info_), offsetof(Instance, y_)));
  static_assert(offsets_within({offsetof(Instance, mask_), offsetof(Instance, xscale_), offsetof(Instance, yscale_),
                                offsetof(Instance, box_), offsetof(Instance, box_known_)},
                               offsetof(Instance, sprite_), offsetof(Instance, form_)));
  // The default drawing.
  static_assert(offsets_within({offsetof(Instance, frame), offsetof(Instance, rotation), offsetof(Instance, tint),
                                offsetof(Instance, alpha), offsetof(Instance, visible), offsetof(Instance, sprite_),
                                offsetof(Instance, x_), offsetof(Instance, y_), offsetof(Instance, xscale_)},
                               0, offsetof(Instance, yscale_)));
  // The draw list, the grids' refresh and events read the type and flags
  // packed about live_, whose cache line their prefetch asks for.
  static_assert(offsets_within({offsetof(Instance, type_), offsetof(Instance, active_), offsetof(Instance, draw_),
                                offsetof(Instance, grid_)},
                               offsetof(Instance, live_) - sizeof(TypeId), offsetof(Instance, live_) + 3));
  // The timer pass: the armed bits and the first two timers.
  static_assert(
      offsets_within({kTimers + offsetof(TimerList::Member, armed_), kTimers + offsetof(TimerList::Member, timers_)},
                     kTimers, kTimers + offsetof(TimerList::Member, timers_) + sizeof(TimerList::Member::Timer)));
};
#pragma GCC diagnostic pop

}  // namespace engine
