// One frame, phase by phase.
#include <algorithm>
#include <stdexcept>

#include "engine/real.h"
#include "engine/world.h"

namespace engine {

void World::step() {
  if (ended_) return;
  ++frames_;
  drawing_.begin_frame();  // surface work of the steps belongs to this frame's list too
  input_.begin_frame([this](Handle h) { return get(h) != nullptr; });
  if (fade_out_left_ > 0) {
    // The world stands still while the screen darkens, then changes room.
    --fade_out_left_;
    cover_ = 1.0 - static_cast<double>(fade_out_left_) / fade_half_;
    draw_all();
    if (fade_out_left_ == 0) {
      leave_room();
      enter_room(*pending_);
      fade_in_left_ = fade_half_;
    }
    reclaim();
    return;
  }
  auto each_now = [this](auto&& event) {
    std::size_t n = order_.size();
    for (std::size_t k = 0; k < n; ++k) {
      Instance* i = order_[k];
      if (i->live_ && i->active_) event(*i);
    }
  };
  each_now([](Instance& i) { i.on_begin_step(); });
  run_timers();
  run_input();
  each_now([](Instance& i) { i.on_step(); });
  run_motion();
  run_collisions();
  each_now([](Instance& i) { i.on_end_step(); });
  update_particles();
  follow_view();
  cover_ = fade_in_left_ > 0 ? static_cast<double>(fade_in_left_--) / fade_half_ : 0.0;
  draw_all();
  finish_frame();
  reclaim();
}

// A timer set earlier in this frame (begin step, a lower timer's handler,
// another instance's handler) waits for the next pass, or it would fire a
// frame early.
void World::run_timers() {
  std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k];
    for (int t = 0; t < kTimerCount; ++t) {
      if (!i->live_ || !i->active_) break;
      auto slot = static_cast<std::size_t>(t);
      double& left = i->timers_[slot];
      if (left < 0 || i->timer_set_in_[slot] == frames_) continue;
      left -= 1;
      if (le(left, 0)) {
        left = -1;
        i->on_timer(t);
      }
    }
  }
}

void World::run_input() {
  std::size_t n = order_.size();
  auto dispatch = [&](const std::vector<int>& codes, auto&& event) {
    for (int code : codes) {
      for (std::size_t k = 0; k < n; ++k) {
        Instance* i = order_[k];
        if (i->live_ && i->active_) event(*i, code);
      }
    }
  };
  dispatch(input_.held_codes(), [](Instance& i, int c) { i.on_key_held(c); });
  dispatch(input_.pressed_codes(), [](Instance& i, int c) { i.on_key_pressed(c); });
  dispatch(input_.released_codes(), [](Instance& i, int c) { i.on_key_released(c); });
  auto touch = [&](const std::vector<Point>& points, auto&& event) {
    for (Point p : points) {
      Point r = view_.to_room(p.x, p.y);
      for (std::size_t k = 0; k < n; ++k) {
        Instance* i = order_[k];
        if (!i->live_ || !i->active_) continue;
        Shape s = i->shape();
        if (s.sprite && box_contains(s, r.x, r.y)) event(*i);
      }
    }
  };
  touch(input_.touch_presses(), [](Instance& i) { i.on_touch_pressed(); });
  touch(input_.touch_releases(), [](Instance& i) { i.on_touch_released(); });
}

void World::run_motion() {
  bool solids = !types_.solid_types().empty();
  std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k];
    if (!i->live_ || !i->active_) continue;
    i->apply_motion();
    if (i->hspeed_ != 0 || i->vspeed_ != 0) {
      double px = i->x_, py = i->y_;
      i->set_position(px + i->hspeed_, py + i->vspeed_);
      if (solids && !i->solid && blocked_by_solid(*i)) i->set_position(px, py);
    }
    if (i->advance_animation()) i->on_animation_end();
  }
}

void World::run_collisions() {
  std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k];
    if (!i->live_ || !i->active_) continue;
    for (TypeId other : i->info_->collides_with) {
      std::vector<Instance*> hits = all_meeting(*i, i->x_, i->y_, other);
      Instance* wall = i->blocked_frame_ == frames_ ? get(i->blocked_by_) : nullptr;
      if (wall && wall->is_a(other) && std::find(hits.begin(), hits.end(), wall) == hits.end()) {
        hits.push_back(wall);
        std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
      }
      for (Instance* o : hits) {
        if (!i->live_ || !i->active_) break;
        if (o->live_ && o->active_) i->on_collision(*o);
      }
    }
    if (i->live_ && i->active_ && outside_room(*i)) i->on_outside_room();
  }
}

void World::follow_view() {
  Instance* target = get(view_.target);
  if (!target && view_.follow_type != kNoType) target = first(view_.follow_type);
  if (target) view_.follow_point(target->x_, target->y_, room_->width, room_->height);
}

bool World::particle_owner_active(SystemId system) const {
  auto it = particle_owners_.find(system);
  if (it == particle_owners_.end()) return true;
  Instance* owner = get(it->second);
  return !owner || owner->active_;
}

void World::update_particles() {
  for (SystemId s : particles_.systems())
    if (particles_.updates_automatically(s) && particle_owner_active(s)) particles_.update(s);
}

void World::draw_all() {
  drawing_.set_view(view_.x, view_.y);
  struct Item {
    double depth;
    Instance* inst;
    SystemId system;
  };
  std::vector<Item> items;
  items.reserve(order_.size());
  for (Instance* i : order_)
    if (i->live_ && i->active_ && i->visible) items.push_back({i->depth, i, 0});
  // Particle systems take their place by depth; at equal depth after instances.
  for (SystemId s : particles_.systems())
    if (particles_.draws_automatically(s) && particle_owner_active(s)) items.push_back({particles_.depth(s), nullptr, s});
  auto deeper = [](const Item& a, const Item& b) { return a.depth > b.depth; };
  if (!std::is_sorted(items.begin(), items.end(), deeper)) std::stable_sort(items.begin(), items.end(), deeper);
  for (const Item& it : items) {
    if (it.inst) {
      if (it.inst->live_ && it.inst->active_) it.inst->on_draw(drawing_);
    } else if (particles_.exists(it.system)) {
      particles_.draw(it.system, drawing_);
    }
  }
  draw_transition();
  drawing_.end_frame();
}

void World::draw_transition() {
  if (cover_ <= 0) return;
  // The cover must not disturb the game's own drawing state.
  Colour c = drawing_.colour();
  double a = drawing_.alpha();
  Blend b = drawing_.blend();
  drawing_.set_colour(kBlack);
  drawing_.set_alpha(cover_);
  drawing_.set_blend(Blend::normal);
  drawing_.rectangle(view_.x, view_.y, view_.x + view_.width, view_.y + view_.height, false);
  drawing_.set_colour(c);
  drawing_.set_alpha(a);
  drawing_.set_blend(b);
}

}  // namespace engine
