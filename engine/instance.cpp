#include "engine/instance.h"

#include <cmath>
#include <numbers>

#include "engine/drawing.h"
#include "engine/real.h"
#include "engine/world.h"

namespace engine {

namespace {

// Exact at multiples of 90 degrees, so a pull straight down adds nothing sideways.
double dcos(double deg) {
  // fmod leaves a turn already in [0, 360) as it is; gravity's 270 is asked every step.
  double r = deg >= 0 && deg < 360.0 ? deg : std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  if (r == 0) return 1;
  if (r == 90 || r == 270) return 0;
  if (r == 180) return -1;
  return std::cos(r * std::numbers::pi / 180.0);
}

double dsin(double deg) { return dcos(deg - 90.0); }

}  // namespace

const std::string& Instance::type_name() const { return info_->def.name; }

bool Instance::is_a(TypeId ancestor) const { return world_->types().is_a(type_, ancestor); }

bool Instance::is_a(std::string_view ancestor) const { return is_a(world_->types().id(ancestor)); }

void Instance::destroy() { world_->destroy(*this); }

void Instance::set_position(double px, double py) {
  if (px == x_ && py == y_) return;
  x_ = px;
  y_ = py;
  moved();
}

void Instance::shape_changed() {
  ++form_;
  moved();
}

void Instance::moved() {
  box_known_ = false;
  if (world_ && live_) world_->contacts_.mark(*this);
}

void Instance::set_speed(double s) {
  speed_ = s;
  polar_changed();
}

void Instance::set_direction(double d) {
  direction_ = d;
  polar_changed();
}

void Instance::set_motion(double d, double s) {
  direction_ = d;
  speed_ = s;
  polar_changed();
}

void Instance::set_hspeed(double h) {
  hspeed_ = h;
  components_changed();
}

void Instance::set_vspeed(double v) {
  vspeed_ = v;
  components_changed();
}

// Friction changes the speed of thousands of instances a step and leaves
// their direction: its cosine and sine are kept until it turns.
void Instance::aim() {
  if (direction_ == aimed_) return;
  aimed_ = direction_;
  unit_x_ = dcos(direction_);
  unit_y_ = dsin(direction_);
}

void Instance::polar_changed() {
  aim();
  hspeed_ = speed_ * unit_x_;
  vspeed_ = -speed_ * unit_y_;
}

// Speed and direction follow the components. While the motion stays on the
// line of the current direction the direction is kept and the speed takes
// the sign, so a walker set to hspeed -5 keeps direction 0 and speed -5.
void Instance::components_changed() {
  if (hspeed_ == 0 && vspeed_ == 0) {
    speed_ = 0;
    return;
  }
  aim();
  double ux = unit_x_, uy = -unit_y_;
  double cross = hspeed_ * uy - vspeed_ * ux;
  // On the line exactly (a fall straight down), the size is not needed.
  if (cross == 0 || std::fabs(cross) <= 1e-12 * std::hypot(hspeed_, vspeed_)) {
    speed_ = hspeed_ * ux + vspeed_ * uy;
    return;
  }
  speed_ = std::hypot(hspeed_, vspeed_);
  double d = std::atan2(-vspeed_, hspeed_) * 180.0 / std::numbers::pi;
  direction_ = d < 0 ? d + 360.0 : d;
}

void Instance::apply_motion() {
  if (friction != 0 && speed_ != 0) {
    if (std::fabs(speed_) <= friction) {
      speed_ = 0;
      hspeed_ = vspeed_ = 0;
    } else {
      speed_ -= speed_ > 0 ? friction : -friction;
      polar_changed();
    }
  }
  if (gravity != 0) {
    hspeed_ += gravity * dcos(gravity_direction);
    vspeed_ -= gravity * dsin(gravity_direction);
    components_changed();
  }
}

void Instance::set_sprite(SpriteId s) {
  if (s == sprite_) return;
  sprite_ = s;
  if (mask_ == kNoSprite) shape_changed();
}

void Instance::set_sprite(std::string_view name) { set_sprite(world_->art().sprite_id(name)); }

void Instance::set_mask(SpriteId m) {
  if (m == mask_) return;
  mask_ = m;
  shape_changed();
}

void Instance::set_mask(std::string_view name) { set_mask(world_->art().sprite_id(name)); }

int Instance::frame_count() const {
  const SpriteInfo* s = world_->art().sprite(sprite_);
  return s ? s->frames : 0;
}

void Instance::set_xscale(double s) { set_scale(s, yscale_); }
void Instance::set_yscale(double s) { set_scale(xscale_, s); }

void Instance::set_scale(double xs, double ys) {
  if (xs == xscale_ && ys == yscale_) return;
  xscale_ = xs;
  yscale_ = ys;
  shape_changed();
}

// Frame += animation speed; reaching the frame count (or falling below 0
// backwards) ends one pass, and the frame wraps by the count.
bool Instance::advance_animation() {
  if (animation_speed == 0) return false;  // still pieces by the thousand: no sprite lookup
  int n = frame_count();
  if (n <= 0) return false;
  double count = n;
  frame += animation_speed;
  if (ge(frame, count)) {
    frame -= count * std::floor((frame + kEpsilon) / count);
    if (frame < 0) frame = 0;
    return true;
  }
  if (lt(frame, 0)) {
    frame += count * std::ceil(-frame / count);
    if (ge(frame, count)) frame = 0;
    return true;
  }
  return false;
}

void Instance::set_timer(int index, double frames) {
  if (index < 0 || index >= kTimerCount) return;
  world_->timers_.set(*this, index, frames, world_->frame_count());
}

double Instance::timer(int index) const {
  if (index < 0 || index >= kTimerCount) return -1;
  return timers_.timers_[static_cast<std::size_t>(index)].left;
}

double* Instance::var(std::string_view name) {
  const VarList::Entry* e = info_->def.vars.find(name);
  return e ? &e->access(*this) : nullptr;
}

Shape Instance::shape_at(double px, double py) const {
  SpriteId m = mask_ != kNoSprite ? mask_ : sprite_;
  return Shape{world_->art().sprite(m), frame, px, py, xscale_, yscale_};
}

void Instance::keep_bounds() const {
  box_ = engine::bounds(shape());
  box_known_ = true;
}

void Instance::draw_self(Drawing& d) const {
  if (sprite_ == kNoSprite) return;
  d.sprite(sprite_, frame, x_, y_, xscale_, yscale_, rotation, tint, alpha);
}

}  // namespace engine
