// One frame, phase by phase.
#include <algorithm>
#include <bit>
#include <iterator>
#include <stdexcept>

#include "engine/real.h"
#include "engine/sweep.h"
#include "engine/world.h"

namespace engine {

void World::step() {
  if (ended_) return;
  ++frames_;
  drawing_.set_recording(frame_shown());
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
  auto each_now = [this](std::uint32_t kind, auto&& event) {
    std::size_t n = order_.size();
    for (std::size_t k = 0; k < n; ++k) {
      if (k + kAhead < n && (order_events_[k + kAhead] & kind)) order_[k + kAhead]->prefetch_event();
      if (!(order_events_[k] & kind)) continue;
      Instance* i = order_[k];
      if (i->live_ && i->active_) event(*i);
    }
  };
  each_now(events::kBeginStep, [](Instance& i) { i.on_begin_step(); });
  run_timers();
  run_input();
  each_now(events::kStep, [](Instance& i) { i.on_step(); });
  run_motion();
  run_collisions();
  each_now(events::kEndStep, [](Instance& i) { i.on_end_step(); });
  update_particles();
  follow_view();
  cover_ = fade_in_left_ > 0 ? static_cast<double>(fade_in_left_--) / fade_half_ : 0.0;
  draw_all();
  finish_frame();
  reclaim();
}

// Only instances with an armed timer are visited, in creation order, from a
// list taken before the pass: one armed during it is not due in this frame
// anyway. A timer set earlier in this frame (begin step, a lower timer's
// handler, another instance's handler) waits for the next pass, or it would
// fire a frame early.
void World::run_timers() {
  timed_pass_.assign(timed_.begin(), timed_.end());
  std::size_t n = timed_pass_.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kAhead < n) timed_pass_[k + kAhead]->prefetch_timers();
    Instance* i = timed_pass_[k];
    for (int t = 0; t < kTimerCount; ++t) {
      if (!i->live_ || !i->active_) break;
      // Straight to the next armed timer, read afresh: a handler may have
      // turned one off. Those skipped would have been passed over anyway.
      unsigned later = static_cast<unsigned>(i->armed_) >> t;
      if (later == 0) break;
      t += std::countr_zero(later);
      auto slot = static_cast<std::size_t>(t);
      Instance::Timer& timer = i->timers_[slot];
      double& left = timer.left;
      if (left < 0 || timer.set_in == frames_) continue;
      left -= 1;
      if (le(left, 0)) {
        left = -1;
        i->armed_ = static_cast<std::uint16_t>(i->armed_ & ~(1u << t));
        i->on_timer(t);
      }
    }
    if (i->armed_ == 0) unarmed_.push_back(i);
  }
  // Only those found unarmed when passed leave, if still so: a handler may
  // arm one again. One disarmed after its turn stays a frame more, which
  // costs its next pass a look and nothing else.
  std::erase_if(unarmed_, [](Instance* i) { return i->armed_ != 0; });
  for (Instance* i : unarmed_) i->timed_ = false;
  sweep(timed_, unarmed_);
  unarmed_.clear();
}

void World::add_timed(Instance& inst) {
  inst.timed_ = true;
  auto later = [](const Instance* a, const Instance* b) { return a->serial_ < b->serial_; };
  if (timed_.empty() || later(timed_.back(), &inst)) timed_.push_back(&inst);
  else timed_.insert(std::lower_bound(timed_.begin(), timed_.end(), &inst, later), &inst);
}

void World::run_input() {
  std::size_t n = order_.size();
  auto dispatch = [&](const std::vector<int>& codes, std::uint32_t kind, auto&& event) {
    for (int code : codes) {
      for (std::size_t k = 0; k < n; ++k) {
        if (!(order_events_[k] & kind)) continue;
        Instance* i = order_[k];
        if (i->live_ && i->active_) event(*i, code);
      }
    }
  };
  dispatch(input_.held_codes(), events::kKeyHeld, [](Instance& i, int c) { i.on_key_held(c); });
  dispatch(input_.pressed_codes(), events::kKeyPressed, [](Instance& i, int c) { i.on_key_pressed(c); });
  dispatch(input_.released_codes(), events::kKeyReleased, [](Instance& i, int c) { i.on_key_released(c); });
  auto touch = [&](const std::vector<Point>& points, std::uint32_t kind, auto&& event) {
    for (Point p : points) {
      Point r = view_.to_room(p.x, p.y);
      for (std::size_t k = 0; k < n; ++k) {
        if (!(order_events_[k] & kind)) continue;
        Instance* i = order_[k];
        if (!i->live_ || !i->active_) continue;
        Shape s = i->shape();
        if (s.sprite && box_contains(s, r.x, r.y)) event(*i);
      }
    }
  };
  touch(input_.touch_presses(), events::kTouchPressed, [](Instance& i) { i.on_touch_pressed(); });
  touch(input_.touch_releases(), events::kTouchReleased, [](Instance& i) { i.on_touch_released(); });
}

void World::run_motion() {
  bool solids = !types_.solid_types().empty();
  std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kAhead < n) order_[k + kAhead]->prefetch_motion();
    Instance* i = order_[k];
    if (!i->live_ || !i->active_) continue;
    i->apply_motion();
    if (i->hspeed_ != 0 || i->vspeed_ != 0) {
      double px = i->x_, py = i->y_;
      Box box = i->box_;
      bool box_known = i->box_known_;
      i->set_position(px + i->hspeed_, py + i->vspeed_);
      if (solids && !i->solid && blocked_by_solid(*i)) {
        // Back where it stood in the same form: the box it had still holds.
        i->set_position(px, py);
        i->box_ = box;
        i->box_known_ = box_known;
      }
    }
    if (i->advance_animation()) i->on_animation_end();
  }
}

void World::run_collisions() {
  std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kAhead < n) order_[k + kAhead]->prefetch_contacts();
    Instance* i = order_[k];
    if (!i->live_ || !i->active_) continue;
    for (TypeId other : i->info_->collides_with) {
      // A collision event may ask for contacts itself: it gets a buffer of its own.
      std::vector<Instance*> hits;
      hits.swap(hits_scratch_);
      touching(*i, i->contacts_[1], other, hits);
      Instance* wall = i->blocked_frame_ == frames_ ? get(i->blocked_by_) : nullptr;
      if (wall && wall->is_a(other) && std::find(hits.begin(), hits.end(), wall) == hits.end()) {
        hits.push_back(wall);
        std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
      }
      for (Instance* o : hits) {
        if (!i->live_ || !i->active_) break;
        if (o->live_ && o->active_) i->on_collision(*o);
      }
      hits_scratch_.swap(hits);
    }
    if ((order_events_[k] & events::kOutsideRoom) && i->live_ && i->active_ && outside_room(*i)) i->on_outside_room();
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

bool World::frame_shown() const { return frames_ >= first_shown_ || change_ == Change::end; }

void World::update_particles() {
  particles_.set_watched(frame_shown());
  for (SystemId s : particles_.systems())
    if (particles_.updates_automatically(s) && particle_owner_active(s)) particles_.update(s);
}

// The list stays sorted from frame to frame: the dead leave it, and only
// the new and those whose depth changed are sorted, then merged back in.
// The same pass notes who is shown, so the draw pass reads only the list.
void World::update_draw_list() {
  auto deeper = [](const DrawEntry& a, const DrawEntry& b) {
    return a.depth > b.depth || (a.depth == b.depth && a.serial < b.serial);
  };
  draw_moved_.clear();
  std::size_t n = draw_list_.size(), kept = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kAhead < n) draw_list_[k + kAhead].inst->prefetch_depth();
    DrawEntry e = draw_list_[k];
    Instance* i = e.inst;
    if (!i->live_) {
      i->in_draw_list_ = false;
      continue;
    }
    e.shown = i->active_ && i->visible;
    if (i->depth != e.depth) {
      e.depth = i->depth;
      draw_moved_.push_back(e);
      continue;
    }
    draw_list_[kept++] = e;
  }
  draw_list_.resize(kept);
  for (Instance* i : fresh_) {
    if (!i->live_) continue;
    i->in_draw_list_ = true;
    draw_moved_.push_back({i->depth, i->serial_, i, i->active_ && i->visible});
  }
  fresh_.clear();
  if (draw_moved_.empty()) return;
  std::sort(draw_moved_.begin(), draw_moved_.end(), deeper);
  draw_merged_.clear();
  std::merge(draw_list_.begin(), draw_list_.end(), draw_moved_.begin(), draw_moved_.end(),
             std::back_inserter(draw_merged_), deeper);
  draw_list_.swap(draw_merged_);
}

// By depth, deepest first, ties in creation order; a particle system after
// the instances of its depth.
void World::draw_all() {
  drawing_.set_view(view_.x, view_.y);
  update_draw_list();
  struct System {
    double depth;
    SystemId id;
  };
  std::vector<System> systems;
  bool shown = frame_shown();
  particles_.set_watched(shown);
  for (SystemId s : particles_.systems())
    if (shown && particles_.draws_automatically(s) && particle_owner_active(s))
      systems.push_back({particles_.depth(s), s});
  std::stable_sort(systems.begin(), systems.end(), [](const System& a, const System& b) { return a.depth > b.depth; });
  std::size_t next_system = 0;
  auto draw_systems_deeper_than = [&](double depth, bool all) {
    for (; next_system < systems.size() && (all || systems[next_system].depth > depth); ++next_system)
      if (particles_.exists(systems[next_system].id)) particles_.draw(systems[next_system].id, drawing_);
  };
  // Who is drawn is settled before the first draw event; a draw event may
  // still remove or deactivate one drawn after it.
  draw_now_.clear();
  for (const DrawEntry& e : draw_list_)
    if (e.shown) draw_now_.push_back(e);
  std::size_t n = draw_now_.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kAhead < n) draw_now_[k + kAhead].inst->prefetch_drawing();
    const DrawEntry& e = draw_now_[k];
    draw_systems_deeper_than(e.depth, false);
    if (e.inst->live_ && e.inst->active_) e.inst->on_draw(drawing_);
  }
  draw_systems_deeper_than(0, true);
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
