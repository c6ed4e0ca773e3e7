#pragma once
// Dropping a few known members from a long list that keeps creation order:
// both lists are in that order and every one of `gone` is in `list`, so the
// members that stay are moved, never asked anything.
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace engine {

// keep(to, from) hears of each member that stays as it moves from place
// `from` to place `to`, for lists kept beside this one.
template <class T, class Keep>
void sweep(std::vector<T*>& list, const std::vector<T*>& gone, Keep&& keep) {
  std::size_t d = 0, kept = 0;
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (d < gone.size() && list[k] == gone[d]) {
      ++d;
      continue;
    }
    keep(kept, k);
    list[kept++] = list[k];
  }
  if (d != gone.size()) throw std::logic_error("a member to drop was not where it was kept");
  list.resize(kept);
}

template <class T>
void sweep(std::vector<T*>& list, const std::vector<T*>& gone) {
  sweep(list, gone, [](std::size_t, std::size_t) {});
}

}  // namespace engine
