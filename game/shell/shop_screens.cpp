#include "game/shell/shop_screens.h"

#include <array>
#include <string>

#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/object.h"
#include "game/common/state.h"

namespace game::shell {

namespace {

const std::array<ScreenRow, 2> kScreens{{{"magazin", &firearm_kind()}, {"magazin2", &melee_kind()}}};

}  // namespace

// Family by family, tier by tier. A family laid out both for the family
// before it and for its own weapon stands twice on one spot; both copies
// take the tier after the owned one (tier 2 for a tier-1 weapon, else 3).
// Nothing owned of the kind: nothing laid out.
void ShopScreen::on_create() {
  engine::World& w = world();
  GameState& s = state(w);
  engine::Point at{x(), y()};
  for (const FamilyRow& row : shop_families()) {
    if (row.kind != row_.kind) continue;
    for (int t = 1; t <= 3; ++t) {
      if (!engine::eq(*(s.*row.kind->owned)(row.number(t)), 1)) continue;
      lay_out_family(w, row, at);
      if (const FamilyRow* next = shop_family(row.next)) lay_out_family(w, *next, at);
      give_tier(w, row, t == 1 ? 2 : 3);
    }
  }
}

void register_shop_screens(engine::World& world) {
  for (const ScreenRow& row : kScreens)
    world.types().add(object_of_row<ShopScreen>(row.object, row,
                                                {.sprite = std::string("spr_") + row.object, .depth = depths::kShopScreen}));
}

}  // namespace game::shell
