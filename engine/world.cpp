/*
 * Owns the instances and hands out handles to them. create() puts an instance in a slot and enters
 * it in the creation-order, per-type and draw lists; destroy() only marks it dead and queues it,
 * so raw pointers stay usable until reclaim() takes it out of those lists and frees it. Queries
 * filter out the dead in between. Serial numbers, which only grow, define creation order
 * throughout.
 */
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/real.h"
#include "engine/sweep.h"

namespace engine {

namespace {
// Any fixed change of the seed gives an unrelated stream: reseeding mixes it.
constexpr std::uint64_t kParticleStream = 0x70A271C1E5ull;
}  // namespace

World::World(const Catalogue& art, Canvas& canvas, Services& services, std::uint64_t seed)
    : art_(art),
      services_(services),
      types_(art),
      random_(seed),
      particle_random_(seed ^ kParticleStream),
      drawing_(canvas, art),
      particles_(particle_random_) {}

World::~World() = default;

void World::add_room(RoomDef room) {
  // Names must be unique, as find_room() returns the first match. Its pointer leads into rooms_,
  // so adding another room can invalidate it.
  if (find_room(room.name)) throw std::invalid_argument("room defined twice: " + room.name);
  rooms_.push_back(std::move(room));
}

const RoomDef* World::find_room(std::string_view name) const {
  for (const auto& r : rooms_)
    if (r.name == name) return &r;
  return nullptr;
}

// ---- instances -------------------------------------------------------------

Handle World::create(TypeId type, double x, double y) {
  // The instance keeps a pointer to this entry of the registry's vector, so types have to be added
  // before instances are created: a later add can move the entry.
  const TypeInfo& info = types_.info(type);
  std::unique_ptr<Instance> made = info.def.make ? info.def.make() : std::make_unique<Instance>();
  std::uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Instance* inst = made.get();
  inst->world_ = this;
  inst->info_ = &info;
  inst->type_ = type;
  // A reused slot carries a raised generation: once slot 3 is reclaimed at generation 1, its next
  // instance gets {3, 2} and the old handle {3, 1} finds nothing.
  inst->handle_ = Handle{slot, slots_[slot].generation};
  inst->serial_ = next_serial_++;
  inst->x_ = inst->xstart_ = x;
  inst->y_ = inst->ystart_ = y;
  inst->sprite_ = info.sprite;
  inst->mask_ = info.mask;
  inst->depth = info.def.depth;
  inst->visible = info.def.visible;
  inst->solid = info.def.solid;
  inst->persistent = info.def.persistent;
  slots_[slot].inst = std::move(made);
  order_.push_back(inst);
  order_events_.push_back(info.events);
  draw_list_.add(*inst);
  // Types can be registered after the world is built, so the per-type lists grow here, on demand.
  if (by_type_.size() < static_cast<std::size_t>(types_.count())) {
    by_type_.resize(static_cast<std::size_t>(types_.count()));
    contacts_.fit(by_type_.size());
  }
  by_type_[static_cast<std::size_t>(type)].push_back(inst);
  contacts_.mark(*inst);
  // Runs last, when the instance is fully listed, because the event may create or destroy others.
  // If it destroys this one, the handle returned below already yields null from get().
  inst->on_create();
  return inst->handle_;
}

Instance* World::get(Handle h) const {
  if (!h.valid() || h.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.slot];
  if (s.generation != h.generation || !s.inst || !s.inst->live_) return nullptr;
  return s.inst.get();
}

void World::destroy(Instance& inst) {
  if (!inst.live_) return;
  // Cleared before on_destroy(), so a destroy() of the same instance from inside the event returns
  // at once and it is queued only once.
  inst.live_ = false;
  dead_.push_back(&inst);
  contacts_.mark(inst);
  inst.on_destroy();
}

void World::destroy_all(TypeId type) {
  // Walks a snapshot: instances that the destroy events create are spared, and those already
  // killed by an earlier event are passed over by destroy().
  for (Instance* i : all(type)) destroy(*i);
}

std::vector<Instance*> World::all(TypeId type) const {
  std::vector<Instance*> out;
  if (type == kNoType || static_cast<std::size_t>(type) >= by_type_.size()) return out;
  int lists = 0;
  for (TypeId t : types_.info(type).family) {
    // A family can include types that have had no list yet, because none of the instances so far
    // called for one.
    if (static_cast<std::size_t>(t) >= by_type_.size()) continue;
    const auto& list = by_type_[static_cast<std::size_t>(t)];
    bool any = false;
    for (Instance* i : list) {
      if (i->live_ && i->active_) {
        out.push_back(i);
        any = true;
      }
    }
    lists += any ? 1 : 0;
  }
  // Each per-type list is already in creation order, so sorting is needed only when two or more of
  // them contributed.
  if (lists > 1) std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
  return out;
}

Instance* World::first(TypeId type) const {
  Instance* best = nullptr;
  if (type == kNoType) return nullptr;
  for (TypeId t : types_.info(type).family) {
    if (static_cast<std::size_t>(t) >= by_type_.size()) continue;
    for (Instance* i : by_type_[static_cast<std::size_t>(t)]) {
      if (i->live_ && i->active_) {
        if (!best || i->serial_ < best->serial_) best = i;
        // Later members of this list have higher serials, so the first live, active one is the
        // only candidate from this type.
        break;
      }
    }
  }
  return best;
}

int World::count(TypeId type) const { return static_cast<int>(all(type).size()); }

std::vector<Instance*> World::instances() const {
  std::vector<Instance*> out;
  for (Instance* i : order_)
    if (i->live_) out.push_back(i);
  return out;
}

// Deactivated instances stay live: get() and instances() still return them, while all() and
// first() pass over them.
void World::deactivate_all_except(const Instance& keep) {
  for (Instance* i : order_)
    if (i->live_ && i != &keep) i->active_ = false;
  contacts_.activity_changed();
}

void World::reactivate_all() {
  for (Instance* i : order_)
    if (i->live_) i->active_ = true;
  contacts_.activity_changed();
}

// Thousands live and a few hundred die each frame: the lists are swept
// against the dead, in creation order, rather than asking every member.
void World::reclaim() {
  contacts_.refresh();
  if (dead_.empty()) return;
  std::vector<Instance*> dead;
  dead.swap(dead_);
  auto by_serial = [](const Instance* a, const Instance* b) { return a->serial_ < b->serial_; };
  // Deaths are queued in the order they happen, but sweep() needs creation order. With 1, 2, 3, 4
  // listed and deaths queued as 4, 2, it would wait for 4, miss 2 and throw.
  std::sort(dead.begin(), dead.end(), by_serial);
  sweep(order_, dead, [this](std::size_t to, std::size_t from) { order_events_[to] = order_events_[from]; });
  order_events_.resize(order_.size());
  std::vector<Instance*> gone;
  auto of_type = [&](auto&& pick) {
    gone.clear();
    for (Instance* i : dead)
      if (pick(*i)) gone.push_back(i);
  };
  std::vector<TypeId> types;
  for (Instance* i : dead) types.push_back(i->type_);
  std::sort(types.begin(), types.end());
  types.erase(std::unique(types.begin(), types.end()), types.end());
  for (TypeId t : types) {
    // Filtering the sorted dead keeps them in creation order, as the sweep of this type's list
    // requires.
    of_type([t](const Instance& i) { return i.type_ == t; });
    sweep(by_type_[static_cast<std::size_t>(t)], gone);
  }
  timers_.drop(dead);
  draw_list_.drop(dead);
  // Frees memory only now, after the lists of raw pointers have let go of the dead; the contact
  // index forgets each one just before its reset.
  for (Instance* i : dead) {
    Handle h = i->handle_;
    contacts_.forget(*i);
    Slot& s = slots_[h.slot];
    s.inst.reset();
    // Generations start at 1, and a counter that wraps round steps over 0.
    if (++s.generation == 0) s.generation = 1;
    free_slots_.push_back(h.slot);
  }
}

}  // namespace engine
