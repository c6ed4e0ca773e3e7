#include "engine/world_contact_index.h"

#include <algorithm>

#include "engine/instance.h"
#include "engine/types.h"

namespace engine {

namespace {
bool earlier(const Instance* a, const Instance* b) { return !b || a->id() < b->id(); }

// The box of self placed at (px, py): its own kept box where it stands.
Box placed_bounds(const Instance& self, const Shape& s, double px, double py) {
  return px == self.x() && py == self.y() ? self.bounds() : bounds(s);
}

bool overlap(const Shape& s, const Box& box, const Instance& c) { return overlaps(s, box, c.shape(), c.bounds()); }

// Callers ask only when there are two or more: most find none or one.
void by_creation(std::vector<Instance*>& out) {
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
}
}  // namespace

void ContactIndex::fit(std::size_t types) {
  if (grids_.size() >= types) return;
  grids_.resize(types);
  kept_.resize(types);
  epoch_.resize(types, 1);
}

void ContactIndex::mark(Instance& inst) {
  if (inst.grid_.marked_) return;
  inst.grid_.marked_ = true;
  marked_.push_back(&inst);
}

void ContactIndex::activity_changed() {
  for (auto& e : epoch_) ++e;
}

void ContactIndex::place(SpatialGrid& grid, Instance& inst) {
  std::uint32_t key = inst.handle_.slot;
  if (key >= at_key_.size()) at_key_.resize(key + 1);
  at_key_[key] = &inst;
  grid.set(key, inst.bounds());
}

void ContactIndex::refresh() {
  for (Instance* i : marked_) {
    i->grid_.marked_ = false;
    auto t = static_cast<std::size_t>(i->type_);
    if (!kept_[t]) continue;
    ++epoch_[t];
    Shape s = i->shape();
    if (i->live_ && s.sprite) place(grids_[t], *i);
    else grids_[t].remove(i->handle_.slot);
  }
  marked_.clear();
}

void ContactIndex::forget(const Instance& inst) {
  grids_[static_cast<std::size_t>(inst.type_)].remove(inst.handle_.slot);
}

// A type's grid is kept from the first look for that type on: thousands of
// instances of types that nothing looks for cost nothing to move.
void ContactIndex::keep(TypeId type) {
  auto t = static_cast<std::size_t>(type);
  if (kept_[t]) return;
  kept_[t] = true;
  ++epoch_[t];
  for (Instance* i : by_type_[t]) {
    Shape s = i->shape();
    if (i->live_ && s.sprite) place(grids_[t], *i);
  }
}

// Calls f for every live, active instance of the type's family whose stored
// box may touch the area, in no particular order.
template <class F>
void ContactIndex::candidates(TypeId type, const Box& area, F&& f) {
  if (type == kNoType) return;
  refresh();
  std::vector<std::uint32_t> keys;
  keys.swap(keys_scratch_);  // reuse the buffer; a nested query just gets a fresh one
  for (TypeId t : types_.info(type).family) {
    if (static_cast<std::size_t>(t) >= grids_.size()) continue;
    keep(t);
    grids_[static_cast<std::size_t>(t)].query(area, keys);
    for (std::uint32_t key : keys) {
      Instance* i = at_key_[key];
      if (i->live_ && i->active_) f(*i);
    }
  }
  keys_scratch_.swap(keys);
}

void ContactIndex::all_meeting(const Instance& self, double px, double py, TypeId other, std::vector<Instance*>& out) {
  out.clear();
  Shape s = self.shape_at(px, py);
  if (!s.sprite) return;
  Box box = placed_bounds(self, s, px, py);
  candidates(other, box, [&](Instance& c) {
    if (&c != &self && overlap(s, box, c)) out.push_back(&c);
  });
  if (out.size() > 1) by_creation(out);
}

Instance* ContactIndex::meeting(const Instance& self, double px, double py, TypeId other) {
  Instance* hit = nullptr;
  Shape s = self.shape_at(px, py);
  if (!s.sprite) return nullptr;
  Box box = placed_bounds(self, s, px, py);
  candidates(other, box, [&](Instance& c) {
    if (&c != &self && earlier(&c, hit) && overlap(s, box, c)) hit = &c;
  });
  return hit;
}

Instance* ContactIndex::at_point(double px, double py, TypeId other) {
  Instance* hit = nullptr;
  candidates(other, Box{px, py, px, py}, [&](Instance& c) {
    if (earlier(&c, hit) && box_contains(c.shape(), px, py)) hit = &c;
  });
  return hit;
}

Instance* ContactIndex::on_segment(double x1, double y1, double x2, double y2, TypeId other, const Instance* except) {
  Instance* hit = nullptr;
  Box area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  candidates(other, area, [&](Instance& c) {
    if (&c != except && earlier(&c, hit) && segment_touches(c.shape(), x1, y1, x2, y2)) hit = &c;
  });
  return hit;
}

// The family's grids are kept from here on, so their epochs count every change.
std::uint64_t ContactIndex::family_epoch(TypeId type) {
  std::uint64_t sum = 0;
  for (TypeId t : types_.info(type).family) {
    if (static_cast<std::size_t>(t) >= grids_.size()) continue;
    if (!kept_[static_cast<std::size_t>(t)]) keep(t);
    sum += epoch_[static_cast<std::size_t>(t)];
  }
  return sum;
}

// Thousands of pieces lie still on a floor that never moves: what was found
// is kept and given again while self stands where it stood in the same form
// and the family's epoch holds. Only plain boxes are kept, self's and every
// candidate's: a precise mask depends on its frame, which changes unseen.
void ContactIndex::touching(Instance& self, Where where, TypeId other, std::vector<Instance*>& out) {
  out.clear();
  if (other == kNoType) return;
  Shape s = self.shape();
  if (!s.sprite) return;
  if (!marked_.empty()) refresh();
  std::uint64_t epoch = family_epoch(other);
  Found::Contacts& kept = self.contacts_.kept_[where];
  if (kept.epoch == epoch && kept.other == other && kept.x == self.x_ && kept.y == self.y_ && kept.form == self.form_) {
    out.assign(kept.hits.begin(), kept.hits.begin() + kept.count);
    return;
  }
  const Box& box = self.bounds();
  bool plain = !s.sprite->precise();
  candidates(other, box, [&](Instance& c) {
    if (&c == &self) return;
    Shape cs = c.shape();
    if (cs.sprite && cs.sprite->precise()) plain = false;
    if (overlaps(s, box, cs, c.bounds())) out.push_back(&c);
  });
  if (out.size() > 1) by_creation(out);
  kept.epoch = 0;
  if (!plain || out.size() > kept.hits.size()) return;
  kept = {self.x_, self.y_, self.form_, other, epoch, static_cast<std::uint32_t>(out.size()), {}};
  std::copy(out.begin(), out.end(), kept.hits.begin());
}

}  // namespace engine
