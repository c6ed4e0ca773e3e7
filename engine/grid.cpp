#include "engine/grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/real.h"

namespace engine {

namespace {

// Cell numbers are clamped so that any box, even at infinity, packs into a
// bucket key; boxes that far out are oversized anyway.
constexpr double kCellLimit = 1 << 30;
// More cells than this and a box is cheaper to scan than to spread.
constexpr std::int64_t kMaxCells = 1024;

std::uint64_t bucket_key(std::int64_t cx, std::int64_t cy) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
         static_cast<std::uint32_t>(cy);
}

// Closed and tolerant, so that the narrow phase never misses a candidate.
bool may_touch(const Box& a, const Box& b) {
  return le(a.left, b.right) && le(b.left, a.right) && le(a.top, b.bottom) && le(b.top, a.bottom);
}

void erase_key(std::vector<std::uint32_t>& keys, std::uint32_t key) {
  auto it = std::find(keys.begin(), keys.end(), key);
  if (it == keys.end()) return;
  *it = keys.back();
  keys.pop_back();
}

}  // namespace

SpatialGrid::SpatialGrid(double cell_size) : per_cell_(1 / cell_size) {
  if (!(cell_size > 0)) throw std::invalid_argument("grid cell size must be positive");
}

// Truncation corrected downward is the floor inside the limits, without a
// call into the maths library for each of a box's four edges.
std::int64_t SpatialGrid::cell_of(double v) const {
  double c = v * per_cell_;
  if (!(c > -kCellLimit)) return static_cast<std::int64_t>(-kCellLimit);  // NaN too
  if (c > kCellLimit) return static_cast<std::int64_t>(kCellLimit);
  auto t = static_cast<std::int64_t>(c);
  return static_cast<double>(t) > c ? t - 1 : t;
}

namespace {
std::size_t spread(std::uint64_t cell, std::size_t mask) {
  return static_cast<std::size_t>((cell * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}
}  // namespace

template <typename Self>
auto* SpatialGrid::find_bucket(Self& self, std::uint64_t cell) {
  decltype(&self.buckets_[0]) found = nullptr;
  if (self.buckets_.empty()) return found;
  std::size_t mask = self.buckets_.size() - 1;
  for (std::size_t at = spread(cell, mask); self.buckets_[at].used; at = (at + 1) & mask)
    if (self.buckets_[at].cell == cell) return found = &self.buckets_[at];
  return found;
}

SpatialGrid::Bucket& SpatialGrid::bucket(std::uint64_t cell) {
  if (Bucket* found = find_bucket(*this, cell)) {
    if (found->keys.empty()) --emptied_;
    return *found;
  }
  if (2 * (used_ + 1) > buckets_.size()) rebuild(used_ - emptied_ + 1);
  std::size_t mask = buckets_.size() - 1;
  std::size_t at = spread(cell, mask);
  while (buckets_[at].used) at = (at + 1) & mask;
  Bucket& b = buckets_[at];
  b.used = true;
  b.cell = cell;
  ++used_;
  return b;
}

// Room for `occupied` cells at most a quarter full; the empty cells go.
void SpatialGrid::rebuild(std::size_t occupied) {
  std::size_t size = 16;
  while (size < 4 * occupied) size *= 2;
  std::vector<Bucket> old(size);
  old.swap(buckets_);
  used_ = emptied_ = 0;
  std::size_t mask = size - 1;
  for (Bucket& b : old) {
    if (!b.used || b.keys.empty()) continue;
    std::size_t at = spread(b.cell, mask);
    while (buckets_[at].used) at = (at + 1) & mask;
    buckets_[at] = std::move(b);
    ++used_;
  }
}

SpatialGrid::Cells SpatialGrid::cells_of(const Box& box, double margin) const {
  return {cell_of(box.left - margin), cell_of(box.top - margin), cell_of(box.right + margin),
          cell_of(box.bottom + margin)};
}

bool SpatialGrid::oversized(const Cells& cells) { return cells.count() > kMaxCells; }

template <typename Visit>
void SpatialGrid::for_each_cell(const Cells& cells, Visit visit) {
  for (std::int64_t cy = cells.y0; cy <= cells.y1; ++cy) {
    for (std::int64_t cx = cells.x0; cx <= cells.x1; ++cx) visit(bucket_key(cx, cy));
  }
}

void SpatialGrid::link(std::uint32_t key, const Cells& cells) {
  if (oversized(cells)) {
    oversized_.push_back(key);
    return;
  }
  for_each_cell(cells, [&](std::uint64_t b) { bucket(b).keys.push_back(key); });
}

void SpatialGrid::unlink(std::uint32_t key, const Cells& cells) {
  if (oversized(cells)) {
    erase_key(oversized_, key);
    return;
  }
  for_each_cell(cells, [&](std::uint64_t b) {
    auto& keys = find_bucket(*this, b)->keys;
    erase_key(keys, key);
    if (keys.empty()) ++emptied_;
  });
  if (emptied_ > 32 && 2 * emptied_ > used_) rebuild(used_ - emptied_);
}

void SpatialGrid::set(std::uint32_t key, const Box& box) {
  Cells cells = cells_of(box, 0);
  if (key >= entries_.size()) {
    entries_.resize(static_cast<std::size_t>(key) + 1);
    seen_.resize(entries_.size());
  }
  Entry& entry = entries_[key];
  if (!entry.present) {
    entry = Entry{box, cells, static_cast<std::uint32_t>(members_.size()), true};
    members_.push_back(key);
    link(key, cells);
    return;
  }
  entry.box = box;
  if (entry.cells == cells) return;
  unlink(key, entry.cells);
  link(key, cells);
  entry.cells = cells;
}

void SpatialGrid::remove(std::uint32_t key) {
  if (!contains(key)) return;
  Entry& entry = entries_[key];
  unlink(key, entry.cells);
  entry.present = false;
  std::uint32_t last = members_.back();
  members_[entry.member] = last;
  entries_[last].member = entry.member;
  members_.pop_back();
}

bool SpatialGrid::contains(std::uint32_t key) const { return key < entries_.size() && entries_[key].present; }

void SpatialGrid::query(const Box& area, std::vector<std::uint32_t>& out) const {
  out.clear();
  if (members_.empty()) return;
  // A box spread over several cells is met once per cell; keep it once.
  std::uint64_t query = ++queries_;
  auto consider = [&](std::uint32_t key) {
    if (seen_[key] == query) return;
    seen_[key] = query;
    if (may_touch(entries_[key].box, area)) out.push_back(key);
  };
  Cells cells = cells_of(area, kEpsilon);
  if (cells.count() > static_cast<std::int64_t>(members_.size())) {
    // An area over more cells than there are boxes: scanning them is cheaper.
    for (std::uint32_t key : members_) consider(key);
    return;
  }
  for_each_cell(cells, [&](std::uint64_t b) {
    if (const Bucket* found = find_bucket(*this, b))
      for (std::uint32_t key : found->keys) consider(key);
  });
  for (std::uint32_t key : oversized_) consider(key);
}

void SpatialGrid::clear() {
  entries_.clear();
  seen_.clear();
  members_.clear();
  buckets_.clear();
  used_ = emptied_ = 0;
  oversized_.clear();
}

}  // namespace engine
