#pragma once
// v / 255 rounded down, as SDL's blends divide, for what a channel times a
// weight can be (at most 255 x 255).
#include <SDL.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::sdl {

inline Uint32 by255(Uint32 v) { return (v + 1 + (v >> 8)) >> 8; }

#ifdef __SSE2__
// The same in eight 16-bit lanes (exact there for every v): a multiply by
// 2^23 / 255 rounded up, high half.
inline __m128i by255(__m128i v) {
  return _mm_srli_epi16(_mm_mulhi_epu16(v, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}
#endif

}  // namespace engine::sdl
