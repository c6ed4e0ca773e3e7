#pragma once
// Contact queries against live, active instances of a type and its family.
// A type's spatial grid is kept from the first look for that type on, and
// moved on only for the instances marked since; what an instance touches where
// it stands is kept on it while nothing it depends on changes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/grid.h"
#include "engine/handle.h"

namespace engine {

class Instance;
class TypeRegistry;

class ContactIndex {
 public:
  // Which of an instance's kept contacts a query uses.
  enum Where : std::size_t { at_move_end = 0, where_it_stands = 1 };

  // Kept on each instance beside its flags, read and written by the index alone.
  class Mark {
    friend class ContactIndex;
    bool marked_ = false;  // its place, form or life changed since the grids were last brought up to date
  };
  // Kept on each instance beside its form, read and written by the index alone.
  class Found {
    friend class ContactIndex;
    friend class Instance;
    // What a contact query against a family found, kept while this shape
    // stands where it stood and that family has not changed.
    struct Contacts {
      double x = 0, y = 0;
      std::uint32_t form = 0;
      TypeId other = kNoType;
      std::uint64_t epoch = 0;  // the family's when found; 0: nothing kept
      std::uint32_t count = 0;
      std::array<Instance*, 2> hits{};
    };
    std::array<Contacts, 2> kept_;  // by Where
  };

  // The instances of each type, in creation order, as the world keeps them.
  ContactIndex(const TypeRegistry& types, const std::vector<std::vector<Instance*>>& by_type)
      : types_(types), by_type_(by_type) {}

  // Room for every type there is.
  void fit(std::size_t types);
  // The instance came, moved, changed form or died.
  void mark(Instance& inst);
  // Every instance's activity changed.
  void activity_changed();
  void refresh();
  // Lets go of a dead one before it is freed.
  void forget(const Instance& inst);

  // The first instance of `other` whose mask overlaps self's mask placed at (px, py).
  Instance* meeting(const Instance& self, double px, double py, TypeId other);
  // Every such instance, in creation order, into `out`, cleared first.
  void all_meeting(const Instance& self, double px, double py, TypeId other, std::vector<Instance*>& out);
  // The first instance whose bounding box holds the point.
  Instance* at_point(double px, double py, TypeId other);
  // The first instance (creation order) whose precise mask the segment touches.
  Instance* on_segment(double x1, double y1, double x2, double y2, TypeId other, const Instance* except);
  // all_meeting at self's own place, given from self's kept contacts when they hold.
  void touching(Instance& self, Where where, TypeId other, std::vector<Instance*>& out);

 private:
  template <class F>
  void candidates(TypeId type, const Box& area, F&& f);
  void keep(TypeId type);
  std::uint64_t family_epoch(TypeId type);
  void place(SpatialGrid& grid, Instance& inst);

  const TypeRegistry& types_;
  const std::vector<std::vector<Instance*>>& by_type_;
  std::vector<SpatialGrid> grids_;  // per type
  std::vector<char> kept_;          // per type: looked for, so its grid is kept
  // Per type, moved on whenever a kept grid's member changes, comes, goes or
  // changes activity: kept contacts hold while their family's sum stays.
  std::vector<std::uint64_t> epoch_;
  std::vector<Instance*> at_key_;  // the instance each key of the grids stands for
  std::vector<Instance*> marked_;
  std::vector<std::uint32_t> keys_scratch_;
};

}  // namespace engine
