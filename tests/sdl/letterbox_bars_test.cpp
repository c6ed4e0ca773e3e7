// The window shown through a renderer is not cleared before the frame is
// copied in: the bars alone must blacken every pixel the frame leaves
// uncovered, whatever the last frame left there, and none it covers.
#include "engine/sdl/letterbox_bars.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sdl_owners.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, engine::testing::SurfaceDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, engine::testing::RendererDeleter>;

constexpr Uint32 kLastFrame = 0x123456;

struct BarsCase {
  std::string name;
  int window_w, window_h;
  SDL_Rect area;
};

class LetterboxBarsTest : public ::testing::TestWithParam<BarsCase> {};

TEST_P(LetterboxBarsTest, BlackenExactlyWhatTheFrameLeavesUncovered) {
  const BarsCase& c = GetParam();
  SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, c.window_w, c.window_h, 32, SDL_PIXELFORMAT_RGB888));
  SDL_FillRect(window.get(), nullptr, kLastFrame);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(window.get()));
  ASSERT_TRUE(renderer) << SDL_GetError();
  SDL_SetRenderDrawColor(renderer.get(), 200, 100, 50, 128);  // whatever the frame's drawing left set
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  engine::sdl::paint_letterbox_bars(renderer.get(), c.window_w, c.window_h, c.area);
  SDL_RenderFlush(renderer.get());

  for (int y = 0; y < c.window_h; ++y)
    for (int x = 0; x < c.window_w; ++x) {
      SDL_Point p{x, y};
      Uint32 got = static_cast<const Uint32*>(window->pixels)[y * window->pitch / 4 + x] & 0xFFFFFF;
      ASSERT_EQ(got, SDL_PointInRect(&p, &c.area) ? kLastFrame : 0u) << "pixel " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxBarsTest,
    ::testing::Values(BarsCase{"OneToOneHasNoBars", 800, 480, {0, 0, 800, 480}},
                      BarsCase{"AboveAndBelow", 1280, 800, {0, 16, 1280, 768}},
                      BarsCase{"LeftAndRight", 1000, 480, {100, 0, 800, 480}},
                      BarsCase{"OnlyBelow", 801, 482, {0, 0, 801, 481}},
                      BarsCase{"FrameBeyondTheRightEdge", 300, 200, {100, 20, 400, 160}},
                      BarsCase{"FrameOutsideTheWindow", 300, 200, {300, 0, 800, 480}},
                      BarsCase{"NoFrameAtAll", 300, 200, {0, 0, 0, 0}}),
    [](const auto& c) { return c.param.name; });

}  // namespace
