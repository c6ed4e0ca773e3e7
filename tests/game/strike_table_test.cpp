// The strike table, row by row, with every value written out: the strike
// sprite and facing, the frame window, the box and its offset from the hero,
// the facing given to every box of the kind, and how the strike moves him.
// Any one value changed in the table fails its row.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "melee_fixture.h"

namespace game::testing {
namespace {

constexpr double kHeroX = 1000;
constexpr double kSpeedBefore = 3;  // neither held (0) nor a lunge (5)
constexpr double kR = 1, kL = -1;

enum class Move { hold, lunge, keep };

struct Row {
  int melee;  // the weapon whose strike it is
  const char* sprite;
  double facing;
  double from, to;  // a box in every step strictly between
  const char* box;
  double dx, dy;
  std::optional<double> boxes_facing;  // then given to every box of the kind
  Move move;
};

void PrintTo(const Row& r, std::ostream* os) {
  *os << r.sprite << (r.facing > 0 ? " right " : " left ") << r.from << "-" << r.to;
}

constexpr std::nullopt_t kKept = std::nullopt;
constexpr Move kHold = Move::hold, kLunge = Move::lunge, kKeep = Move::keep;

const Row kRows[] = {
    {1, "Combo1",  kR,  6,  8, "ud1",   43.41, -30.64, kKept, kHold},
    {1, "Combo1",  kL,  6,  8, "ud1",  -99.19, -30.64, kKept, kHold},
    {1, "Combo2",  kR,  5,  7, "ud1",   43.41, -30.64, kKept, kLunge},
    {1, "Combo2",  kL,  5,  7, "ud1",  -99.19, -30.64, kKept, kLunge},
    {1, "Combo3",  kR,  6,  8, "ud1",   48.62,  30.64, kKept, kKeep},
    {1, "Combo3",  kL,  6,  8, "ud1",  -99.19,  30.64, kKept, kKeep},
    {2, "combo21", kR,  6,  8, "ud2",  -43.41, -30.64, kKept, kHold},
    {2, "combo21", kL,  6,  8, "ud2", -150,    -30.64, kKept, kHold},
    {2, "combo25", kR,  5,  7, "ud2",  -43.41, -30.64, kKept, kLunge},
    {2, "combo25", kL,  5,  7, "ud2", -150,    -30.64, kKept, kLunge},
    {2, "combo35", kR,  6,  8, "ud2",  -48.62,  30.64, kKept, kKeep},
    {2, "combo35", kL,  6,  8, "ud2", -150,     30.64, kKept, kKeep},
    {3, "combo15", kR,  6,  8, "ud8",   17.36, -30.64, kKept, kHold},
    {3, "combo15", kL,  6,  8, "ud8", -199.26, -30.64, kKept, kHold},
    {3, "combo22", kR,  5,  7, "ud8",   17.36, -30.64, kKept, kLunge},
    {3, "combo22", kL,  5,  7, "ud8", -150,    -30.64, kKept, kLunge},
    {3, "combo32", kR,  6,  8, "ud8",   17.36,  30.64, kKept, kKeep},
    {3, "combo32", kL,  6,  8, "ud8", -200,     30.64, kKept, kKeep},
    {4, "T1R4",    kR,  8, 10, "ud4",   60,      0,    kKept, kHold},
    {4, "T1R4",    kL,  8, 10, "ud4", -129.90,   0,    kKept, kHold},
    {5, "T2R1",    kR,  8, 10, "ud7",   83.56,   0,    kKept, kHold},
    {5, "T2R1",    kL,  8, 10, "ud7", -150.35,   0,    kL,    kHold},
    {6, "T3R3",    kR,  6,  8, "ud9",   83.56,   0,    kKept, kHold},
    {6, "T3R3",    kL,  6,  8, "ud9", -150.35,   0,    kL,    kHold},
    {7, "M1R2",    kR,  5,  7, "ud3",    8.68,   0,    kKept, kHold},
    {7, "M1R2",    kR, 11, 13, "ud3",  -43.41,  68.94, kL,    kHold},
    {7, "M1R2",    kL,  5,  7, "ud3",    8.68,   0,    kL,    kHold},
    {7, "M1R2",    kL, 11, 13, "ud3",  -43.41,  68.94, kR,    kHold},
    {8, "M2R2",    kR,  5,  7, "ud5",    8.68,   0,    kKept, kHold},
    {8, "M2R2",    kR, 11, 13, "ud5",  -43.41,  68.94, kL,    kHold},
    {8, "M2R2",    kL,  5,  7, "ud5",    8.68,   0,    kL,    kHold},
    {8, "M2R2",    kL, 11, 13, "ud5",  -43.41,  68.94, kR,    kHold},
    {9, "M3R2",    kR,  5,  7, "ud6",    8.68,   0,    kKept, kHold},
    {9, "M3R2",    kR, 11, 13, "ud6",  -43.41,  68.94, kL,    kHold},
    {9, "M3R2",    kL,  5,  7, "ud6",    8.68,   0,    kL,    kHold},
    {9, "M3R2",    kL, 11, 13, "ud6",  -43.41,  68.94, kR,    kHold},
};

constexpr const char* kBoxes[] = {"ud1", "ud2", "ud3", "ud4", "ud5", "ud6", "ud7", "ud8", "ud9"};

class StrikeTable : public ::testing::TestWithParam<Row> {};

// The hero held at a frame of the strike for one step: no box on the
// window's bounds, one just inside either bound, of the row's kind only, at
// its offset and with its facing; his speed as the strike moves him.
TEST_P(StrikeTable, EveryRowAsWritten) {
  const Row& r = GetParam();
  GameTest t;
  arm(t, r.melee);
  Person& p = t.hero();
  p.set_position(kHeroX, p.y());
  const double y = p.y();
  struct Probe {
    double frame;
    bool box;
  };
  for (Probe at : {Probe{r.from, false}, Probe{r.from + 0.01, true}, Probe{r.to - 0.01, true}, Probe{r.to, false}}) {
    SCOPED_TRACE("frame " + std::to_string(at.frame));
    for (const char* b : kBoxes) t.world.destroy_all(t.world.types().id(b));
    p.set_sprite(r.sprite);
    p.set_xscale(r.facing);
    p.frame = at.frame;
    p.animation_speed = 0;
    p.set_hspeed(kSpeedBefore);
    t.frames(1);
    int boxes = 0;
    for (const char* b : kBoxes) boxes += t.count(b);
    const double speed[] = {0, 5 * r.facing, kSpeedBefore};
    EXPECT_DOUBLE_EQ(p.hspeed(), speed[static_cast<int>(r.move)]);
    p.set_position(kHeroX, y);
    if (!at.box) {
      EXPECT_EQ(boxes, 0);
      continue;
    }
    ASSERT_EQ(boxes, 1);
    ASSERT_EQ(t.count(r.box), 1);
    engine::Instance& box = *t.world.first(r.box);
    EXPECT_NEAR(box.x() - kHeroX, r.dx, 1e-9);
    EXPECT_NEAR(box.y() - y, r.dy, 1e-9);
    EXPECT_EQ(box.xscale(), r.boxes_facing.value_or(1));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStrikeRow, StrikeTable, ::testing::ValuesIn(kRows), [](const auto& row) {
  return std::string(row.param.sprite) + (row.param.facing > 0 ? "Right" : "Left") +
         std::to_string(static_cast<int>(row.param.from));
});

}  // namespace
}  // namespace game::testing
