#include "startup.h"

#include <array>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/excerpt.h"
#include "run_error.h"

namespace {

// Opening alone proves little: a folder opens, then fails the first read.
// Reading to the end without a read error is what makes a file readable.
std::optional<std::string> read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  std::array<char, 1 << 16> chunk;
  while (in.read(chunk.data(), std::ssize(chunk)) || in.gcount() > 0)
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  if (in.bad() || !in.eof()) return std::nullopt;
  return text;
}

std::vector<engine::ScriptEvent> read_script(const Options& o) {
  if (!o.input) return {};
  std::string shown = engine::excerpt(*o.input, engine::kPathExcerptLength);
  std::optional<std::string> text = read_whole(*o.input);
  if (!text) throw RunError("cannot read input file " + shown);
  try {
    return engine::parse_input_script(*text);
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
