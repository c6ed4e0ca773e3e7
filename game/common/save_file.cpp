#include "game/common/save_file.h"

#include <array>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/ini.h"
#include "game/common/state.h"

namespace game {

namespace {

constexpr const char* kFile = "save";
constexpr const char* kSection = "save";

// What a key may hold; anything else reads as the default, as a missing
// key does. Lives of 0 or less, or a fraction, would never end the game.
enum class Domain { from_one, from_zero, flag };

bool in_domain(double v, Domain d) {
  switch (d) {
    case Domain::from_one: return v >= 1 && std::floor(v) == v;
    case Domain::from_zero: return v >= 0 && std::floor(v) == v;
    case Domain::flag: return v == 0 || v == 1;
  }
  return false;
}

struct Field {
  const char* key;
  double SaveValues::*value;
  Domain domain;
};

// The keys in the order they are written. Firearm numbers past the last
// firearm are legal: the game writes them.
constexpr std::array<Field, 6> kFields{{{"save", &SaveValues::level, Domain::from_one},
                                         {"save1", &SaveValues::hg, Domain::from_one},
                                         {"save2", &SaveValues::money, Domain::from_zero},
                                         {"save3", &SaveValues::have_weapon1, Domain::flag},
                                         {"save4", &SaveValues::have_weapon2, Domain::flag},
                                         {"save5", &SaveValues::weapon, Domain::from_one}}};

}  // namespace

SaveValues read_save(const std::filesystem::path& dir, const SaveValues& defaults, bool* unreadable) {
  engine::IniFile ini;
  bool read = ini.open(dir, kFile);
  if (unreadable) {
    std::error_code ec;
    auto type = std::filesystem::symlink_status(dir / kFile, ec).type();
    *unreadable = !read && type != std::filesystem::file_type::not_found;
  }
  SaveValues out = defaults;
  for (const Field& f : kFields) {
    double v = ini.read_number(kSection, f.key, defaults.*f.value);
    out.*f.value = in_domain(v, f.domain) ? v : defaults.*f.value;
  }
  ini.close();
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

void reset_save(const std::filesystem::path& dir) {
  engine::IniFile ini;
  ini.open(dir, kFile);
  for (const Field& f : {kFields[0], kFields[1]}) ini.delete_key(kSection, f.key);
  ini.close();
}

namespace {

void warn_once(engine::World& world, const std::string& line) {
  GameState& s = state(world);
  if (s.save_warned) return;
  s.save_warned = true;
  world.services().warn(line);
}

}  // namespace

SaveValues load_save(engine::World& world, const SaveValues& defaults) {
  bool unreadable = false;
  SaveValues v = read_save(world.save_dir(), defaults, &unreadable);
  if (unreadable)
    warn_once(world, "lastline: the save file in " + world.save_dir().string() + " cannot be read; starting afresh");
  return v;
}

void store_save(engine::World& world, const SaveValues& values) {
  if (!write_save(world.save_dir(), values))
    warn_once(world, "lastline: the save file in " + world.save_dir().string() +
                         " cannot be written; playing on without saving");
}

}  // namespace game
