#pragma once
// The save file "save": one section "save" with six numbers, so that a later
// run can continue from the start of the last level entered.
#include <filesystem>
#include <optional>

#include "engine/world.h"

namespace game {

struct SaveValues {
  double level = 1;
  double hg = 3;  // lives
  double money = 0;
  double have_weapon1 = 0;
  double have_weapon2 = 0;
  double weapon = 0;  // the current firearm number
};

// Each value the file does not hold, or holds outside its domain (level and
// lives whole from 1 to 999,999,999, money whole from 0 to 999,999,999,
// firearm number whole and 1 or more, owned flags 0 or 1), keeps its default. `unreadable` tells whether a file
// was there but could not be read (a folder, no permission, binary).
SaveValues read_save(const std::filesystem::path& dir, const SaveValues& defaults, bool* unreadable = nullptr);
// All six keys in their fixed order; the file is replaced whole or not at
// all. Returns whether it was written.
bool write_save(const std::filesystem::path& dir, const SaveValues& values);
// Forgets the level and the lives; the money and the firearms stay. Returns
// false only when a needed write failed.
bool reset_save(const std::filesystem::path& dir);

// The save of a running game, through its world: progress is never lost in
// silence, so the first trouble of a run gives one warning line (a missing
// file is no trouble), and play goes on. Loading gives nothing when there is
// no file to read, missing or unreadable.
std::optional<SaveValues> load_save(engine::World& world, const SaveValues& defaults);
void store_save(engine::World& world, const SaveValues& values);
void reset_stored_save(engine::World& world);

}  // namespace game
