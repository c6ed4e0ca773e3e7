// The desktop window's choice of renderer, under whatever video driver the
// tests run with (SDL_VIDEODRIVER=dummy on CI).
#include "engine/sdl/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class WindowRendererTest : public ::testing::TestWithParam<const char*> {
 protected:
  ~WindowRendererTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

// Asked for by name, the software renderer is made without first trying an
// accelerated one, and it draws into the window.
TEST_P(WindowRendererTest, SoftwareAskedForIsWhatTheWindowGets) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
  engine::sdl::Window window({});
  SDL_RendererInfo info;
  ASSERT_EQ(SDL_GetRendererInfo(window.sdl_renderer(), &info), 0) << SDL_GetError();
  EXPECT_TRUE(info.flags & SDL_RENDERER_SOFTWARE) << info.name;
  int w = 0, h = 0;
  EXPECT_EQ(SDL_GetRendererOutputSize(window.sdl_renderer(), &w, &h), 0) << SDL_GetError();
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 480);
}

INSTANTIATE_TEST_SUITE_P(Hints, WindowRendererTest, ::testing::Values("software", "SOFTWARE"),
                         [](const auto& c) { return std::string(c.param); });

// However large the scale, the window stays on the display's free area at
// the screen's shape.
TEST(WindowSize, LargestScaleStaysOnTheDisplay) {
  engine::sdl::Window window({"lastline", 4, false});
  SDL_Rect usable{0, 0, 0, 0};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  auto [w, h] = window.size();
  EXPECT_LE(w, usable.w);
  EXPECT_LE(h, usable.h);
  EXPECT_EQ(w * 480, h * 800) << w << " x " << h;
  EXPECT_GE(w, std::min(usable.w, usable.h * 5 / 3) - 5) << "no more than a fifth's rounding below the most there is";
}

}  // namespace
