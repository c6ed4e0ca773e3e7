// One frame, phase by phase.
#include <algorithm>

#include "engine/instance_prefetch.h"
#include "engine/world.h"

namespace engine {

// Motion has to come before collisions, which read the blocks it recorded under the same frame
// number. Drawing comes before the room change in finish_frame, and reclaim comes last, so
// instances that die during the frame can still be reached through order_ and the draw list until
// then.
void World::step() {
  if (ended_) return;
  ++frames_;
  drawing_.set_recording(frame_shown());
  drawing_.begin_frame();  // surface work of the steps belongs to this frame's list too
  input_.begin_frame([this](Handle h) { return get(h) != nullptr; });
  if (fade_out_left_ > 0) {
    // The world stands still while the screen darkens, then changes room.
    --fade_out_left_;
    // With fade_half_ 4 the cover goes 0.25, 0.5, 0.75, 1.0; the room changes only after the fully
    // dark frame is drawn. The fade in then starts at 1.0 and falls to 0.25 before it reaches 0.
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
    // The count is taken once, so entries appended by an event wait for a later phase, and
    // indexing stays valid if the vector grows.
    std::size_t n = order_.size();
    for (std::size_t k = 0; k < n; ++k) {
      if (k + kPrefetchAhead < n && (order_events_[k + kPrefetchAhead] & kind))
        order_[k + kPrefetchAhead]->prefetch_event();
      // The kinds are kept beside order_ at the same index, so an instance without this event is
      // skipped without reading it.
      if (!(order_events_[k] & kind)) continue;
      Instance* i = order_[k];
      if (i->live_ && i->active_) event(*i);
    }
  };
  each_now(events::kBeginStep, [](Instance& i) { i.on_begin_step(); });
  timers_.run(frames_);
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

void World::run_input() {
  std::size_t n = order_.size();
  // Codes are the outer loop: every instance gets the first code before any gets the second. An
  // instance that dies or is deactivated on one code misses the rest.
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
      // Converted once per point, so an event that moves the view affects only the points after
      // this one.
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
    if (k + kPrefetchAhead < n) order_[k + kPrefetchAhead]->prefetch_motion();
    Instance* i = order_[k];
    if (!i->live_ || !i->active_) continue;
    i->apply_motion();
    if (i->hspeed_ != 0 || i->vspeed_ != 0) {
      double px = i->x_, py = i->y_;
      // Taken before the move, since set_position may change what is known of the box.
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
    if (k + kPrefetchAhead < n) order_[k + kPrefetchAhead]->prefetch_contacts();
    Instance* i = order_[k];
    if (!i->live_ || !i->active_) continue;
    for (TypeId other : i->info_->collides_with) {
      // A collision event may ask for contacts itself: it gets a buffer of its own.
      std::vector<Instance*> hits;
      hits.swap(hits_scratch_);
      contacts_.touching(*i, ContactIndex::where_it_stands, other, hits);
      // The undone move left the instance clear of the wall, so the query above may not find it.
      // The frame number keeps a block from an earlier frame from counting again.
      Instance* wall = i->blocked_frame_ == frames_ ? get(i->blocked_by_) : nullptr;
      // The wall joins only the pass for a type it belongs to, and only once; sorting then puts it
      // back in creation order.
      if (wall && wall->is_a(other) && std::find(hits.begin(), hits.end(), wall) == hits.end()) {
        hits.push_back(wall);
        std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
      }
      for (Instance* o : hits) {
        // An earlier collision event may have killed or deactivated either side, so both are
        // checked before each call.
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

// Only an owner that still exists and is inactive holds its system back; a system with no owner,
// or whose owner is gone, runs on.
bool World::particle_owner_active(SystemId system) const {
  auto it = particle_owners_.find(system);
  if (it == particle_owners_.end()) return true;
  Instance* owner = get(it->second);
  return !owner || owner->active_;
}

// Frames before first_shown_ are not shown, except one in which the game's end has been requested.
bool World::frame_shown() const { return frames_ >= first_shown_ || change_ == Change::end; }

void World::update_particles() {
  particles_.set_watched(frame_shown());
  for (SystemId s : particles_.systems())
    if (particles_.updates_automatically(s) && particle_owner_active(s)) particles_.update(s);
}

// By depth, deepest first, ties in creation order; a particle system after
// the instances of its depth.
void World::draw_all() {
  drawing_.set_view(view_.x, view_.y);
  const std::vector<DrawList::Entry>& shown = draw_list_.settle();
  struct System {
    double depth;
    SystemId id;
  };
  std::vector<System> systems;
  // Asked again here because an event of this frame may have called end_game since the step began.
  bool seen = frame_shown();
  particles_.set_watched(seen);
  for (SystemId s : particles_.systems())
    if (seen && particles_.draws_automatically(s) && particle_owner_active(s))
      systems.push_back({particles_.depth(s), s});
  // A stable sort keeps systems of equal depth in the order particles_ lists them.
  std::stable_sort(systems.begin(), systems.end(), [](const System& a, const System& b) { return a.depth > b.depth; });
  std::size_t next_system = 0;
  // The strict comparison puts a system after the instances of its depth: with instances at 10, 5,
  // 5, 3 and a system at 5, it is drawn just before the 3.
  auto draw_systems_deeper_than = [&](double depth, bool all) {
    // A draw event may have removed the system since the list was made.
    for (; next_system < systems.size() && (all || systems[next_system].depth > depth); ++next_system)
      if (particles_.exists(systems[next_system].id)) particles_.draw(systems[next_system].id, drawing_);
  };
  std::size_t n = shown.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kPrefetchAhead < n) shown[k + kPrefetchAhead].inst->prefetch_drawing();
    const DrawList::Entry& e = shown[k];
    draw_systems_deeper_than(e.depth, false);
    // The shown list was fixed before the first draw event, so one that died or was deactivated
    // since is passed over here.
    if (e.inst->live_ && e.inst->active_) e.inst->on_draw(drawing_);
  }
  // Draws the systems left after the last instance; the depth is ignored when all is true.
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
