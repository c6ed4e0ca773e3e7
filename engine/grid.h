#pragma once
// Broad phase for collisions: a uniform spatial hash of boxes by key, so that
// finding what may touch a box costs about the number of neighbours, not the
// number of instances.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class SpatialGrid {
 public:
  explicit SpatialGrid(double cell_size = 128);

  // Inserts or moves a key. A zero-area box is kept at its point.
  void set(std::uint32_t key, const Box& box);
  void remove(std::uint32_t key);  // no-op when absent
  bool contains(std::uint32_t key) const;
  // Every key whose box may touch the area, edges and the rounding tolerance
  // included; each once, in no particular order. Clears `out` first.
  void query(const Box& area, std::vector<std::uint32_t>& out) const;
  std::size_t size() const { return members_.size(); }
  void clear();

 private:
  // Inclusive range of cells.
  struct Cells {
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const Cells&) const = default;
    std::int64_t count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
  };
  struct Entry {
    Box box;
    Cells cells;
    std::uint32_t member = 0;  // place in members_
    bool present = false;
  };

  Cells cells_of(const Box& box, double margin) const;
  std::int64_t cell_of(double v) const;
  // Boxes over too many cells live in one list that every query scans.
  static bool oversized(const Cells& cells);
  void link(std::uint32_t key, const Cells& cells);
  void unlink(std::uint32_t key, const Cells& cells);
  template <typename Visit>
  static void for_each_cell(const Cells& cells, Visit visit);

  double per_cell_;  // cells per unit: a multiply in place of a divide, the same for boxes and queries
  // By key. Keys are small numbers shared by many grids, so most entries of
  // one grid are empty: walking members_ instead costs only what is there.
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> members_;  // every present key, in no order
  // By key, the last query that found it: a box met in several cells is kept
  // once without sorting what was found.
  mutable std::vector<std::uint64_t> seen_;
  mutable std::uint64_t queries_ = 0;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> buckets_;
  std::vector<std::uint32_t> oversized_;
};

}  // namespace engine
