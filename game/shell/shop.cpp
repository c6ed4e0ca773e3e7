/*
 * Gathers the registrations of the three shop modules behind the one call the shell makes.
 */
#include "game/shell/shop.h"

#include "game/shell/shop_buttons.h"
#include "game/shell/shop_screens.h"
#include "game/shell/shop_singles.h"

namespace game::shell {

void register_shop(engine::World& world) {
  register_shop_screens(world);
  register_shop_buttons(world);
  register_shop_singles(world);
}

}  // namespace game::shell
