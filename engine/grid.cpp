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
  for_each_cell(cells, [&](std::uint64_t b) { buckets_[b].push_back(key); });
}

void SpatialGrid::unlink(std::uint32_t key, const Cells& cells) {
  if (oversized(cells)) {
    erase_key(oversized_, key);
    return;
  }
  for_each_cell(cells, [&](std::uint64_t b) {
    auto it = buckets_.find(b);
    erase_key(it->second, key);
    // Dropping empty cells keeps memory bounded by what is occupied now, not
    // by everywhere a fast shot has been.
    if (it->second.empty()) buckets_.erase(it);
  });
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
    auto bucket = buckets_.find(b);
    if (bucket == buckets_.end()) return;
    for (std::uint32_t key : bucket->second) consider(key);
  });
  for (std::uint32_t key : oversized_) consider(key);
}

void SpatialGrid::clear() {
  entries_.clear();
  seen_.clear();
  members_.clear();
  buckets_.clear();
  oversized_.clear();
}

}  // namespace engine
