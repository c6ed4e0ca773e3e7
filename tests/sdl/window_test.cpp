// The desktop window's choice of renderer, under whatever video driver the
// tests run with (SDL_VIDEODRIVER=dummy on CI).
#include "engine/sdl/window.h"

#include <gtest/gtest.h>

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

}  // namespace
