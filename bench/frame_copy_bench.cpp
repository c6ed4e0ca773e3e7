// The finished 800 x 480 frame copied into the window on the software path:
// as it is in a 1x window, doubled at 2x, and smoothed into a 1280 x 800
// fullscreen (scale 1.6). The copy is what fullscreen costs beyond a 1x
// window, whose frame costs 1.3 to 1.5 ms in all: the goal is fullscreen at
// no more than 1.3 times that.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/sdl/frame_copy.h"
#include "engine/sdl/render_common.h"
#include "engine/sdl/scale_filter.h"

namespace {

using engine::sdl::SurfacePtr;

void copy(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
  auto* pixels = static_cast<Uint32*>(frame->pixels);
  for (int i = 0; i < 800 * 480; ++i) pixels[i] = static_cast<Uint32>(i) * 2654435761u;
  double scale = std::min(w / 800.0, h / 480.0);
  SDL_Rect area{static_cast<int>((w - 800 * scale) / 2), static_cast<int>((h - 480 * scale) / 2),
                static_cast<int>(800 * scale), static_cast<int>(480 * scale)};
  for (auto _ : state) engine::sdl::copy_frame(frame.get(), window.get(), area, engine::sdl::scale_filter(scale));
}

}  // namespace

BENCHMARK(copy)->Args({800, 480})->Args({1600, 960})->Args({1280, 800})->Unit(benchmark::kMicrosecond);
