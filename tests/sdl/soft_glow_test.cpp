// Glow discs added by our own code into the software renderer's screen
// against SDL's scaled, tinted additive copy of the disc texture: every
// pixel of the screen within 1 per channel, for discs of many sizes,
// colours, opacities and positions (fractional, across each edge, off the
// screen), under a viewport and a clip rectangle too.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <random>

#include "engine/sdl/renderer.h"
#include "engine/sdl/soft_screen.h"
#include "font_pictures.h"
#include "same_pixels.h"
#include "screen_states.h"
#include "sdl_owners.h"

namespace {

using engine::testing::SurfaceDeleter;
using engine::testing::RendererDeleter;
using engine::testing::ScreenState;
using engine::testing::same_pixels;

using namespace engine;
using engine::sdl::Renderer;

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

constexpr int kWidth = 800;
constexpr int kHeight = 480;

// The same software screen drawn twice: by a renderer that knows its
// surface and adds discs itself, and by one that leaves them to SDL.
class SoftGlowTest : public ::testing::Test {
 protected:
  SoftGlowTest() {
    for (Side* side : {&own_, &sdl_}) {
      side->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
      side->target.reset(SDL_CreateSoftwareRenderer(side->surface.get()));
    }
    own_.renderer = std::make_unique<Renderer>(own_.target.get(), art_, pictures_, own_.surface.get());
    sdl_.renderer = std::make_unique<Renderer>(sdl_.target.get(), art_, pictures_);
  }

  void set_viewport(const SDL_Rect* viewport, const SDL_Rect* clip) {
    for (Side* side : {&own_, &sdl_}) {
      SDL_RenderSetViewport(side->target.get(), viewport);
      SDL_RenderSetClipRect(side->target.get(), clip);
    }
  }

  ::testing::AssertionResult draws_alike(const std::vector<DrawCommand>& commands) {
    for (Side* side : {&own_, &sdl_}) {
      side->renderer->draw(commands, {});
      SDL_RenderFlush(side->target.get());
    }
    return same_pixels(own_.surface.get(), sdl_.surface.get());
  }

  struct Side {
    SurfacePtr surface;
    SdlRendererPtr target;
    std::unique_ptr<Renderer> renderer;
  };

  Catalogue art_;
  engine::testing::FontPictures pictures_;
  Side own_, sdl_;
};

// A backdrop with some light already there, so that sums reach 255.
std::vector<DrawCommand> backdrop() {
  return {ClearTarget{make_colour(30, 90, 160), 1}, DrawRectangle{0, 0, 399, 239, make_colour(250, 20, 245), 1},
          DrawRectangle{400, 240, 799, 479, make_colour(5, 240, 60), 1}};
}

DrawGradientCircle glow(double x, double y, double radius, Colour colour, double alpha) {
  return {x, y, radius, colour, kBlack, alpha, Blend::additive};
}

// Hand-picked discs: sizes around and at the texture's own (radius 64),
// fractional centres, and discs across each edge and corner or off it.
std::vector<DrawGradientCircle> chosen_discs() {
  Colour orange = make_colour(255, 128, 0), blue = make_colour(0, 128, 255), grey = make_colour(96, 96, 96);
  return {glow(400, 240, 40, orange, 1),
          glow(123.37, 201.81, 24, blue, 0.8),
          glow(600.5, 100.5, 54, grey, 0.8),
          glow(300.25, 300.75, 64, kWhite, 1),
          glow(222.9, 111.1, 63.7, orange, 0.5),
          glow(500, 350, 100, blue, 0.35),
          glow(50, 50, 3.3, kWhite, 1),
          glow(10.4, 240, 30, orange, 0.8),
          glow(-20.6, 100, 37.5, blue, 1),
          glow(790.2, 240.7, 41, grey, 1),
          glow(400, -12.3, 28, kWhite, 0.6),
          glow(400, 470.8, 45.5, orange, 0.9),
          glow(-5, -5, 40, kWhite, 1),
          glow(805.5, 485.5, 12, blue, 1),
          glow(-60, 200, 40, kWhite, 1),
          glow(400, 560, 40, kWhite, 1),
          glow(700, 300, 200, make_colour(10, 200, 30), 0.02)};
}

// Many more at random places, sizes, colours and opacities.
std::vector<DrawGradientCircle> random_discs(int count) {
  std::mt19937 random(1234);
  auto real = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  auto byte = [&] { return static_cast<int>(random() % 256); };
  std::vector<DrawGradientCircle> discs;
  for (int i = 0; i < count; ++i)
    discs.push_back(glow(real(-80, 880), real(-80, 560), real(1, 90), make_colour(byte(), byte(), byte()), real(0, 1)));
  return discs;
}

class SoftGlowStateTest : public SoftGlowTest, public ::testing::WithParamInterface<ScreenState> {
 protected:
  void SetUp() override {
    const ScreenState& s = GetParam();
    set_viewport(s.viewport ? &*s.viewport : nullptr, s.clip ? &*s.clip : nullptr);
  }
};

TEST_P(SoftGlowStateTest, EachDiscAddsWhatSdlAdds) {
  std::vector<DrawGradientCircle> discs = chosen_discs();
  for (const DrawGradientCircle& d : random_discs(60)) discs.push_back(d);
  for (const DrawGradientCircle& d : discs) {
    std::vector<DrawCommand> commands = backdrop();
    commands.push_back(d);
    EXPECT_TRUE(draws_alike(commands)) << "disc at (" << d.x << ", " << d.y << ") radius " << d.radius << " alpha "
                                       << d.alpha;
  }
}

TEST_P(SoftGlowStateTest, OverlappingDiscsSumAsSdlSums) {
  std::vector<DrawCommand> commands = backdrop();
  for (const DrawGradientCircle& d : random_discs(150)) commands.push_back(d);
  EXPECT_TRUE(draws_alike(commands));
}

// A flame stream: many discs of one size and colour, kept and added whole
// or cut at each edge; a second colour and size between them.
TEST_P(SoftGlowStateTest, RepeatedDiscsAddWhatSdlAdds) {
  std::mt19937 random(99);
  auto real = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  std::vector<DrawCommand> commands = backdrop();
  for (int i = 0; i < 120; ++i) {
    bool other = i % 7 == 0;
    commands.push_back(glow(real(-40, 840), real(-40, 520), other ? 44 : 24,
                            other ? make_colour(0, 128, 255) : make_colour(255, 128, 0), other ? 0.6 : 1));
  }
  EXPECT_TRUE(draws_alike(commands));
}

INSTANTIATE_TEST_SUITE_P(States, SoftGlowStateTest, engine::testing::screen_states(), engine::testing::screen_state_name);

// Normal blending, a coloured rim and a surface's own target stay with SDL,
// and so does a screen it was not told about: these still draw as before.
TEST_F(SoftGlowTest, OtherDiscsAndTargetsStayWithSdl) {
  std::map<SurfaceId, SurfaceSize> surfaces{{1, {64, 64}}};
  std::vector<DrawCommand> commands = backdrop();
  commands.push_back(DrawGradientCircle{200, 200, 40, make_colour(255, 128, 0), kBlack, 0.7, Blend::normal});
  commands.push_back(DrawGradientCircle{400, 200, 40, kWhite, make_colour(255, 0, 0), 1, Blend::additive});
  commands.push_back(SetTarget{1});
  commands.push_back(glow(30, 30, 20, kWhite, 1));
  commands.push_back(SetTarget{kScreen});
  DrawTexturedStrip strip;
  strip.texture = 1;
  strip.vertices = {{600, 100, 0, 0}, {600, 164, 0, 1}, {664, 100, 1, 0}, {664, 164, 1, 1}};
  commands.push_back(strip);
  for (Side* side : {&own_, &sdl_}) {
    side->renderer->draw(commands, surfaces);
    SDL_RenderFlush(side->target.get());
  }
  EXPECT_TRUE(same_pixels(own_.surface.get(), sdl_.surface.get(), 0));
}

// ---- which screens are ours to write ------------------------------------------------

bool same_rect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST_F(SoftGlowTest, ScreenIsTheToldSurfaceWithTheViewportCutByTheClip) {
  SDL_Rect viewport{60, 10, 640, 460}, clip{-20, 40, 500, 300};
  set_viewport(&viewport, &clip);
  std::optional<sdl::SoftScreen> screen = sdl::soft_screen(own_.target.get(), own_.surface.get());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->surface, own_.surface.get());
  EXPECT_TRUE(same_rect(screen->viewport, viewport));
  EXPECT_TRUE(same_rect(screen->clip, SDL_Rect{60, 50, 480, 300}));
}

TEST_F(SoftGlowTest, NoScreenWhenUntoldScaledOrDrawingIntoATexture) {
  SDL_Renderer* target = own_.target.get();
  SDL_Surface* surface = own_.surface.get();
  EXPECT_FALSE(sdl::soft_screen(target, nullptr)) << "a surface SDL does not tell";
  SDL_RenderSetScale(target, 2, 2);
  EXPECT_FALSE(sdl::soft_screen(target, surface)) << "scaled";
  SDL_RenderSetScale(target, 1, 1);
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture(
      SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 16, 16), SDL_DestroyTexture);
  SDL_SetRenderTarget(target, texture.get());
  EXPECT_FALSE(sdl::soft_screen(target, surface)) << "a texture target";
  SDL_SetRenderTarget(target, nullptr);
  EXPECT_TRUE(sdl::soft_screen(target, surface));
}

// A window's software renderer draws into the window's surface: discs
// added there match SDL's own as well.
TEST_F(SoftGlowTest, WindowWithASoftwareRendererGetsTheSameDiscs) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("glow", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
  SDL_Renderer* target = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (target) {
    std::optional<sdl::SoftScreen> screen = sdl::soft_screen(target, nullptr);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->surface, SDL_GetWindowSurface(window));
    std::vector<DrawCommand> commands = backdrop();
    for (const DrawGradientCircle& d : chosen_discs()) commands.push_back(d);
    {
      Renderer renderer(target, art_, pictures_);
      renderer.draw(commands, {});
      SDL_RenderFlush(target);
    }
    sdl_.renderer->draw(commands, {});
    SDL_RenderFlush(sdl_.target.get());
    EXPECT_TRUE(same_pixels(SDL_GetWindowSurface(window), sdl_.surface.get()));
    SDL_DestroyRenderer(target);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!target) GTEST_SKIP() << "no software window: " << SDL_GetError();
}

}  // namespace
