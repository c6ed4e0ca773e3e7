// The frame's own uses of contacts: moves undone by solids, and leaving the room.
#include "engine/world.h"

namespace engine {

bool World::outside_room(const Instance& inst) const {
  double w = room_->width, h = room_->height;
  if (!inst.shape().sprite) return inst.x_ < 0 || inst.x_ >= w || inst.y_ < 0 || inst.y_ >= h;
  const Box& b = inst.bounds();
  return b.right <= 0 || b.left >= w || b.bottom <= 0 || b.top >= h;
}

// A move into a solid instance of a type it has contact events with is
// undone; the contact still counts for the collision events of this frame.
// Anything else passes through solids.
bool World::blocked_by_solid(Instance& inst) {
  if (inst.info_->collides_with.empty()) return false;
  Instance* wall = nullptr;
  for (TypeId t : inst.info_->collides_with) {
    contacts_.touching(inst, ContactIndex::at_move_end, t, walls_scratch_);
    for (Instance* c : walls_scratch_) {
      if (c->solid) {
        if (!wall || c->id() < wall->id()) wall = c;
        break;
      }
    }
  }
  if (!wall) return false;
  inst.blocked_by_ = wall->handle();
  inst.blocked_frame_ = frames_;
  return true;
}

}  // namespace engine
