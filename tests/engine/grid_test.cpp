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
