/*
 * Builds one JSON text by passing a single JsonWriter through nested begin and end calls. The
 * writer is shared, so the order of calls is the layout of the output: each key comes just before
 * its value, and each begin needs its matching end. dump_state writes the outer object and hands
 * the same writer to write_instance once per instance, inside the open array.
 */
#include "engine/dump.h"

#include "engine/json.h"

namespace engine {

namespace {

void write_instance(JsonWriter& j, Instance& i, const Catalogue& art) {
  j.begin_object();
  j.key("id").value(i.id());
  j.key("object").value(i.type_name());
  j.key("x").value(i.x());
  j.key("y").value(i.y());
  j.key("sprite");
  // The key is already written, so both branches must give a value; an instance whose sprite isn't
  // found gets an empty string.
  if (const SpriteInfo* s = art.sprite(i.sprite())) j.value(s->name);
  else j.value("");
  j.key("frame").value(i.frame);
  j.key("animation_speed").value(i.animation_speed);
  j.key("speed").value(i.speed());
  j.key("direction").value(i.direction());
  j.key("hspeed").value(i.hspeed());
  j.key("vspeed").value(i.vspeed());
  j.key("xscale").value(i.xscale());
  j.key("yscale").value(i.yscale());
  j.key("rotation").value(i.rotation);
  j.key("tint").value(static_cast<double>(i.tint));
  j.key("alpha").value(i.alpha);
  j.key("depth").value(i.depth);
  j.key("visible").value(i.visible);
  j.key("active").value(i.active());
  j.key("timers").begin_array();
  // Each timer is written whatever its value, so a place in the array is the timer's number.
  for (int t = 0; t < kTimerCount; ++t) j.value(i.timer(t));
  j.end_array();
  j.key("vars").begin_object();
  // The type lists the variables, and access reads each one from this instance.
  for (const auto& v : i.type_info().def.vars.entries()) j.key(v.name).value(v.access(i));
  j.end_object();
  j.end_object();
}

}  // namespace

std::string dump_state(World& world, const RecordingServices& services) {
  JsonWriter j;
  j.begin_object();
  j.key("frame").value(world.frame_count());
  j.key("room").value(world.room_name());
  j.key("fps").value(world.fps());
  j.key("view").begin_object();
  j.key("x").value(world.view().x);
  j.key("y").value(world.view().y);
  j.end_object();
  j.key("globals").begin_object();
  for (const auto& g : world.globals().entries()) j.key(g.name).value(*g.value);
  j.end_object();
  j.key("instances").begin_array();
  for (Instance* i : world.instances()) write_instance(j, *i, world.art());
  j.end_array();
  j.key("requests").begin_object();
  j.key("ads").begin_array();
  for (const auto& b : services.banners()) {
    j.begin_object();
    j.key("unit_id").value(b.unit_id);
    j.key("size_kind").value(b.size_kind);
    j.key("x").value(b.x);
    j.key("y").value(b.y);
    j.end_object();
  }
  j.end_array();
  j.key("sounds").begin_array();
  for (const auto& s : services.sounds()) j.value(s);
  j.end_array();
  j.key("links").begin_array();
  for (const auto& l : services.links()) j.value(l);
  j.end_array();
  j.end_object();
  j.end_object();
  return j.text() + "\n";
}

}  // namespace engine
