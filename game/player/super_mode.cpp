/*
 * Registers the invisible companions that drive the hero while super mode runs. A companion keeps
 * no mode state of its own: it finds the hero through the world and writes his sprite, speed, tint
 * and `sur` flag. While `sur` is 1 the hero's step creates another `sup`; once a timer clears the
 * flag, that step destroys every `sup` and restores his tint.
 */
#include "game/player/super_mode.h"

#include <string_view>

#include "game/common/flame_emission.h"
#include "game/common/hero.h"
#include "game/common/keys.h"
#include "game/common/object.h"
#include "game/common/weapons.h"

namespace game {

namespace {

bool is_stand_or_run(const FirearmNumber& n, std::string_view pose) { return pose == n.stand || pose == n.run; }

// The stand and run sprites of the late firearms.
bool on_super_start_list(std::string_view pose) {
  for (const FirearmNumber& n : firearm_numbers())
    if (n.number >= kFirstLateFirearm && is_stand_or_run(n, pose)) return true;
  return false;
}

// sup2 is sup with a fire blob thrown at its creation.
struct CompanionRow {
  const char* name;
  bool throws_blob;
};

constexpr CompanionRow kCompanions[] = {{"sup", false}, {"sup2", true}};

// The blob starts this far below the hero's origin: 150 x sin 15 degrees.
constexpr double kBlobDrop = 38.82;

class Companion : public engine::Instance {
 public:
  explicit Companion(const CompanionRow& row) : row_(row) {}

  void on_create() override {
    if (Hero* p = hero(world())) {
      p->set_sprite("ser");
      p->animation_speed = 1;
      p->tint = 65535;
      if (row_.throws_blob) throw_fire_blob(world(), p->x(), p->y() + kBlobDrop);
    }
    set_timer(0, kSuperFrames);
  }

  void on_timer(int) override {
    if (Hero* p = hero(world())) p->sur = 0;
  }

  void on_key_held(int code) override {
    Hero* p = hero(world());
    if (!p || p->game_over) return;
    engine::Input& in = world().input();
    if (code == keys::kRight) {
      p->set_sprite("ser");
      p->set_hspeed(10);
      p->set_xscale(1);
      if (in.held(keys::kFire)) p->set_hspeed(30);
    } else if (code == keys::kLeft) {
      p->set_hspeed(-10);
      p->set_xscale(-1);
      if (in.held(keys::kFire)) p->set_hspeed(-30);
    } else if (code == keys::kFire && in.pressed(keys::kDash)) {
      p->set_hspeed(30 * p->facing());
    }
  }

  // Runs under the game-over screen too, unlike on_key_held(), since it can only stop him.
  void on_key_released(int code) override {
    Hero* p = hero(world());
    if (p && (code == keys::kRight || code == keys::kLeft)) p->set_hspeed(0);
  }

  void on_step() override {
    Hero* p = hero(world());
    if (!p) return;
    engine::Input& in = world().input();
    bool heard = !p->game_over;
    if (heard && in.pressed(keys::kMelee)) {
      std::string_view pose = pose_of(*p);
      const char* to = nullptr;
      if (p->facing() > 0) {
        // Tested first because this firearm is on the super start list too and would otherwise get
        // "super". Facing right in a pose outside the list leaves `to` null and changes nothing;
        // facing left, any pose starts "super".
        if (is_stand_or_run(*firearm_number(kFirstLateFirearm), pose)) to = "ser";
        else if (on_super_start_list(pose)) to = "super";
      } else {
        to = "super";
      }
      if (to) {
        p->set_sprite(to);
        p->animation_speed = 1.1;
        p->frame = 0;
      }
    }
    // Replaces the raised position given at creation: from here on the companion sits on the
    // hero's own origin.
    set_position(p->x(), p->y());
    rotation = 0;
    if (heard && in.held(keys::kDash) && in.held(keys::kFire)) p->set_hspeed(30 * p->facing());
  }

 private:
  // A reference, not a copy, so the row must outlive the companion, as the static kCompanions
  // table does.
  const CompanionRow& row_;
};

}  // namespace

void register_super_mode(engine::World& world) {
  for (const CompanionRow& row : kCompanions)
    world.types().add(object_of_row<Companion>(row.name, row, {.visible = false}));
}

}  // namespace game
