#pragma once
// The instances to draw, by depth, deepest first, ties in creation order.
// The list stays sorted from frame to frame: the dead leave it, and only the
// new and those whose depth changed are sorted, then merged back in. The
// same pass notes who is shown, so the draw pass reads only the list.
#include <cstdint>
#include <vector>

namespace engine {

class Instance;

class DrawList {
 public:
  // Kept on each instance, read and written by the list alone.
  class Member {
    friend class DrawList;
    bool listed_ = false;  // in the settled list, the dead too until they are reclaimed
  };
  struct Entry {
    double depth;
    std::uint64_t serial;
    Instance* inst;
    bool shown;  // drawn this frame: live, active and visible when the list was settled
  };

  // A newcomer joins the list when it is next settled.
  void add(Instance& inst) { fresh_.push_back(&inst); }
  // Settles the list and gives those shown, in drawing order. Who is drawn
  // is settled before the first draw event, which may still remove or
  // deactivate one drawn after it.
  const std::vector<Entry>& settle();
  // Lets go of the dead before they are freed.
  void drop(const std::vector<Instance*>& dead);

 private:
  std::vector<Entry> list_;       // settled, by depth
  std::vector<Instance*> fresh_;  // made since the list was last settled, creation order
  std::vector<Entry> moved_;
  std::vector<Entry> merged_;
  std::vector<Entry> shown_;
};

}  // namespace engine
