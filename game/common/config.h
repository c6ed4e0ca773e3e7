#pragma once
// The configuration values of the game: set by the player's settings, never
// built into the code.
#include <string>

namespace game {

struct Config {
  std::string ad_unit_id;  // the banner-ad unit identifier
  std::string store_link;  // the maker's store page, an https address
};

}  // namespace game
