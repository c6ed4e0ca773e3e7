#pragma once
// The world runs the frame loop over every live instance of the current
// room, phase by phase: begin step, timers, input, step, motion and
// animation, collisions, end step, view, draw, then any room change.
#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/drawing.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/room.h"
#include "engine/services.h"
#include "engine/types.h"
#include "engine/vars.h"
#include "engine/view.h"
#include "engine/world_contact_index.h"
#include "engine/world_draw_list.h"
#include "engine/world_timer_list.h"

namespace engine {

class World {
 public:
  World(const Catalogue& art, Canvas& canvas, Services& services, std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Set-up: types, rooms in room order, globals.
  TypeRegistry& types() { return types_; }
  const TypeRegistry& types() const { return types_; }
  void add_room(RoomDef room);
  const RoomDef* find_room(std::string_view name) const;
  const std::vector<RoomDef>& rooms() const { return rooms_; }
  Globals& globals() { return globals_; }
  const Globals& globals() const { return globals_; }

  // Parts of the platform the game reaches through the world.
  const Catalogue& art() const { return art_; }
  Random& random() { return random_; }
  // The particle systems' own stream, seeded from the run's seed. Effects
  // that only show draw from it too, so they never shift the game's draws.
  Random& particle_random() { return particle_random_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  View& view() { return view_; }
  const View& view() const { return view_; }
  Drawing& drawing() { return drawing_; }
  Particles& particles() { return particles_; }
  Services& services() { return services_; }
  // The game's own state, of whatever type the game keeps it in.
  std::any& game_state() { return game_state_; }
  // The folder that holds the save file.
  const std::filesystem::path& save_dir() const { return save_dir_; }
  void set_save_dir(std::filesystem::path dir) { save_dir_ = std::move(dir); }

  // Rooms. start() enters a room at once (before the first frame); the
  // requests take effect at the end of the frame they are made in.
  void start(std::string_view room);
  void goto_room(std::string_view room);
  void next_room();
  void restart_room();
  void end_game();
  bool ended() const { return ended_; }
  // With a transition in force (steps > 0), a room change fades the screen
  // out over half the steps while the world stands still, then in again.
  void set_transition(int steps) { transition_steps_ = steps; }
  int transition() const { return transition_steps_; }
  const RoomDef& room() const { return *room_; }
  // Rooms entered so far, a restart too: a backend tells a room's first frame by it.
  std::uint64_t rooms_entered() const { return rooms_entered_; }
  const std::string& room_name() const { return room_->name; }
  double fps() const { return room_->fps; }
  double room_width() const { return room_->width; }
  double room_height() const { return room_->height; }

  // One frame.
  void step();
  std::uint64_t frame_count() const { return frames_; }
  // The frames anyone sees: those numbered `first` on (as frame_count()
  // reads during them), every frame unless told; kNoFrame for none. A frame
  // nobody sees runs in full, its draw events too, but records no drawing
  // and leaves the particles' motion for later. The frame the game ends in
  // is seen from the end's request on, being the last.
  static constexpr std::uint64_t kNoFrame = UINT64_MAX;
  void show_frames_from(std::uint64_t first) { first_shown_ = first; }
  bool frame_shown() const;

  // Instances. create() runs the creation event at once and returns the
  // handle; the new instance is live from that moment.
  Handle create(TypeId type, double x, double y);
  Handle create(std::string_view type, double x, double y) { return create(types_.id(type), x, y); }
  Instance* get(Handle h) const;
  template <class T>
  T* get_as(Handle h) const { return dynamic_cast<T*>(get(h)); }
  void destroy(Instance& inst);
  void destroy(Handle h) {
    if (Instance* i = get(h)) destroy(*i);
  }
  void destroy_all(TypeId type);

  // Live, active instances of a type and its children, in creation order.
  // Blocks walk a snapshot taken when they start and skip instances that
  // die meanwhile.
  std::vector<Instance*> all(TypeId type) const;
  std::vector<Instance*> all(std::string_view type) const { return all(types_.id(type)); }
  template <class F>
  void each(TypeId type, F&& f) {
    for (Instance* i : all(type))
      if (i->live() && i->active()) f(*i);
  }
  template <class F>
  void each(std::string_view type, F&& f) { each(types_.id(type), f); }
  Instance* first(TypeId type) const;
  Instance* first(std::string_view type) const { return first(types_.id(type)); }
  bool exists(TypeId type) const { return first(type) != nullptr; }
  bool exists(std::string_view type) const { return exists(types_.id(type)); }
  int count(TypeId type) const;
  // Every instance, live or deactivated, in creation order (for the dump).
  std::vector<Instance*> instances() const;

  void deactivate_all_except(const Instance& keep);
  void reactivate_all();

  // Collision queries against live, active instances of a type.
  // The first instance of `other` whose mask overlaps self's mask placed at (px, py).
  Instance* meeting(const Instance& self, double px, double py, TypeId other) {
    return contacts_.meeting(self, px, py, other);
  }
  Instance* meeting(const Instance& self, TypeId other) { return meeting(self, self.x(), self.y(), other); }
  // Every such instance, in creation order.
  std::vector<Instance*> all_meeting(const Instance& self, double px, double py, TypeId other) {
    std::vector<Instance*> out;
    contacts_.all_meeting(self, px, py, other, out);
    return out;
  }
  // The same into `out`, cleared first: a caller that asks every frame keeps its buffer.
  void all_meeting(const Instance& self, double px, double py, TypeId other, std::vector<Instance*>& out) {
    contacts_.all_meeting(self, px, py, other, out);
  }
  // The first instance whose bounding box holds the point.
  Instance* at_point(double px, double py, TypeId other) { return contacts_.at_point(px, py, other); }
  // The first instance (creation order) whose precise mask the segment touches.
  Instance* on_segment(double x1, double y1, double x2, double y2, TypeId other, const Instance* except = nullptr) {
    return contacts_.on_segment(x1, y1, x2, y2, other, except);
  }
  bool outside_room(const Instance& inst) const;

 private:
  friend class Instance;
  struct Slot {
    std::unique_ptr<Instance> inst;
    std::uint32_t generation = 1;
  };

  void enter_room(const RoomDef& room);
  bool exists_any(TypeId type) const;  // deactivated ones included
  void leave_room();
  void finish_frame();
  void reclaim();
  void run_input();
  void run_motion();
  void run_collisions();
  void follow_view();
  void draw_all();
  void draw_transition();  // the fade of a room change, over everything
  void update_particles();
  bool particle_owner_active(SystemId system) const;

  bool blocked_by_solid(Instance& inst);

  const Catalogue& art_;
  Services& services_;
  TypeRegistry types_;
  Random random_;
  Random particle_random_;
  Input input_;
  View view_;
  Drawing drawing_;
  Particles particles_;
  Globals globals_;
  std::any game_state_;
  std::filesystem::path save_dir_;
  std::vector<RoomDef> rooms_;
  const RoomDef* room_ = nullptr;
  std::uint64_t rooms_entered_ = 0;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<Instance*> order_;                // creation order, reclaimed between frames
  // Beside order_, each one's type's events: a pass for an event reads this
  // packed list and touches only the instances that have it.
  std::vector<std::uint32_t> order_events_;
  std::vector<std::vector<Instance*>> by_type_;  // per type, creation order
  ContactIndex contacts_{types_, by_type_};
  TimerList timers_;
  DrawList draw_list_;
  std::vector<Instance*> hits_scratch_;
  std::vector<Instance*> walls_scratch_;
  std::uint64_t next_serial_ = 1;
  std::uint64_t frames_ = 0;
  std::uint64_t first_shown_ = 0;
  std::vector<Instance*> dead_;  // killed since the last reclaim, in the order they died

  enum class Change { none, go, restart, end };
  Change change_ = Change::none;
  const RoomDef* change_to_ = nullptr;
  bool ended_ = false;
  int transition_steps_ = 0;
  int fade_out_left_ = 0;
  int fade_in_left_ = 0;
  int fade_half_ = 0;
  double cover_ = 0;
  const RoomDef* pending_ = nullptr;
  std::unordered_map<SystemId, Handle> particle_owners_;

 public:
  // Ties a particle system to an instance: it stands still and is not drawn
  // while its owner is deactivated.
  void set_particle_owner(SystemId system, const Instance& owner) { particle_owners_[system] = owner.handle(); }
};

}  // namespace engine
