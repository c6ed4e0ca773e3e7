#include <algorithm>

#include "engine/world.h"

namespace engine {

// Calls f for every live, active instance of the type's family whose stored
// box may touch the area, in no particular order; f answers false to stop.
template <class F>
void World::candidates(TypeId type, const Box& area, F&& f) {
  if (type == kNoType) return;
  refresh_grids();
  std::vector<std::uint32_t> keys;
  keys.swap(keys_scratch_);  // reuse the buffer; a nested query just gets a fresh one
  for (TypeId t : types_.info(type).family) {
    if (static_cast<std::size_t>(t) >= grids_.size()) continue;
    keep_grid(t);
    grids_[static_cast<std::size_t>(t)].query(area, keys);
    bool go_on = true;
    for (std::uint32_t key : keys) {
      Instance* i = slots_[key].inst.get();
      if (i && i->live_ && i->active_ && !(go_on = f(*i))) break;
    }
    if (!go_on) break;
  }
  keys_scratch_.swap(keys);
}

namespace {
bool earlier(const Instance* a, const Instance* b) { return !b || a->id() < b->id(); }

// The box of self placed at (px, py): its own kept box where it stands.
Box placed_bounds(const Instance& self, const Shape& s, double px, double py) {
  return px == self.x() && py == self.y() ? self.bounds() : bounds(s);
}

bool overlap(const Shape& s, const Box& box, const Instance& c) { return overlaps(s, box, c.shape(), c.bounds()); }
}  // namespace

std::vector<Instance*> World::all_meeting(const Instance& self, double px, double py, TypeId other) {
  std::vector<Instance*> out;
  all_meeting(self, px, py, other, out);
  return out;
}

void World::all_meeting(const Instance& self, double px, double py, TypeId other, std::vector<Instance*>& out) {
  out.clear();
  Shape s = self.shape_at(px, py);
  if (!s.sprite) return;
  Box box = placed_bounds(self, s, px, py);
  candidates(other, box, [&](Instance& c) {
    if (&c != &self && overlap(s, box, c)) out.push_back(&c);
    return true;
  });
  if (out.size() > 1) std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
}

Instance* World::meeting(const Instance& self, double px, double py, TypeId other) {
  Instance* hit = nullptr;
  Shape s = self.shape_at(px, py);
  if (!s.sprite) return nullptr;
  Box box = placed_bounds(self, s, px, py);
  candidates(other, box, [&](Instance& c) {
    if (&c != &self && earlier(&c, hit) && overlap(s, box, c)) hit = &c;
    return true;
  });
  return hit;
}

Instance* World::at_point(double px, double py, TypeId other) {
  Instance* hit = nullptr;
  candidates(other, Box{px, py, px, py}, [&](Instance& c) {
    if (earlier(&c, hit) && box_contains(c.shape(), px, py)) hit = &c;
    return true;
  });
  return hit;
}

Instance* World::on_segment(double x1, double y1, double x2, double y2, TypeId other, const Instance* except) {
  Instance* hit = nullptr;
  Box area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  candidates(other, area, [&](Instance& c) {
    if (&c != except && earlier(&c, hit) && segment_touches(c.shape(), x1, y1, x2, y2)) hit = &c;
    return true;
  });
  return hit;
}

bool World::outside_room(const Instance& inst) const {
  double w = room_->width, h = room_->height;
  if (!inst.shape().sprite) return inst.x_ < 0 || inst.x_ >= w || inst.y_ < 0 || inst.y_ >= h;
  const Box& b = inst.bounds();
  return b.right <= 0 || b.left >= w || b.bottom <= 0 || b.top >= h;
}

// The family's grids are kept from here on, so their epochs count every change.
std::uint64_t World::family_epoch(TypeId type) {
  std::uint64_t sum = 0;
  for (TypeId t : types_.info(type).family) {
    if (static_cast<std::size_t>(t) >= grids_.size()) continue;
    if (!grid_kept_[static_cast<std::size_t>(t)]) keep_grid(t);
    sum += grid_epoch_[static_cast<std::size_t>(t)];
  }
  return sum;
}

// all_meeting at self's own place, into `out`. Thousands of pieces lie still
// on a floor that never moves: what was found is kept and given again while
// self stands where it stood in the same form and the family's epoch holds.
// Only plain boxes are kept, self's and every candidate's: a precise mask
// depends on its frame, which changes unseen.
void World::touching(Instance& self, Instance::Contacts& kept, TypeId other, std::vector<Instance*>& out) {
  out.clear();
  if (other == kNoType) return;
  Shape s = self.shape();
  if (!s.sprite) return;
  if (!dirty_.empty()) refresh_grids();
  std::uint64_t epoch = family_epoch(other);
  if (kept.epoch == epoch && kept.other == other && kept.x == self.x_ && kept.y == self.y_ && kept.form == self.form_) {
    out.assign(kept.hits.begin(), kept.hits.begin() + kept.count);
    return;
  }
  const Box& box = self.bounds();
  bool plain = !s.sprite->precise();
  candidates(other, box, [&](Instance& c) {
    if (&c == &self) return true;
    Shape cs = c.shape();
    if (cs.sprite && cs.sprite->precise()) plain = false;
    if (overlaps(s, box, cs, c.bounds())) out.push_back(&c);
    return true;
  });
  if (out.size() > 1) std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
  kept.epoch = 0;
  if (!plain || out.size() > kept.hits.size()) return;
  kept = {self.x_, self.y_, self.form_, other, epoch, static_cast<std::uint32_t>(out.size()), {}};
  std::copy(out.begin(), out.end(), kept.hits.begin());
}

// A move into a solid instance of a type it has contact events with is
// undone; the contact still counts for the collision events of this frame.
// Anything else passes through solids.
bool World::blocked_by_solid(Instance& inst) {
  if (inst.info_->collides_with.empty()) return false;
  Instance* wall = nullptr;
  for (TypeId t : inst.info_->collides_with) {
    touching(inst, inst.contacts_[0], t, walls_scratch_);
    for (Instance* c : walls_scratch_) {
      if (c->solid) {
        if (earlier(c, wall)) wall = c;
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
