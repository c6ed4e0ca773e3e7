// The finished frame copied into letterboxes of many sizes: whole pixels
// repeated at whole scales, smoothed between them at any other, one colour
// kept exactly, the bars black.
#include "engine/sdl/frame_copy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/scale_filter.h"
#include "sdl_owners.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, engine::testing::SurfaceDeleter>;

// The three colour bytes all differ, so a copy that swapped two channels would fail the exact
// comparisons below.
constexpr Uint32 kRed = 0xFFC02010u;

// Red, with one-pixel black and white stripes in columns 0-15.
Uint32 frame_pixel(int x, int) { return x < 16 ? (x % 2 ? 0xFFFFFFFFu : 0xFF000000u) : kRed; }

// The pitch counts bytes, so a quarter of it is the step from row to row in 32-bit pixels. The
// mask drops the top byte, which holds no colour.
Uint32 at(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
}

struct CopyCase {
  std::string name;
  int window_w, window_h;
  SDL_Rect area;
};

class FrameCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(FrameCopyTest, WholeScalesRepeatPixelsOthersSmoothAndBarsAreBlack) {
  const CopyCase& c = GetParam();
  SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x) static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] = frame_pixel(x, y);
  SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, c.window_w, c.window_h, 32, SDL_PIXELFORMAT_RGB888));
  // Neither black nor a frame colour, so a bar pixel the copy failed to paint shows up.
  SDL_FillRect(window.get(), nullptr, 0x123456);
  // The width alone gives the scale, since every area below keeps the 800 to 480 shape: 1280 x 768
  // is 1.6 both ways.
  double scale = static_cast<double>(c.area.w) / 800;
  SDL_ScaleMode mode = engine::sdl::scale_filter(scale);
  engine::sdl::copy_frame(frame.get(), window.get(), c.area, mode);

  bool whole = mode == SDL_ScaleModeNearest;
  int greys = 0;
  for (int y = 0; y < c.window_h; ++y)
    for (int x = 0; x < c.window_w; ++x) {
      SDL_Point p{x, y};
      Uint32 got = at(window.get(), x, y);
      if (!SDL_PointInRect(&p, &c.area)) {
        ASSERT_EQ(got, 0u) << "bar pixel " << x << ", " << y;
        continue;
      }
      // Back from window to frame: at 1.6 with 16 rows of bar above, window row 32 is (32 - 16) /
      // 1.6 = 10.
      int fx = static_cast<int>((x - c.area.x) / scale), fy = static_cast<int>((y - c.area.y) / scale);
      if (whole) {
        ASSERT_EQ(got, frame_pixel(fx, fy) & 0xFFFFFF) << "pixel " << x << ", " << y;
      } else if (fx > 17) {
        // Smoothing mixes neighbouring columns, so columns 14 to 17, around the last stripe and
        // the first red, go unchecked. Beyond them all neighbours are red and must stay exactly
        // so.
        ASSERT_EQ(got, kRed & 0xFFFFFF) << "pixel " << x << ", " << y;
      } else if (fx < 14) {
        greys += got != 0 && got != 0xFFFFFF;
      }
    }
  if (!whole) {
    EXPECT_GT(greys, 0) << "stripes smoothed";
  }
}

// The bars share the spare room equally: at 1000 x 700 the frame is 600 high, leaving 50 rows
// above and 50 below.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FrameCopyTest,
    ::testing::Values(CopyCase{"OneToOne", 800, 480, {0, 0, 800, 480}},
                      CopyCase{"OneWithBarsAtTheSides", 1000, 480, {100, 0, 800, 480}},
                      CopyCase{"Double", 1600, 960, {0, 0, 1600, 960}},
                      CopyCase{"TripleWithBarsAbove", 2400, 1500, {0, 30, 2400, 1440}},
                      CopyCase{"Fullscreen1280x800", 1280, 800, {0, 16, 1280, 768}},
                      CopyCase{"Half", 400, 240, {0, 0, 400, 240}},
                      CopyCase{"OneAndAQuarter", 1000, 700, {0, 50, 1000, 600}}),
    [](const auto& c) { return c.param.name; });

}  // namespace
