#include "game/player/person.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/geometry.h"
#include "engine/real.h"
#include "game/common/depths.h"
#include "game/common/enemy_states.h"
#include "game/common/keys.h"
#include "game/common/new_game.h"
#include "game/common/object.h"
#include "game/common/save_file.h"
#include "game/common/state.h"
#include "game/common/type_names.h"
#include "game/player/animation_end.h"
#include "game/player/contact_damage.h"
#include "game/player/hud.h"
#include "game/player/icons.h"
#include "game/player/onscreen_keys.h"
#include "game/player/strikes.h"
#include "game/player/super_mode.h"

namespace game {

using engine::Instance;

namespace {

// Every icon of the type shows the frame, held still.
void show_icon(engine::World& world, const char* icon_type, int frame) {
  world.each(icon_type, [frame](Instance& icon) {
    icon.frame = frame;
    icon.animation_speed = 0;
  });
}

}  // namespace

void take_up_firearm(Hero& hero) {
  const FirearmNumber* n = firearm_number(state(hero.world()).weapon);
  if (!n) return;
  hero.world().create(n->object, hero.x(), hero.y());
  show_icon(hero.world(), "object80", n->icon_frame);
}

void take_up_melee(Hero& hero) {
  const MeleeNumber* n = melee_number(state(hero.world()).weamon);
  if (!n) return;
  hero.world().create(n->object, hero.x(), hero.y());
  show_icon(hero.world(), "object79", n->icon_frame);
}

// ---- creation and room start ----------------------------------------------

void Person::on_create() {
  GameState& s = state(world());
  dr = 0;
  ll = 1;
  er = 0;
  sur = 0;
  level = 1;
  st = 0;
  money = 0;
  hg = 3;
  for (const auto& n : firearm_numbers()) {
    *s.owned_firearm(n.number) = n.owned_at_start ? 1 : 0;
    patron[static_cast<std::size_t>(n.number - 1)] = n.start_ammo;
  }
  *s.owned_firearm(kFirearmEnd) = 1;
  s.weapon = kFirearmEnd;
  bool starts_new = new_game(world());
  if (starts_new) s.weapon = 1;
  set_xscale(1);
  for (const auto& n : melee_numbers()) *s.owned_melee(n.number) = n.owned_at_start ? 1 : 0;
  *s.owned_melee(kMeleeEnd) = 1;
  s.weamon = 1;
  take_up_melee(*this);
  sh1 = sh2 = sh3 = 0;
  if (!starts_new) read_save();
}

// A missing key keeps the value just given, and so does a value that is not
// a finite number. A firearm number that selects nothing is kept: it creates
// no firearm object and picks no table row. With no file to read there is
// nothing to continue: he starts as a new game does, the pistol in hand.
void Person::read_save() {
  GameState& s = state(world());
  std::optional<SaveValues> read = load_save(world(), {level, hg, money, s.have_weapon[0], s.have_weapon[1], s.weapon});
  if (!read) {
    s.weapon = 1;
    return;
  }
  const SaveValues& v = *read;
  level = v.level;
  hg = v.hg;
  money = v.money;
  s.have_weapon[0] = v.have_weapon1;
  s.have_weapon[1] = v.have_weapon2;
  s.weapon = v.weapon;
}

void Person::on_room_start() {
  game_over = false;
  const std::string& room = world().room_name();
  if (room == "level1" || room == "room5") set_position(80, 260);
}

// ---- the step --------------------------------------------------------------

void Person::on_step() {
  take_life();
  create_firearm();
  start_game_over();
  touch_exits();
  strike_pose();
  contact_damage();
  super_mode();
  pose_flag();
  create_melee();
  stand_still();
  strike_boxes();
}

void Person::take_life() { take_life_below_zero(*this); }

void Person::create_firearm() {
  if (std::exchange(firearm_let_go_, false)) take_up_firearm(*this);
}

// Once the lock is off with no lives left; a lock that a closing banner bar
// lifts while the screen stands raises no second one. He stops where he
// stands (stand_still, later in this step, holds him from here on): no key
// moves him, so the view stays on the screen.
void Person::start_game_over() {
  if (engine::gt(hg, 0) || ll != 0 || game_over) return;
  state(world()).shell.game_over_screen(world());
  ll = 1;
  game_over = true;
}

void Person::touch_exits() {
  engine::World& w = world();
  if (w.meeting(*this, w.types().id(type_names::kShopExit))) ll = 1;
  if (w.meeting(*this, w.types().id(type_names::kEndExit))) {
    ll = 1;
    if (er == 0) {
      state(w).shell.exit_banner(w);
      er = 1;
    }
  }
}

void Person::strike_pose() { game::strike_pose(*this); }
void Person::contact_damage() { take_contact_damage(*this); }

void Person::super_mode() {
  engine::Input& in = world().input();
  if (!game_over && in.pressed(keys::kFire) && in.pressed(keys::kMelee)) {
    state(world()).shell.super_ring(world(), x(), y());
    sur = 1;
  }
  dr = 0;
  if (sur == 1) {
    world().create("sup", x(), y() - kCompanionRise);
  } else {
    world().destroy_all(world().types().id("sup"));
    tint = 16777215;
  }
}

void Person::pose_flag() {
  if (st != 1) return;
  enemy_states::set_enemy_state(world(), enemy_states::Group::hurting, enemy_states::Var::run, enemy_states::kWalk);
  set_sprite("sprite150");
}

void Person::create_melee() {
  if (std::exchange(melee_let_go_, false)) take_up_melee(*this);
}

// Under the game-over screen a strike begun before it lunges no further.
void Person::stand_still() {
  if (game_over || sprite() == world().art().sprite_id("PR")) set_hspeed(0);
}

void Person::strike_boxes() { game::strike_boxes(*this); }

// A gun that ignores the player lock, or the speed a release in the run-fire
// pose leaves, would walk him out past either edge of the room: his box
// stays inside its width, whatever his speed.
void Person::on_end_step() {
  engine::Box box = engine::bounds(shape());
  double width = world().room_width();
  if (box.left < 0) set_position(x() - box.left, y());
  else if (box.right > width) set_position(x() - (box.right - width), y());
}

// ---- end of animations -----------------------------------------------------

void Person::on_animation_end() { end_of_animation(*this); }

// ---- registration ------------------------------------------------------------

namespace {

// Creates the hero once, at the first start of the game room, with the
// firearm object of the current number.
class HeroSpawner : public Instance {
 public:
  double asd = 0;
  void on_room_start() override {
    if (world().room_name() != "level1" || asd != 0) return;
    asd = 1;
    if (auto* p = static_cast<Hero*>(world().get(world().create(type_names::kHero, x(), y())))) take_up_firearm(*p);
  }
};

}  // namespace

void register_player(engine::World& world) {
  auto& types = world.types();
  engine::TypeDef person = object<Person>(type_names::kHero, {.sprite = "PR", .mask = "spr_person_mask", .depth = depths::kHero, .persistent = true});
  person.vars.add<Hero>("level", &Hero::level)
      .add<Hero>("hg", &Hero::hg)
      .add<Hero>("money", &Hero::money)
      .add_array<Hero, kFirearms>("patron", &Hero::patron, 1)
      .add<Hero>("ll", &Hero::ll)
      .add<Hero>("dr", &Hero::dr)
      .add<Hero>("er", &Hero::er)
      .add<Hero>("sur", &Hero::sur)
      .add<Hero>("st", &Hero::st)
      .add<Hero>("sh1", &Hero::sh1)
      .add<Hero>("sh2", &Hero::sh2)
      .add<Hero>("sh3", &Hero::sh3);
  state(world).hero_type = types.add(person);
  engine::TypeDef spawner = object<HeroSpawner>("object198", {.visible = false, .persistent = true});
  spawner.vars.add("asd", &HeroSpawner::asd);
  types.add(spawner);
  register_onscreen_keys(world);
  register_icons(world);
  register_hud(world);
  register_super_mode(world);
}

}  // namespace game
