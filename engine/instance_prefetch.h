#pragma once
// Instances lie scattered over the heap, so a pass over thousands of them
// waits on memory for each: a pass prefetches the cache lines it reads of the
// one some places ahead, and the wait overlaps the work on this one.
#include <cstddef>

namespace engine {

// How far ahead a pass over instances prefetches.
inline constexpr std::size_t kPrefetchAhead = 8;
inline constexpr std::size_t kCacheLine = 64;

// Every cache line from `from` to `to`, both included.
inline void prefetch_span(const void* from, const void* to) {
  const char* end = static_cast<const char*>(to);
  for (const char* p = static_cast<const char*>(from); p < end; p += kCacheLine) __builtin_prefetch(p);
  __builtin_prefetch(end);
}

}  // namespace engine
