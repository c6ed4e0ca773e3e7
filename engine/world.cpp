#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/real.h"

namespace engine {

World::World(const Catalogue& art, Canvas& canvas, Services& services, std::uint64_t seed)
    : art_(art),
      services_(services),
      types_(art),
      random_(seed),
      drawing_(canvas, art),
      particles_(random_) {}

World::~World() = default;

void World::add_room(RoomDef room) {
  if (find_room(room.name)) throw std::invalid_argument("room defined twice: " + room.name);
  rooms_.push_back(std::move(room));
}

const RoomDef* World::find_room(std::string_view name) const {
  for (const auto& r : rooms_)
    if (r.name == name) return &r;
  return nullptr;
}

// ---- instances -------------------------------------------------------------

Handle World::create(TypeId type, double x, double y) {
  const TypeInfo& info = types_.info(type);
  std::unique_ptr<Instance> made = info.def.make ? info.def.make() : std::make_unique<Instance>();
  std::uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Instance* inst = made.get();
  inst->world_ = this;
  inst->info_ = &info;
  inst->type_ = type;
  inst->handle_ = Handle{slot, slots_[slot].generation};
  inst->serial_ = next_serial_++;
  inst->x_ = inst->xstart_ = x;
  inst->y_ = inst->ystart_ = y;
  inst->sprite_ = info.sprite;
  inst->mask_ = info.mask;
  inst->depth = info.def.depth;
  inst->visible = info.def.visible;
  inst->solid = info.def.solid;
  inst->persistent = info.def.persistent;
  slots_[slot].inst = std::move(made);
  order_.push_back(inst);
  if (by_type_.size() < static_cast<std::size_t>(types_.count())) {
    by_type_.resize(static_cast<std::size_t>(types_.count()));
    grids_.resize(static_cast<std::size_t>(types_.count()));
  }
  by_type_[static_cast<std::size_t>(type)].push_back(inst);
  mark_dirty(*inst);
  inst->on_create();
  return inst->handle_;
}

Instance* World::get(Handle h) const {
  if (!h.valid() || h.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.slot];
  if (s.generation != h.generation || !s.inst || !s.inst->live_) return nullptr;
  return s.inst.get();
}

void World::destroy(Instance& inst) {
  if (!inst.live_) return;
  inst.live_ = false;
  has_dead_ = true;
  mark_dirty(inst);
  inst.on_destroy();
}

void World::destroy_all(TypeId type) {
  for (Instance* i : all(type)) destroy(*i);
}

std::vector<Instance*> World::all(TypeId type) const {
  std::vector<Instance*> out;
  if (type == kNoType || static_cast<std::size_t>(type) >= by_type_.size()) return out;
  int lists = 0;
  for (TypeId t : types_.info(type).family) {
    if (static_cast<std::size_t>(t) >= by_type_.size()) continue;
    const auto& list = by_type_[static_cast<std::size_t>(t)];
    bool any = false;
    for (Instance* i : list) {
      if (i->live_ && i->active_) {
        out.push_back(i);
        any = true;
      }
    }
    lists += any ? 1 : 0;
  }
  if (lists > 1) std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
  return out;
}

Instance* World::first(TypeId type) const {
  Instance* best = nullptr;
  if (type == kNoType) return nullptr;
  for (TypeId t : types_.info(type).family) {
    if (static_cast<std::size_t>(t) >= by_type_.size()) continue;
    for (Instance* i : by_type_[static_cast<std::size_t>(t)]) {
      if (i->live_ && i->active_) {
        if (!best || i->serial_ < best->serial_) best = i;
        break;
      }
    }
  }
  return best;
}

int World::count(TypeId type) const { return static_cast<int>(all(type).size()); }

std::vector<Instance*> World::instances() const {
  std::vector<Instance*> out;
  for (Instance* i : order_)
    if (i->live_) out.push_back(i);
  return out;
}

void World::deactivate_all_except(const Instance& keep) {
  for (Instance* i : order_)
    if (i->live_ && i != &keep) i->active_ = false;
}

void World::reactivate_all() {
  for (Instance* i : order_)
    if (i->live_) i->active_ = true;
}

void World::reclaim() {
  refresh_grids();
  if (!has_dead_) return;
  has_dead_ = false;
  for (auto& list : by_type_) std::erase_if(list, [](Instance* i) { return !i->live_; });
  std::vector<Instance*> dead;
  std::erase_if(order_, [&dead](Instance* i) {
    if (i->live_) return false;
    dead.push_back(i);
    return true;
  });
  for (Instance* i : dead) {
    Handle h = i->handle_;
    grids_[static_cast<std::size_t>(i->type_)].remove(h.slot);
    Slot& s = slots_[h.slot];
    s.inst.reset();
    if (++s.generation == 0) s.generation = 1;
    free_slots_.push_back(h.slot);
  }
}

// ---- rooms -----------------------------------------------------------------

void World::start(std::string_view name) {
  const RoomDef* r = find_room(name);
  if (!r) throw std::invalid_argument("unknown room " + std::string(name));
  if (room_) leave_room();
  enter_room(*r);
  reclaim();
}

void World::goto_room(std::string_view name) {
  const RoomDef* r = find_room(name);
  if (!r) throw std::invalid_argument("unknown room " + std::string(name));
  change_ = Change::go;
  change_to_ = r;
}

void World::next_room() {
  for (std::size_t k = 0; k + 1 < rooms_.size(); ++k) {
    if (&rooms_[k] == room_) {
      change_ = Change::go;
      change_to_ = &rooms_[k + 1];
      return;
    }
  }
}

void World::restart_room() {
  change_ = Change::go;
  change_to_ = room_;
}

void World::end_game() { change_ = Change::end; }

void World::leave_room() {
  std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k];
    if (i->live_ && i->active_) i->on_room_end();
  }
  for (Instance* i : order_) {
    if (i->live_ && !i->persistent) {
      i->live_ = false;
      has_dead_ = true;
      mark_dirty(*i);
    }
  }
}

void World::enter_room(const RoomDef& room) {
  room_ = &room;
  view_.reset(room.view, room.view.follow.empty() ? kNoType : types_.require(room.view.follow));
  for (const auto& p : room.placements) {
    TypeId t = types_.require(p.type);
    if (types_.info(t).def.persistent && exists_any(t)) continue;
    Instance* inst = get(create(t, p.x, p.y));
    if (!inst) continue;
    for (const auto& [name, value] : p.vars) {
      double* v = inst->var(name);
      if (!v) throw std::invalid_argument("object " + p.type + " has no variable " + name);
      *v = value;
    }
  }
  if (room.creation_code) room.creation_code(*this);
  std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k];
    if (i->live_ && i->active_) i->on_room_start();
  }
}

bool World::exists_any(TypeId type) const {
  for (TypeId t : types_.info(type).family) {
    if (static_cast<std::size_t>(t) >= by_type_.size()) continue;
    for (Instance* i : by_type_[static_cast<std::size_t>(t)])
      if (i->live_) return true;
  }
  return false;
}

void World::finish_frame() {
  Change c = change_;
  change_ = Change::none;
  if (c == Change::end) {
    ended_ = true;
    return;
  }
  if (c != Change::go) return;
  if (transition_steps_ > 0) {
    fade_half_ = std::max(1, transition_steps_ / 2);
    fade_out_left_ = fade_half_;
    pending_ = change_to_;
    return;
  }
  leave_room();
  enter_room(*change_to_);
}

// ---- the frame -------------------------------------------------------------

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

void World::run_timers() {
  std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k];
    for (int t = 0; t < kTimerCount; ++t) {
      if (!i->live_ || !i->active_) break;
      double& left = i->timers_[static_cast<std::size_t>(t)];
      if (left < 0) continue;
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

// ---- collision -------------------------------------------------------------

void World::mark_dirty(Instance& inst) {
  if (inst.grid_dirty_) return;
  inst.grid_dirty_ = true;
  dirty_.push_back(&inst);
}

void World::refresh_grids() {
  for (Instance* i : dirty_) {
    i->grid_dirty_ = false;
    SpatialGrid& g = grids_[static_cast<std::size_t>(i->type_)];
    Shape s = i->shape();
    if (i->live_ && s.sprite) g.set(i->handle_.slot, bounds(s));
    else g.remove(i->handle_.slot);
  }
  dirty_.clear();
}

}  // namespace engine
