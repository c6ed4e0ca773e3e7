#include "startup.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/excerpt.h"
#include "run_error.h"

namespace {

std::vector<engine::ScriptEvent> read_script(const Options& o) {
  if (!o.input) return {};
  std::string shown = engine::excerpt(*o.input, engine::kPathExcerptLength);
  std::ifstream in(*o.input, std::ios::binary);
  if (!in) throw RunError("cannot read input file " + shown);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return engine::parse_input_script(text.str());
  } catch (const engine::ScriptError& e) {
    throw RunError(shown + ": " + e.what());
  }
}

}  // namespace

Startup::Startup(const Options& o, DefaultSaveFolder default_folder, std::ostream& warnings)
    : input_(read_script(o)),
      save_folder_(o.save_dir ? SaveFolder::create(*o.save_dir) : default_folder()),
      settings_(apply_options(load_settings(save_folder_.path(), warnings), o)),
      start_{o.room, o.continue_game} {}

void Startup::start_game(engine::World& world) const {
  world.set_save_dir(save_folder_.path());
  game::install(world, {settings_.ad_unit_id, settings_.store_link});
  try {
    game::start(world, start_);
  } catch (const std::invalid_argument&) {
    // Only a room named on the command line can be unknown; the game's own
    // message would quote all of it.
    throw RunError("unknown room " + engine::excerpt(start_.room.value_or("")));
  }
}
