// Entering and leaving rooms, and the requests to change them.
#include <algorithm>
#include <stdexcept>

#include "engine/real.h"
#include "engine/world.h"

namespace engine {

// Changes room at once, unlike goto_room. The name is looked up first, so an unknown one throws
// with the current room untouched.
void World::start(std::string_view name) {
  const RoomDef* r = find_room(name);
  if (!r) throw std::invalid_argument("unknown room " + std::string(name));
  if (room_) leave_room();
  enter_room(*r);
  reclaim();
}

// Only records the request; finish_frame carries it out. The latest request of a frame replaces
// those before it.
void World::goto_room(std::string_view name) {
  const RoomDef* r = find_room(name);
  if (!r) throw std::invalid_argument("unknown room " + std::string(name));
  change_ = Change::go;
  change_to_ = r;
}

// In the last room nothing is requested, and an earlier request stands.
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

void World::end_game() {
  change_ = Change::end;
  drawing_.set_recording(true);  // the last frame is seen
}

// All room end events run before anyone is removed, so each handler still finds the others.
// Inactive instances get no event but are removed too, unless persistent.
void World::leave_room() {
  std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k];
    if (i->live_ && i->active_) i->on_room_end();
  }
  for (Instance* i : order_) {
    if (i->live_ && !i->persistent) {
      i->live_ = false;
      dead_.push_back(i);
      contacts_.mark(*i);
    }
  }
}

void World::enter_room(const RoomDef& room) {
  room_ = &room;
  ++rooms_entered_;
  view_.reset(room.view, room.view.follow.empty() ? kNoType : types_.id(room.view.follow));
  for (const auto& p : room.placements) {
    TypeId t = types_.id(p.type);
    // A persistent instance carried over from another room, or one of a type in its family, takes
    // the place of this placement.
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
  // Cleared before the room changes, so a request made by creation code or a room start event is
  // kept for the next finish_frame.
  change_ = Change::none;
  if (c == Change::end) {
    ended_ = true;
    return;
  }
  if (c != Change::go) return;
  if (transition_steps_ > 0) {
    // 9 steps give 4 each way; 1 step would give 0, which step divides by, so at least 1 is used.
    fade_half_ = std::max(1, transition_steps_ / 2);
    fade_out_left_ = fade_half_;
    pending_ = change_to_;
    return;
  }
  leave_room();
  enter_room(*change_to_);
}

}  // namespace engine
