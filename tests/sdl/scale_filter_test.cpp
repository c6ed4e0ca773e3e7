// The filter a copy gets from the renderer's scale, and what it does to a
// picture of one-pixel stripes in SDL's software renderer.
#include "engine/sdl/scale_filter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdl_owners.h"

namespace {

using engine::sdl::filter_for_copy;
using engine::sdl::scale_filter;

struct FilterCase {
  std::string name;
  double scale;
  SDL_ScaleMode want;
};

class ScaleFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ScaleFilterTest, NearestOnlyWhereTheScreenGrowsByAWholeFactor) {
  EXPECT_EQ(scale_filter(GetParam().scale), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleFilterTest,
                         ::testing::Values(FilterCase{"Quarter", 0.25, SDL_ScaleModeLinear},
                                           FilterCase{"Half", 0.5, SDL_ScaleModeLinear},
                                           FilterCase{"JustBelowOne", 0.99, SDL_ScaleModeLinear},
                                           FilterCase{"One", 1, SDL_ScaleModeNearest},
                                           FilterCase{"OneAsAFloatKeepsIt", 1.00000012, SDL_ScaleModeNearest},
                                           FilterCase{"OneAndAQuarter", 1.25, SDL_ScaleModeLinear},
                                           FilterCase{"OneAndAHalf", 1.5, SDL_ScaleModeLinear},
                                           FilterCase{"Two", 2, SDL_ScaleModeNearest},
                                           FilterCase{"ThreeAsAFloatKeepsIt", 2.9999998, SDL_ScaleModeNearest},
                                           FilterCase{"Four", 4, SDL_ScaleModeNearest}),
                         [](const auto& c) { return c.param.name; });

using engine::testing::RendererDeleter;
using engine::testing::SurfaceDeleter;

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

constexpr Uint32 kWhite = 0xFFFFFFFF;
constexpr Uint32 kBlack = 0xFF000000;

// 16 x 4 of white and black columns, copied to the top-left of an 800 x 480 screen.
class StripesTest : public ::testing::Test {
 protected:
  StripesTest() {
    screen_.reset(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(screen_.get()));
    stripes_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 4));
    std::vector<Uint32> pixels(16 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 2 == 0 ? kWhite : kBlack;
    SDL_UpdateTexture(stripes_.get(), nullptr, pixels.data(), 16 * 4);
  }

  void copy_at(float scale) {
    SDL_RenderSetScale(renderer_.get(), scale, scale);
    filter_for_copy(renderer_.get(), stripes_.get());
    SDL_Rect where{0, 0, 16, 4};
    SDL_RenderCopy(renderer_.get(), stripes_.get(), nullptr, &where);
    SDL_RenderFlush(renderer_.get());
  }

  SDL_ScaleMode mode() const {
    SDL_ScaleMode mode = SDL_ScaleModeBest;
    SDL_GetTextureScaleMode(stripes_.get(), &mode);
    return mode;
  }

  int red(int x, int y) const {
    Uint32 value = static_cast<const Uint32*>(screen_->pixels)[y * screen_->pitch / 4 + x];
    return static_cast<int>((value >> 16) & 0xFF);
  }

  std::unique_ptr<SDL_Surface, SurfaceDeleter> screen_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> stripes_;
};

// Halved, each pixel stands for a white and a black column: smoothing shows
// grey where nearest pixels would keep one of them whole.
TEST_F(StripesTest, HalvedStripesTurnGrey) {
  copy_at(0.5f);
  EXPECT_EQ(mode(), SDL_ScaleModeLinear);
  for (int x = 1; x < 7; ++x) EXPECT_NEAR(red(x, 1), 128, 24) << "pixel " << x;
}

// Doubled, every column becomes two whole pixels of its own colour.
TEST_F(StripesTest, DoubledStripesKeepWholePixels) {
  copy_at(2);
  EXPECT_EQ(mode(), SDL_ScaleModeNearest);
  for (int x = 0; x < 32; ++x) EXPECT_EQ(red(x, 3), x / 2 % 2 == 0 ? 255 : 0) << "pixel " << x;
}

// A copy into a surface is at the surface's own scale, whatever the window's.
TEST_F(StripesTest, CopyIntoASurfaceIsSharpInAShrunkWindow) {
  std::unique_ptr<SDL_Texture, TextureDeleter> surface(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 32, 32));
  SDL_RenderSetScale(renderer_.get(), 0.5f, 0.5f);
  SDL_SetRenderTarget(renderer_.get(), surface.get());
  filter_for_copy(renderer_.get(), stripes_.get());
  EXPECT_EQ(mode(), SDL_ScaleModeNearest);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  filter_for_copy(renderer_.get(), stripes_.get());
  EXPECT_EQ(mode(), SDL_ScaleModeLinear);
}

}  // namespace
