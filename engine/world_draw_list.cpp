/*
 * Turns the last settled order into this frame's in one walk over the list: entries whose depth
 * changed are set aside, joined by the newcomers, sorted, and merged back in. The walk reads
 * through every kept Instance pointer, so drop has to run after live_ is cleared and while the
 * dead can still be read.
 */
#include "engine/world_draw_list.h"

#include <algorithm>
#include <iterator>

#include "engine/instance.h"
#include "engine/instance_prefetch.h"

namespace engine {

const std::vector<DrawList::Entry>& DrawList::settle() {
  auto deeper = [](const Entry& a, const Entry& b) {
    return a.depth > b.depth || (a.depth == b.depth && a.serial < b.serial);
  };
  moved_.clear();
  std::size_t n = list_.size(), kept = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kPrefetchAhead < n) list_[k + kPrefetchAhead].inst->prefetch_depth();
    Entry e = list_[k];
    Instance* i = e.inst;
    if (!i->live_) {
      i->draw_.listed_ = false;
      continue;
    }
    e.shown = i->active_ && i->visible;
    if (i->depth != e.depth) {
      e.depth = i->depth;
      moved_.push_back(e);
      continue;
    }
    // Depths 9, 5, 3 with the 5 now 10 leave 9, 3 here and 10 in moved_; the merge gives 10, 9, 3.
    list_[kept++] = e;
  }
  list_.resize(kept);
  for (Instance* i : fresh_) {
    if (!i->live_) continue;
    i->draw_.listed_ = true;
    moved_.push_back({i->depth, i->serial_, i, i->active_ && i->visible});
  }
  fresh_.clear();
  if (!moved_.empty()) {
    std::sort(moved_.begin(), moved_.end(), deeper);
    merged_.clear();
    std::merge(list_.begin(), list_.end(), moved_.begin(), moved_.end(), std::back_inserter(merged_), deeper);
    list_.swap(merged_);
  }
  shown_.clear();
  for (const Entry& e : list_)
    if (e.shown) shown_.push_back(e);
  return shown_;
}

// Those that died after the list was settled are still in it.
void DrawList::drop(const std::vector<Instance*>& dead) {
  // settle clears the flag of the dead it removes, so the list is walked only if one died since.
  if (std::any_of(dead.begin(), dead.end(), [](const Instance* i) { return i->draw_.listed_; }))
    std::erase_if(list_, [](const Entry& e) { return !e.inst->live_; });
  std::erase_if(fresh_, [](const Instance* i) { return !i->live_; });
}

}  // namespace engine
