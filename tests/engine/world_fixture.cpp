/*
 * Builds the sprites and the world that the runtime tests share. A test adds its types, calls
 * begin to resolve them and enter the room, and only then creates instances and steps frames. The
 * hooks given with a type stay with the WorldTest, and each Probe of that type calls them through
 * a pointer.
 */
#include "world_fixture.h"

namespace engine::testing {

namespace {

SpriteInfo box(const std::string& name, int w, int h, double ox, double oy, int frames = 1) {
  SpriteInfo s;
  s.name = name;
  s.frames = frames;
  s.width = w;
  s.height = h;
  s.origin_x = ox;
  s.origin_y = oy;
  s.box_right = w;
  s.box_bottom = h;
  return s;
}

SpriteInfo ring() {
  SpriteInfo s = box("ring", 32, 32, 16, 16);
  Mask m;
  m.width = m.height = 32;
  m.bits.assign(32 * 32, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (x < 4 || y < 4 || x >= 28 || y >= 28) m.bits[static_cast<std::size_t>(y * 32 + x)] = 1;
  s.masks.push_back(m);
  return s;
}

}  // namespace

Catalogue make_catalogue() {
  Catalogue c;
  c.add_sprite(box("box32", 32, 32, 16, 16));
  c.add_sprite(box("anim4", 8, 8, 0, 0, 4));
  c.add_sprite(ring());
  c.add_sprite(box("wide", 100, 10, 0, 5));
  return c;
}

WorldTest::WorldTest() : art(make_catalogue()), world(art, canvas, services, 7) {}

TypeId WorldTest::add(const std::string& name, Hooks hooks, TypeDef def) {
  // Each Hooks has its own allocation, so the address captured below stays valid when the vector
  // grows.
  hooks_.push_back(std::make_unique<Hooks>(std::move(hooks)));
  const Hooks* h = hooks_.back().get();
  def.name = name;
  def.make = [h] { return std::make_unique<Probe>(h); };
  def.vars.add("a", &Probe::a).add("b", &Probe::b);
  return world.types().add(std::move(def));
}

void WorldTest::begin(const std::string& room) {
  world.types().resolve();
  if (!world.find_room(room)) world.add_room(RoomDef{.name = room});
  world.start(room);
}

std::vector<double> drawn_xs(const RecordingCanvas& c) {
  std::vector<double> xs;
  for (const auto& cmd : c.commands()) {
    if (auto* s = std::get_if<DrawSprite>(&cmd)) xs.push_back(s->x);
    if (std::get_if<DrawLines>(&cmd)) xs.push_back(-1);
  }
  return xs;
}

}  // namespace engine::testing
