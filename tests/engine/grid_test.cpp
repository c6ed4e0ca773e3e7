#include "engine/grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "engine/random.h"

namespace engine {
namespace {

using Keys = std::vector<std::uint32_t>;

Keys found(const SpatialGrid& grid, const Box& area) {
  Keys out{999};  // query must clear what was there
  grid.query(area, out);
  std::sort(out.begin(), out.end());  // the grid promises each key once, in no order
  return out;
}

bool touches_exactly(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

Box grown(const Box& b, double by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

TEST(SpatialGrid, SetMoveRemove) {
  SpatialGrid grid;
  grid.set(7, {0, 0, 10, 10});
  grid.set(3, {5, 5, 20, 20});
  EXPECT_EQ(grid.size(), 2u);
  EXPECT_TRUE(grid.contains(7));
  EXPECT_EQ(found(grid, {8, 8, 9, 9}), (Keys{3, 7}));

  grid.set(7, {1000, 1000, 1010, 1010});  // a move, not a second entry
  EXPECT_EQ(grid.size(), 2u);
  EXPECT_EQ(found(grid, {8, 8, 9, 9}), (Keys{3}));
  EXPECT_EQ(found(grid, {1005, 1005, 1006, 1006}), (Keys{7}));

  grid.set(7, {1001, 1001, 1011, 1011});  // a move within the same cells
  EXPECT_EQ(found(grid, {1010.5, 1010.5, 1012, 1012}), (Keys{7}));
  EXPECT_EQ(found(grid, {1000, 1000, 1000.5, 1000.5}), Keys{});

  grid.remove(7);
  grid.remove(7);
  grid.remove(42);
  EXPECT_FALSE(grid.contains(7));
  EXPECT_EQ(grid.size(), 1u);
  EXPECT_EQ(found(grid, {1005, 1005, 1006, 1006}), Keys{});

  grid.clear();
  EXPECT_EQ(grid.size(), 0u);
  EXPECT_EQ(found(grid, {-1e9, -1e9, 1e9, 1e9}), Keys{});
}

TEST(SpatialGrid, EdgesTouchAcrossCellBoundaries) {
  SpatialGrid grid(128);
  grid.set(1, {100, 0, 128, 10});
  double almost = 0;
  for (int i = 0; i < 1280; ++i) almost += 0.1;  // a hair off 128
  grid.set(2, {100, 20, almost, 30});
  EXPECT_EQ(found(grid, {128, 0, 140, 40}), (Keys{1, 2}));
  EXPECT_EQ(found(grid, {128.01, 0, 140, 40}), Keys{});
}

TEST(SpatialGrid, NegativeCoordinates) {
  SpatialGrid grid(64);
  grid.set(1, {-300, -300, -290, -290});
  grid.set(2, {-10, -10, 10, 10});  // straddles the origin's four cells
  EXPECT_EQ(found(grid, {-295, -295, -294, -294}), (Keys{1}));
  EXPECT_EQ(found(grid, {-5, -5, -5, -5}), (Keys{2}));
  EXPECT_EQ(found(grid, {5, 5, 6, 6}), (Keys{2}));
  EXPECT_EQ(found(grid, {290, 290, 300, 300}), Keys{});
}

TEST(SpatialGrid, PointBoxesAreStoredAtTheirPoint) {
  SpatialGrid grid;
  grid.set(1, {50, 50, 50, 50});
  grid.set(2, {-200, 700, -200, 700});
  EXPECT_EQ(found(grid, {50, 50, 50, 50}), (Keys{1}));
  EXPECT_EQ(found(grid, {0, 0, 50, 50}), (Keys{1}));
  EXPECT_EQ(found(grid, {-200, 0, -100, 700}), (Keys{2}));
  EXPECT_EQ(found(grid, {51, 51, 60, 60}), Keys{});
}

TEST(SpatialGrid, BigBoxesAreFoundAnywhereAlongThem) {
  SpatialGrid grid;
  grid.set(1, {0, 400, 5000, 480});  // a floor the width of the level
  grid.set(2, {-1e12, -1e12, 1e12, 1e12});
  grid.set(3, {0, 0, std::numeric_limits<double>::infinity(), 1});
  for (double x : {0.0, 2500.0, 4999.0, 5000.0}) {
    EXPECT_EQ(found(grid, {x, 450, x, 450}), (Keys{1, 2})) << x;
  }
  EXPECT_EQ(found(grid, {1e9, 0.5, 1e9, 0.5}), (Keys{2, 3}));
  grid.set(2, {0, 0, 1, 1});
  grid.remove(3);
  EXPECT_EQ(found(grid, {1e9, 0.5, 1e9, 0.5}), Keys{});
  EXPECT_EQ(found(grid, {0.5, 0.5, 0.5, 0.5}), (Keys{2}));
}

// An empty grid lists nothing, however it came to be empty: a box left
// behind by a removal or a clear would be found by the scan of big areas.
TEST(SpatialGrid, EmptyFindsNothingAnywhere) {
  SpatialGrid fresh, emptied, cleared;
  emptied.set(1400, {0, 0, 10, 10});
  emptied.set(3, {500, 0, 510, 10});
  emptied.remove(1400);
  emptied.remove(3);
  cleared.set(1400, {0, 0, 10, 10});
  cleared.clear();
  for (const SpatialGrid* grid : {&fresh, &emptied, &cleared}) {
    EXPECT_EQ(grid->size(), 0u);
    for (const Box& area : {Box{5, 5, 5, 5}, Box{0, 0, 600, 20}, Box{-1e9, -1e9, 1e9, 1e9}})
      EXPECT_EQ(found(*grid, area), Keys{}) << area.left << " " << area.right;
  }
}

// One box under a key far above any other, as the world's slots give: found
// by areas of one cell and of thousands, and only where it is now.
TEST(SpatialGrid, OneBoxAtAHighKey) {
  SpatialGrid grid(100);
  grid.set(1399, {410, 10, 420, 20});
  for (const Box& area : {Box{415, 15, 415, 15}, Box{0, 0, 5000, 480}, Box{420, 20, 430, 30}})
    EXPECT_EQ(found(grid, area), (Keys{1399})) << area.left << " " << area.right;
  EXPECT_EQ(found(grid, {0, 0, 400, 480}), Keys{});
  grid.set(1399, {4010, 10, 4020, 20});
  EXPECT_EQ(found(grid, {0, 0, 1000, 480}), Keys{});
  EXPECT_EQ(found(grid, {4015, 15, 4015, 15}), (Keys{1399}));
  EXPECT_EQ(found(grid, {0, 0, 5000, 480}), (Keys{1399}));
}

// A fast shot crosses thousands of cells past a standing row of boxes: the
// cells it leaves empty are dropped and those still occupied kept, so the
// row is found where it stands, in every cell, and the shot only where it is.
TEST(SpatialGrid, CellsLeftBehindGoAndTheOccupiedStay) {
  SpatialGrid grid(64);
  for (std::uint32_t k = 0; k < 40; ++k) grid.set(k, {k * 64.0 + 10, 300, k * 64.0 + 20, 310});
  for (int step = 0; step < 3000; ++step) {
    double x = -20000 + step * 70.0;
    grid.set(500, {x, 5, x + 8, 13});
    if (step % 500 != 0) continue;
    EXPECT_EQ(found(grid, {x + 4, 9, x + 4, 9}), (Keys{500})) << step;
    EXPECT_EQ(found(grid, {x - 200, 9, x - 100, 9}), Keys{}) << step;
  }
  for (std::uint32_t k = 0; k < 40; ++k) EXPECT_EQ(found(grid, {k * 64.0 + 15, 305, k * 64.0 + 15, 305}), (Keys{k}));
  grid.remove(500);
  EXPECT_EQ(found(grid, {-30000, 0, 300000, 20}), Keys{});
  EXPECT_EQ(grid.size(), 40u);
}

// Removing boxes in every order leaves the others findable, both by a scan
// of the boxes (the whole field) and through the cells (each box's point).
TEST(SpatialGrid, RemovalInAnyOrderKeepsTheRest) {
  const std::map<std::uint32_t, Box> boxes{
      {0, {10, 10, 20, 20}}, {5, {300, 10, 310, 20}}, {9, {10, 300, 20, 310}}, {700, {300, 300, 310, 310}}};
  std::vector<std::uint32_t> order{0, 5, 9, 700};
  do {
    SpatialGrid grid(100);
    std::map<std::uint32_t, Box> left = boxes;
    for (const auto& [k, box] : boxes) grid.set(k, box);
    for (std::uint32_t gone : order) {
      grid.remove(gone);
      left.erase(gone);
      Keys all;
      for (const auto& [k, box] : left) {
        all.push_back(k);
        EXPECT_EQ(found(grid, {box.left + 1, box.top + 1, box.left + 1, box.top + 1}), (Keys{k}));
      }
      EXPECT_EQ(found(grid, {0, 0, 400, 400}), all) << "after removing " << gone;
      EXPECT_EQ(grid.size(), left.size());
    }
    grid.set(order.front(), boxes.at(order.front()));  // a key comes back after all went
    EXPECT_EQ(found(grid, {0, 0, 400, 400}), (Keys{order.front()}));
  } while (std::next_permutation(order.begin(), order.end()));
}

// An area of three cells is answered by scanning while the grid holds fewer
// boxes than that, and through the cells from then on: the answers agree as
// the grid fills past that point, its boxes move away and back, and it
// empties again.
TEST(SpatialGrid, SameAnswersAcrossTheScanThreshold) {
  SpatialGrid grid(100);
  const Box area{50, 50, 250, 60};  // cells 0..2 of row 0
  std::map<std::uint32_t, Box> boxes;
  auto expected = [&] {
    Keys keys;
    for (const auto& [k, box] : boxes)
      if (touches_exactly(box, area)) keys.push_back(k);
    return keys;
  };
  auto place = [&](std::uint32_t k, const Box& box) {
    grid.set(k, box);
    boxes[k] = box;
  };
  std::vector<std::uint32_t> keys;
  for (std::uint32_t n = 0; n < 12; ++n) {
    auto k = static_cast<std::uint32_t>(n * 37 % 50);
    double x = 20.0 * n;
    // Every other box is at the area's height, one of them across two cells.
    place(k, n % 2 ? Box{x, 70, x + 30, 80} : Box{x, 40, x + 30, 55});
    keys.push_back(k);
    ASSERT_EQ(found(grid, area), expected()) << n + 1 << " boxes";
  }
  EXPECT_EQ(expected().size(), 5u);
  auto shift = [&](double dx) {
    for (std::uint32_t k : keys) {
      Box b = boxes[k];
      place(k, {b.left + dx, b.top, b.right + dx, b.bottom});
    }
  };
  shift(1000);
  EXPECT_EQ(found(grid, area), Keys{});
  shift(-1000);
  EXPECT_EQ(found(grid, area), expected());
  for (std::uint32_t k : keys) {
    grid.remove(k);
    boxes.erase(k);
    ASSERT_EQ(found(grid, area), expected()) << boxes.size() << " boxes";
  }
}

// Random boxes of every size, moved and removed at random: each query finds
// every box that touches the area, and nothing farther than the tolerance.
TEST(SpatialGrid, AgreesWithBruteForce) {
  Random random(2024);
  SpatialGrid grid(100);
  std::map<std::uint32_t, Box> boxes;
  auto random_box = [&] {
    double x = random.range(-3000, 3000);
    double y = random.range(-3000, 3000);
    double size = random.below(10) == 0 ? 5000 : random.below(4) == 0 ? 0 : random.random(300);
    return Box{x, y, x + size, y + random.random(size)};
  };
  for (int round = 0; round < 400; ++round) {
    auto key = static_cast<std::uint32_t>(random.below(300));
    if (random.below(5) == 0) {
      grid.remove(key);
      boxes.erase(key);
    } else {
      Box box = random_box();
      grid.set(key, box);
      boxes[key] = box;
    }
    Box area = random_box();
    Keys got = found(grid, area);
    ASSERT_TRUE(std::is_sorted(got.begin(), got.end()));
    ASSERT_EQ(std::adjacent_find(got.begin(), got.end()), got.end());
    for (const auto& [k, box] : boxes) {
      bool listed = std::binary_search(got.begin(), got.end(), k);
      if (touches_exactly(box, area)) {
        EXPECT_TRUE(listed) << "round " << round << " key " << k;
      } else if (!touches_exactly(box, grown(area, 1e-4))) {
        EXPECT_FALSE(listed) << "round " << round << " key " << k;
      }
    }
    for (std::uint32_t k : got) ASSERT_TRUE(boxes.count(k)) << "removed key " << k << " still listed";
  }
  EXPECT_EQ(grid.size(), boxes.size());
}

}  // namespace
}  // namespace engine
