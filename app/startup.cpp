#include "startup.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/bounded_read.h"
#include "engine/excerpt.h"
#include "run_error.h"

namespace {

// Far above any real script (a million lines are some 23 MB), and a stop
// for a file that would never end.
constexpr std::size_t kLargestScript = std::size_t{64} << 20;

std::string why_unread(const engine::FileText& file) {
  using Status = engine::FileText::Status;
  switch (file.status) {
    case Status::missing: return "no such file";
    case Status::folder: return "a folder, not a file";
    case Status::other_kind: return "neither a file nor a pipe";
    case Status::too_large: return "longer than " + std::to_string(kLargestScript >> 20) + " MiB";
    case Status::read:
    case Status::failed: break;
  }
  return std::generic_category().message(file.error);
}

std::vector<engine::ScriptEvent> read_script(const Options& o) {
  if (!o.input) return {};
  std::string shown = engine::excerpt(*o.input, engine::kPathExcerptLength);
  engine::FileText file = engine::read_bounded(*o.input, kLargestScript, engine::Readable::regular_file_or_pipe);
  if (file.status != engine::FileText::Status::read)
    throw RunError("cannot read input file " + shown + ": " + why_unread(file));
  try {
    return engine::parse_input_script(file.text);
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
