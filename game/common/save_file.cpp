#include "game/common/save_file.h"

#include <array>
#include <utility>

#include "engine/ini.h"

namespace game {

namespace {

constexpr const char* kFile = "save";
constexpr const char* kSection = "save";

// The keys in the order they are written, each with its value.
using Field = std::pair<const char*, double SaveValues::*>;
constexpr std::array<Field, 6> kFields{{{"save", &SaveValues::level},
                                         {"save1", &SaveValues::hg},
                                         {"save2", &SaveValues::money},
                                         {"save3", &SaveValues::have_weapon1},
                                         {"save4", &SaveValues::have_weapon2},
                                         {"save5", &SaveValues::weapon}}};

}  // namespace

SaveValues read_save(const std::filesystem::path& dir, const SaveValues& defaults) {
  engine::IniFile ini;
  ini.open(dir, kFile);
  SaveValues out = defaults;
  for (auto [key, field] : kFields) out.*field = ini.read_number(kSection, key, defaults.*field);
  ini.close();
  return out;
}

void write_save(const std::filesystem::path& dir, const SaveValues& values) {
  engine::IniFile ini;
  ini.open(dir, kFile);
  // Keys keep the place they were first written at: clear them first so
  // that the file holds them in the fixed order whatever it held before.
  for (const Field& f : kFields) ini.delete_key(kSection, f.first);
  for (auto [key, field] : kFields) ini.write_number(kSection, key, values.*field);
  ini.close();
}

void reset_save(const std::filesystem::path& dir) {
  engine::IniFile ini;
  ini.open(dir, kFile);
  for (const Field& f : {kFields[0], kFields[1]}) ini.delete_key(kSection, f.first);
  ini.close();
}

}  // namespace game
