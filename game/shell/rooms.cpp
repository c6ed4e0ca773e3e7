#include "engine/view.h"
#include "engine/world.h"
#include "game/common/hero.h"
#include "game/common/new_game.h"
#include "game/common/save_file.h"
#include "game/common/state.h"
#include "game/common/type_names.h"
#include "game/shell/fresh_game.h"
#include "game/shell/shell.h"

namespace game::shell {

namespace {

// The size kind the ads service takes for a banner.
constexpr int kBannerKind = 1;

void request_banner(engine::World& w, double x, double y) {
  w.services().request_banner({state(w).config.ad_unit_id, kBannerKind, x, y});
}

// Where the place is ours to choose: the top-left corner of a spot of the
// screen where a banner of that kind, 320 x 50, covers no button and none
// of the HUD, asked for in display pixels.
void request_banner_at(engine::World& w, engine::Point screen) {
  auto [width, height] = w.services().display_size();
  request_banner(w, screen.x * width / engine::kScreenWidth, screen.y * height / engine::kScreenHeight);
}

void fade_in(engine::World& w) {
  engine::Point at = w.view().at(400, 240);
  w.create("object139f", at.x, at.y);
}

void banner_bar(engine::World& w) {
  engine::Point at = w.view().at(400, 210);
  w.create("object197", at.x, at.y);
}

void write_hero_save(engine::World& w, const Hero& p) {
  GameState& s = state(w);
  store_save(w, {p.level, p.hg, p.money, s.have_weapon[0], s.have_weapon[1], s.weapon});
}

void place(engine::RoomDef& room, const char* type, double x, double y) { room.placements.push_back({type, x, y, {}}); }

// The on-screen keys at their view offsets; they pin themselves to the view.
void place_keys(engine::RoomDef& room) {
  place(room, "object24", 50, 420);
  place(room, "object23", 160, 420);
  place(room, "object21", 635, 420);
  place(room, "object22", 745, 420);
}

// The first room of the order and the first splash screen, with the
// game's one sound. GLSET and the hero's creator stand here so that each
// exists once, before the first title; both survive every room after.
engine::RoomDef room4() {
  engine::RoomDef room{.name = "room4"};
  place(room, type_names::kGlset, 0, 0);
  place(room, "object198", 80, 260);
  place(room, "logo", 400, 240);
  room.creation_code = [](engine::World& w) { w.services().play_sound("sound4"); };
  return room;
}

// The second splash screen; it leads on to the title.
engine::RoomDef splash2() {
  engine::RoomDef room{.name = "splash2"};
  place(room, "logo2", 400, 240);
  return room;
}

// The title menu, with the demo fight behind it on a strip of road. Coming
// back here ends the game in play, so every start from the title is fresh.
// The sliders come in from beyond the edges: the exit from the left, the
// sight from the right, the enemies' beacon from above, the demo hero from
// the left to x 80 on the hero's walk line.
engine::RoomDef room2() {
  engine::RoomDef room{.name = "room2"};
  for (double x = 0; x < room.width; x += 64) place(room, "object14", x, 322);
  place(room, "object183", 680, 850);
  place(room, "gm", -80, 444);
  place(room, "inon", 896, 170);
  place(room, "object36", 124, 34);
  place(room, "object48", 700, -126);
  place(room, type_names::kDemoHero, -86, 260);
  room.creation_code = [](engine::World& w) {
    end_game_in_play(w);
    w.create("object52", 400, 580);
    w.create("object180", 400, 730);
    w.create("object181", 400, 800);
    w.create("object18", 400, 240);
    set_new_game(w, 0);
    // The bottom middle, under the buttons, between EXIT and OPTIONS.
    request_banner_at(w, {240, 425});
  };
  return room;
}

// Left by its home button only.
engine::RoomDef options() {
  engine::RoomDef room{.name = "options"};
  place(room, "help", 0, 0);
  place(room, "saveD", 440, 104);
  place(room, "object164", 680, 300);
  place(room, "sound", 400, 250);
  place(room, "dom", 400, 390);
  room.creation_code = [](engine::World& w) { fade_in(w); };
  return room;
}

// The game room, entered again for every level. The persistent GLSET and
// object198 are placed only while none exists, so the hero is made once.
engine::RoomDef level1() {
  engine::RoomDef room{.name = "level1",
                       .width = 6000,
                       .height = 480,
                       .fps = 60,
                       .view = {.follow = type_names::kHero, .hborder = 360, .vborder = 240}};
  place(room, type_names::kGlset, 0, 0);
  place(room, "object198", 80, 260);
  place(room, "Vrag", 0, 0);
  place(room, "object3", 0, 0);
  // Lamps and wrecks along the street, the rain over the whole level and
  // the super-mode ring's buffer.
  for (double x = 400; x < room.width - 200; x += 1100) place(room, "object10", x, 300);
  for (double x = 950; x < room.width - 200; x += 1700) place(room, "object29", x, 312);
  for (const char* scenery : {"objRain3", "objRipple_control"}) place(room, scenery, 0, 0);
  // The floor: solid tiles under the walk lines (y 250 and 270), on which
  // casings, gore and blood land.
  for (double x = 0; x < room.width; x += 64) place(room, "object14", x, 322);
  place(room, type_names::kEndExit, 5900, 0);
  place_keys(room);
  // The icons and the HUD; EE comes after the melee icon it stands on.
  const std::pair<const char*, engine::Point> hud[] = {{"object79", {70, 60}}, {"object80", {200, 60}},
                                                       {"EE", {70, 60}},       {"object187", {180, 120}},
                                                       {"object13", {560, 45}}, {"panel", {0, 0}},
                                                       {"HP", {0, 0}},          {"SCALA", {0, 0}}};
  for (const auto& [type, at] : hud) place(room, type, at.x, at.y);
  // "LEVEL" and the number fly in at every start; they draw at the view.
  place(room, "logo_text_new", 0, 0);
  place(room, "object196", 0, 0);
  place(room, "pausa", 780, 30);
  // At the first start of a run the hero does not exist yet: object198 makes
  // it in the room-start pass, after this code, so nothing is saved then.
  room.creation_code = [](engine::World& w) {
    fade_in(w);
    banner_bar(w);
    w.drawing().flush_textures();
    Hero* p = hero(w);
    if (p) p->er = 0;
    w.create("object0", 660, 280);
    auto [width, height] = w.services().display_size();
    request_banner(w, width / 4.0, height / 1.2);
    if (p) write_hero_save(w, *p);
  };
  return room;
}

// The shop between levels: a street the hero walks along, from where he
// comes in (he puts himself at x 80) to the way out at its far end, the view
// following him. The melee screen comes first, with the refill, the extra
// life and the selector over its three columns; then the firearm screen,
// whose eight columns 110 apart are wider than the view. At the height of a
// pulse every button stays between the icons' touch regions (down to y 110)
// and the keys' (from y 360) and clear of its neighbours, since one touch
// reaches every button under it.
engine::RoomDef room5() {
  engine::RoomDef room{.name = "room5",
                       .width = 1540,
                       .height = 480,
                       .fps = 60,
                       .view = {.follow = type_names::kHero, .hborder = 360, .vborder = 240}};
  // The level's backdrop and the game room's floor.
  place(room, "object3", 0, 0);
  for (double x = 0; x < room.width; x += 64) place(room, "object14", x, 322);
  const std::pair<const char*, engine::Point> shop[] = {{"magazin2", {290, 218}},  {"object128", {200, 160}},
                                                        {"object129", {320, 160}}, {"object130", {439, 160}},
                                                        {"magazin", {980, 218}},   {type_names::kShopExit, {1480, 0}}};
  for (const auto& [type, at] : shop) place(room, type, at.x, at.y);
  // The ring's buffer (B and V stand here too), the window shake, pinning
  // the window only for a shop visit, and a glow rising where the hero comes in.
  for (const char* scenery : {"objRipple_control", "controller1"}) place(room, scenery, 0, 0);
  place(room, "object201", 80, 260);
  place(room, "object199", 0, 0);
  place(room, "HP", 0, 0);
  place_keys(room);
  // The icons switch weapons here as in the game room; the panel shows the
  // money and ammo the shop changes.
  const std::pair<const char*, engine::Point> hud[] = {
      {"object79", {70, 60}}, {"object80", {200, 60}}, {"panel", {0, 0}}};
  for (const auto& [type, at] : hud) place(room, type, at.x, at.y);
  room.creation_code = [](engine::World& w) {
    fade_in(w);
    banner_bar(w);
    w.drawing().flush_textures();
    // The top right: right of the ammo and money texts, above the level,
    // the lives and the shop's buttons.
    request_banner_at(w, {470, 20});
  };
  return room;
}

}  // namespace

// The room order: the splash screens lead on to the title; every other
// room is entered by name.
void add_rooms(engine::World& world) {
  world.add_room(room4());
  world.add_room(splash2());
  world.add_room(room2());
  world.add_room(options());
  world.add_room(level1());
  world.add_room(room5());
}

}  // namespace game::shell
