#include "game/combat/spawner.h"

#include <array>

#include "engine/real.h"
#include "game/common/hero.h"
#include "game/common/object.h"

namespace game::combat {

namespace {

struct SpawnRow {
  const char* object;
  double y;       // the walk line of what it sends
  double period;  // in multiples of the room's fps
};

// Where enemies may appear, whatever the width of the room.
constexpr double kSpreadX = 5000;
constexpr double kFirstCommon = 2;  // object11's first, in multiples of fps
constexpr double kFirstLater = 4;   // inog's and ino2's first

// Row n belongs to timer n. The rows of inoo, ino22, ino23 and the ino3
// kind are never started: the game room sends only object11, inog and ino2.
constexpr std::array<SpawnRow, 9> kRows{{
    {"object11", 270, 3},
    {"inog", 270, 10},
    {"inoo", 270, 20},
    {"ino2", 250, 10},
    {"ino22", 250, 15},
    {"ino23", 250, 30},
    {"ino3", 250, 25},
    {"ino32", 250, 20},
    {"ino33", 250, 50},
}};

constexpr int kInogRow = 1;
constexpr int kIno2Row = 3;

// Every spawner's row starts, so two spawners double the pace.
void start_everywhere(engine::World& world, int row) {
  world.each("Vrag", [&](engine::Instance& v) { v.set_timer(row, kFirstLater * world.fps()); });
}

}  // namespace

// The hero's level is read once, when the room starts.
void Spawner::on_create() {
  set_timer(0, kFirstCommon * world().fps());
  Hero* p = hero(world());
  if (!p) return;
  if (engine::gt(p->level, 4)) start_everywhere(world(), kInogRow);
  if (engine::gt(p->level, 30)) start_everywhere(world(), kIno2Row);
}

void Spawner::on_timer(int index) {
  if (index < 0 || index >= static_cast<int>(kRows.size())) return;
  const SpawnRow& row = kRows[static_cast<std::size_t>(index)];
  set_timer(index, row.period * world().fps());
  world().create(row.object, world().random().random(kSpreadX), row.y);
}

void register_spawner(engine::World& world) { world.types().add(object<Spawner>("Vrag", {.visible = false})); }

}  // namespace game::combat
