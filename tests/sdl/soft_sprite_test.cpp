// Plain sprite copies and blended fills by our own code into the software
// renderer's screen against SDL's own: every byte of the screen the same,
// for pictures with clear, opaque and every partial alpha, facing either
// way, for rectangles of every alpha, at fractional places, across each
// edge, under a viewport and a clip; and the copies SDL keeps (scaled,
// turned, tinted, faded, added, flipped upside down) beside them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <random>

#include "engine/sdl/renderer.h"
#include "font_pictures.h"
#include "screen_states.h"
#include "sdl_owners.h"

namespace {

using namespace engine;
using engine::sdl::Renderer;
using engine::testing::ScreenState;

using SurfacePtr = std::unique_ptr<SDL_Surface, engine::testing::SurfaceDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, engine::testing::RendererDeleter>;

constexpr int kWidth = 800;
constexpr int kHeight = 480;

// "blob" is 37 x 23, its two frames a pattern of every alpha with clear
// margins of uneven width, so that the painted span differs row by row.
//
// "veil" is 300 x 200 of one colour: opaque, partly clear, or clear by frame.
class BlobPictures final : public Pictures {
 public:
  // "glass" is 41 x 9 of colours at alpha 254 throughout: runs of four
  // texels that are neither clear nor opaque, whatever their place in a row.
  SpriteId glass = kNoSprite;
  SpriteId veil = kNoSprite;

  Image sprite_frame(SpriteId sprite, int frame) const override {
    if (sprite == veil) {
      Image image(300, 200);
      const std::uint8_t colours[3][4] = {{30, 60, 200, 255}, {250, 10, 90, 150}, {255, 255, 255, 0}};
      for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = colours[frame][i % 4];
      return image;
    }
    if (sprite == glass) {
      Image image(41, 9);
      for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 41; ++x) {
          std::uint8_t* p = image.at(x, y);
          p[0] = static_cast<std::uint8_t>(x * 13 + y * 29);
          p[1] = static_cast<std::uint8_t>(255 - x * 5);
          p[2] = static_cast<std::uint8_t>(y * 31 + x);
          p[3] = 254;
        }
      return image;
    }
    Image image(37, 23);
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 37; ++x) {
        if (x < y % 5 || x > 30 + y % 4) continue;
        std::uint8_t* p = image.at(x, y);
        p[0] = static_cast<std::uint8_t>(x * 7 + frame * 50);
        p[1] = static_cast<std::uint8_t>(y * 11);
        p[2] = static_cast<std::uint8_t>(x * y);
        int a = (x * 23 + y * 5 + frame * 90) % 300;  // a third of them opaque
        p[3] = static_cast<std::uint8_t>(a > 255 ? 255 : a);
      }
    return image;
  }
  Image background(BackgroundId) const override { return {}; }
  FontSpec font(std::string_view) const override { return {}; }
  Sound sound(std::string_view) const override { return {}; }
};

// The same software screen drawn by a renderer that knows its surface and
// one that leaves every copy to SDL.
class SoftSpriteTest : public ::testing::TestWithParam<ScreenState> {
 protected:
  SoftSpriteTest() {
    auto add = [this](const char* name, int frames, int width, int height, double origin_x, double origin_y) {
      SpriteInfo info;
      info.name = name;
      info.frames = frames;
      info.width = width;
      info.height = height;
      info.origin_x = origin_x;
      info.origin_y = origin_y;
      return art_.add_sprite(info);
    };
    blob_ = add("blob", 2, 37, 23, 11, 6);
    pictures_.veil = veil_ = add("veil", 3, 300, 200, 150, 100);
    pictures_.glass = add("glass", 1, 41, 9, 20, 4);
    for (Side* side : {&own_, &sdl_}) {
      side->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
      side->target.reset(SDL_CreateSoftwareRenderer(side->surface.get()));
      const ScreenState& s = GetParam();
      SDL_RenderSetViewport(side->target.get(), s.viewport ? &*s.viewport : nullptr);
      SDL_RenderSetClipRect(side->target.get(), s.clip ? &*s.clip : nullptr);
    }
    own_.renderer = std::make_unique<Renderer>(own_.target.get(), art_, pictures_, own_.surface.get());
    sdl_.renderer = std::make_unique<Renderer>(sdl_.target.get(), art_, pictures_);
  }

  ::testing::AssertionResult draws_alike(const std::vector<DrawCommand>& commands) {
    for (Side* side : {&own_, &sdl_}) {
      side->renderer->draw(commands, {});
      SDL_RenderFlush(side->target.get());
    }
    const SDL_Surface* got = own_.surface.get();
    const SDL_Surface* want = sdl_.surface.get();
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        Uint32 a = 0, b = 0;
        std::memcpy(&a, static_cast<const Uint8*>(got->pixels) + y * got->pitch + x * 4, 4);
        std::memcpy(&b, static_cast<const Uint8*>(want->pixels) + y * want->pitch + x * 4, 4);
        if (a != b)
          return ::testing::AssertionFailure() << std::hex << "at (" << std::dec << x << ", " << y << "): got 0x"
                                               << std::hex << a << ", want 0x" << b;
      }
    return ::testing::AssertionSuccess();
  }

  DrawSprite blob(double x, double y, double xscale, int frame = 0) const {
    DrawSprite s;
    s.sprite = blob_;
    s.frame = frame;
    s.x = x;
    s.y = y;
    s.xscale = xscale;
    return s;
  }

  struct Side {
    SurfacePtr surface;
    SdlRendererPtr target;
    std::unique_ptr<Renderer> renderer;
  };

  DrawSprite veil(double x, double y, int frame, double alpha) const {
    DrawSprite s;
    s.sprite = veil_;
    s.frame = frame;
    s.x = x;
    s.y = y;
    s.alpha = alpha;
    return s;
  }

  Catalogue art_;
  SpriteId blob_ = kNoSprite;
  SpriteId veil_ = kNoSprite;
  BlobPictures pictures_;
  Side own_, sdl_;
};

// A backdrop of every level in each channel and a partial alpha, so that
// each blend of the pictures' alphas meets many pixels.
std::vector<DrawCommand> backdrop() {
  std::vector<DrawCommand> commands{ClearTarget{make_colour(30, 90, 160), 0.7}};
  for (int k = 0; k < 16; ++k)
    commands.push_back(DrawRectangle{k * 50.0, 0, k * 50.0 + 49, 479, make_colour(k * 17, 255 - k * 17, k * 9), 1});
  return commands;
}

TEST_P(SoftSpriteTest, PlainCopiesBlendAsSdlBlends) {
  std::mt19937 random(5);
  auto real = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  std::vector<DrawCommand> commands = backdrop();
  for (int k = 0; k < 200; ++k)
    commands.push_back(blob(real(-50, 850), real(-40, 520), k % 2 ? -1 : 1, k % 3 == 0 ? 1 : 0));
  EXPECT_TRUE(draws_alike(commands));
}

TEST_P(SoftSpriteTest, OtherCopiesStayWithSdl) {
  std::vector<DrawCommand> commands = backdrop();
  DrawSprite scaled = blob(100.5, 100.5, 2), turned = blob(200, 100, 1), tinted = blob(300, 100, -1),
             added = blob(500, 100, -1), upside = blob(600, 100, 1);
  turned.rotation = 30;
  tinted.tint = make_colour(255, 128, 0);
  added.blend = Blend::additive;
  upside.yscale = -1;
  DrawStretched stretched{blob_, 0, 400, 100, 74, 23, kWhite, 0.5, Blend::normal},
      flipped{blob_, 1, 400, 200, -37, 23, kWhite, 0.5, Blend::normal};
  commands.push_back(stretched);
  commands.push_back(flipped);
  for (const DrawSprite& s : {scaled, turned, tinted, added, upside}) {
    commands.push_back(s);
    commands.push_back(blob(s.x + 3.7, s.y + 40, 1));  // a plain one drawn over SDL's
  }
  EXPECT_TRUE(draws_alike(commands));
}

// Faded copies, the lightning's flash among them: a sprite or a picture
// stretched to its own size, at every fade from none to clear.
TEST_P(SoftSpriteTest, FadedCopiesBlendAsSdlBlends) {
  std::mt19937 random(11);
  auto real = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  std::vector<DrawCommand> commands = backdrop();
  const double fades[] = {0.001, 0.1, 0.37, 0.5, 0.8, 0.999, 1};
  for (int k = 0; k < 140; ++k) {
    double fade = fades[k % 7];
    DrawSprite s = blob(real(-50, 850), real(-40, 520), k % 2 ? -1 : 1, k % 3 == 0 ? 1 : 0);
    s.alpha = fade;
    commands.push_back(s);
    commands.push_back(DrawStretched{blob_, k % 2, real(-50, 850), real(-40, 520), 37, 23, kWhite, fade, Blend::normal});
  }
  EXPECT_TRUE(draws_alike(commands));
}

// The lightning's flash over the whole screen, bars of the HUD, rectangles
// thinner than a pixel and across the edges, opaque to clear.
TEST_P(SoftSpriteTest, BlendedFillsAsSdlFills) {
  std::mt19937 random(8);
  auto real = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  auto byte = [&] { return static_cast<int>(random() % 256); };
  std::vector<DrawCommand> commands = backdrop();
  commands.push_back(DrawRectangle{0, 0, 799, 479, kWhite, 0.6});
  commands.push_back(DrawRectangle{-30.5, 10.25, 120.75, 30.5, make_colour(byte(), byte(), byte()), 1});
  commands.push_back(DrawRectangle{300, 200, 300.4, 200.2, make_colour(200, 10, 90), 0.9});
  for (int k = 0; k < 60; ++k) {
    double x = real(-100, 900), y = real(-100, 580);
    commands.push_back(DrawRectangle{x, y, x + real(-60, 200), y + real(-60, 120), make_colour(byte(), byte(), byte()),
                                     k % 10 == 0 ? 0 : real(0, 1)});
  }
  EXPECT_TRUE(draws_alike(commands));
}

// Alpha 254 keeps a 255th of what lies under it: whole runs of it, copied
// either way, faded a little, and rectangles of it.
TEST_P(SoftSpriteTest, RunsAtAlpha254BlendAsSdlBlends) {
  std::vector<DrawCommand> commands = backdrop();
  for (int k = 0; k < 40; ++k) {
    DrawSprite s = blob(k * 19.5 - 15, k * 11.25 - 5, k % 2 ? -1 : 1);
    s.sprite = pictures_.glass;
    if (k % 5 == 4) s.alpha = 0.999;
    commands.push_back(s);
  }
  for (int k = 0; k < 8; ++k)
    commands.push_back(DrawRectangle{k * 97.0 + 3, 300 + k * 7.0, k * 97.0 + 3 + k * 13, 340, kWhite, 254.0 / 255});
  EXPECT_TRUE(draws_alike(commands));
}

// Veils stacked on one place, as the door's fades stack, at every fade, of
// every frame, mirrored or not; the stack broken by a sprite between, a
// veil elsewhere, a tinted one and an upside-down one; stacks across the
// edges of the screen.
TEST_P(SoftSpriteTest, StackedVeilsBlendAsSdlBlends) {
  std::vector<DrawCommand> commands = backdrop();
  for (int k = 0; k < 41; ++k) commands.push_back(veil(400, 240, k % 5 == 4 ? 1 : 0, k * 0.025));
  commands.push_back(blob(390.5, 230, 1));
  for (int k = 0; k < 6; ++k) {
    DrawSprite v = veil(400, 240, k % 3, 0.2 + k * 0.15);
    v.xscale = k % 2 ? -1 : 1;
    commands.push_back(v);
  }
  commands.push_back(veil(401, 240, 0, 0.5));
  commands.push_back(veil(400, 240, 1, 0.7));
  DrawSprite tinted = veil(400, 240, 1, 0.5), upside = veil(400, 240, 1, 0.5);
  tinted.tint = make_colour(255, 128, 0);
  upside.yscale = -1;
  for (const DrawSprite& s : {tinted, veil(400, 240, 1, 0.5), upside, veil(400, 240, 1, 0.5)}) commands.push_back(s);
  for (double x : {-100.5, 760.25})
    for (int k = 0; k < 4; ++k) commands.push_back(veil(x, 30.5 + k * 0.1, 1, 0.3 + k * 0.2));
  EXPECT_TRUE(draws_alike(commands));
}

INSTANTIATE_TEST_SUITE_P(States, SoftSpriteTest, engine::testing::screen_states(), engine::testing::screen_state_name);

}  // namespace
