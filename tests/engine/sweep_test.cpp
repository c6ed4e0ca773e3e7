#include "engine/sweep.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Six members in creation order, a list kept beside them (each one's name),
// and the places of those to drop.
struct Swept {
  std::vector<int> kept;
  std::vector<std::pair<std::size_t, std::size_t>> moves;
  std::vector<char> beside;
};

Swept swept(const std::vector<std::size_t>& gone_at) {
  int members[6] = {0, 1, 2, 3, 4, 5};
  std::vector<int*> list;
  std::vector<char> beside;
  for (int& m : members) {
    list.push_back(&m);
    beside.push_back(static_cast<char>('a' + m));
  }
  std::vector<int*> gone;
  for (std::size_t at : gone_at) gone.push_back(list[at]);
  Swept out;
  sweep(list, gone, [&](std::size_t to, std::size_t from) {
    out.moves.emplace_back(to, from);
    beside[to] = beside[from];
  });
  for (int* m : list) out.kept.push_back(*m);
  beside.resize(list.size());
  out.beside = beside;
  return out;
}

TEST(Sweep, DropsTheGoneAndKeepsTheRestInOrderWithTheListBesideThem) {
  using Moves = std::vector<std::pair<std::size_t, std::size_t>>;
  struct Case {
    std::vector<std::size_t> gone;
    std::vector<int> kept;
    Moves moves;
  };
  const Case cases[] = {
      {{}, {0, 1, 2, 3, 4, 5}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {{0}, {1, 2, 3, 4, 5}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
      {{5}, {0, 1, 2, 3, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {{1, 2}, {0, 3, 4, 5}, {{0, 0}, {1, 3}, {2, 4}, {3, 5}}},
      {{0, 2, 5}, {1, 3, 4}, {{0, 1}, {1, 3}, {2, 4}}},
      {{0, 1, 2, 3, 4, 5}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.gone));
    Swept s = swept(c.gone);
    EXPECT_EQ(s.kept, c.kept);
    EXPECT_EQ(s.moves, c.moves);
    std::vector<char> names;
    for (int m : c.kept) names.push_back(static_cast<char>('a' + m));
    EXPECT_EQ(s.beside, names);
  }
}

// A member to drop that is not in the list, or not in its order, is a
// fault of the caller's bookkeeping: never dropped in silence.
TEST(Sweep, AGoneMemberNotFoundInOrderThrows) {
  int a = 0, b = 1, c = 2, stranger = 9;
  const std::vector<std::vector<int*>> faults = {{&stranger}, {&c, &a}, {&b, &b}, {&a, &stranger}};
  for (const std::vector<int*>& gone : faults) {
    std::vector<int*> list{&a, &b, &c};
    EXPECT_THROW(sweep(list, gone), std::logic_error);
  }
}

}  // namespace
}  // namespace engine
