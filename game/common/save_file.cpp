#include "game/common/save_file.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/excerpt.h"
#include "engine/ini.h"
#include "game/common/state.h"

namespace game {

namespace {

constexpr const char* kFile = "save";
constexpr const char* kSection = "save";

// What a key may hold: a whole number from `lowest` to `highest`; anything
// else reads as the default, as a missing key does. Lives of 0 or less, or a
// fraction, would never end the game; a level, lives or money of a billion
// or more no play reaches, and the HUD has no room for.
struct Field {
  const char* key;
  double SaveValues::*value;
  double lowest;
  double highest;
};

constexpr double kMostCounted = 999'999'999;
// Firearm numbers past the last firearm are legal: the game writes them.
constexpr double kMostFirearm = std::numeric_limits<double>::max();

// The keys in the order they are written.
constexpr std::array<Field, 6> kFields{{{"save", &SaveValues::level, 1, kMostCounted},
                                         {"save1", &SaveValues::hg, 1, kMostCounted},
                                         {"save2", &SaveValues::money, 0, kMostCounted},
                                         {"save3", &SaveValues::have_weapon1, 0, 1},
                                         {"save4", &SaveValues::have_weapon2, 0, 1},
                                         {"save5", &SaveValues::weapon, 1, kMostFirearm}}};

bool in_domain(double v, const Field& f) { return v >= f.lowest && v <= f.highest && std::floor(v) == v; }

// What became of the file: read (whatever its keys held), not there, or
// there and unreadable (a folder, no permission, binary).
enum class Found { read, missing, unreadable };

Found read_into(const std::filesystem::path& dir, const SaveValues& defaults, SaveValues& out) {
  engine::IniFile ini;
  bool read = ini.open(dir, kFile);
  bool missing = !read && ini.missing();
  out = defaults;
  for (const Field& f : kFields) {
    double v = ini.read_number(kSection, f.key, defaults.*f.value);
    out.*f.value = in_domain(v, f) ? v : defaults.*f.value;
  }
  ini.close();
  return read ? Found::read : missing ? Found::missing : Found::unreadable;
}

}  // namespace

SaveValues read_save(const std::filesystem::path& dir, const SaveValues& defaults, bool* unreadable) {
  SaveValues out;
  Found found = read_into(dir, defaults, out);
  if (unreadable) *unreadable = found == Found::unreadable;
  return out;
}

bool write_save(const std::filesystem::path& dir, const SaveValues& values) {
  engine::IniFile ini;
  ini.open(dir, kFile);
  // Keys keep the place they were first written at: clear them first so
  // that the file holds them in the fixed order whatever it held before.
  for (const Field& f : kFields) ini.delete_key(kSection, f.key);
  for (const Field& f : kFields) ini.write_number(kSection, f.key, values.*f.value);
  return ini.close();
}

bool reset_save(const std::filesystem::path& dir) {
  engine::IniFile ini;
  ini.open(dir, kFile);
  for (const Field& f : {kFields[0], kFields[1]}) ini.delete_key(kSection, f.key);
  return ini.close();
}

namespace {

void warn_once(engine::World& world, const std::string& line) {
  GameState& s = state(world);
  if (s.save_warned) return;
  s.save_warned = true;
  world.services().warn(line);
}

// The folder came from outside: quoted whole, but safe on a terminal.
std::string shown(const std::filesystem::path& dir) {
  return engine::excerpt(dir.string(), engine::kPathExcerptLength);
}

void warn_unwritten(engine::World& world) {
  warn_once(world, "lastline: the save file in " + shown(world.save_dir()) +
                       " cannot be written; playing on without saving");
}

}  // namespace

std::optional<SaveValues> load_save(engine::World& world, const SaveValues& defaults) {
  SaveValues v;
  Found found = read_into(world.save_dir(), defaults, v);
  if (found == Found::unreadable)
    warn_once(world, "lastline: the save file in " + shown(world.save_dir()) + " cannot be read; starting afresh");
  if (found != Found::read) return std::nullopt;
  return v;
}

void store_save(engine::World& world, const SaveValues& values) {
  if (!write_save(world.save_dir(), values)) warn_unwritten(world);
}

void reset_stored_save(engine::World& world) {
  if (!reset_save(world.save_dir())) warn_unwritten(world);
}

}  // namespace game
