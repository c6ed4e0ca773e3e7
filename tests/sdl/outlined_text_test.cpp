// An outlined text drawn as one cached picture a line against its five
// blits one after the other: the same pixels within 1 per channel at full
// opacity, over backdrops of many colours; below it, or added, the five
// blits themselves.
#include "engine/sdl/outlined_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/renderer.h"
#include "font_pictures.h"
#include "same_pixels.h"
#include "sdl_owners.h"

namespace {

using engine::testing::SurfaceDeleter;
using engine::testing::RendererDeleter;
using engine::testing::same_pixels;

using namespace engine;
using engine::sdl::Renderer;

DrawText text_at(double x, double y, const std::string& text, Colour colour, const std::string& font = "fs") {
  DrawText t;
  t.font = font;
  t.x = x;
  t.y = y;
  t.text = text;
  t.colour = colour;
  return t;
}

// Stripes of many colours and a bright glow, so every blend shows.
std::vector<DrawCommand> backdrop() {
  std::vector<DrawCommand> out{ClearTarget{make_colour(20, 24, 40), 1}};
  for (int i = 0; i < 40; ++i)
    out.push_back(DrawRectangle{i * 20.0, 0, i * 20.0 + 19, 479, make_colour(i * 6, 255 - i * 6, (i * 37) % 256), 1});
  out.push_back(DrawGradientCircle{400, 240, 120, kWhite, kBlack, 0.6, Blend::additive});
  return out;
}

class OutlinedTextTest : public ::testing::Test {
 protected:
  struct Side {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> target;
    std::unique_ptr<Renderer> renderer;
  };

  OutlinedTextTest() {
    for (Side* side : {&cached_, &five_}) open(*side, true);
  }

  // A software renderer on a surface of its own, told it as its screen or not.
  void open(Side& side, bool told_screen) {
    side.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
    side.target.reset(SDL_CreateSoftwareRenderer(side.surface.get()));
    side.renderer =
        std::make_unique<Renderer>(side.target.get(), art_, pictures_, told_screen ? side.surface.get() : nullptr);
  }

  // The outlined text on `one`; on the other side, its five texts each in a
  // frame of its own.
  ::testing::AssertionResult draws_as_five(const DrawOutlinedText& outlined, int tolerance, Side& one) {
    std::vector<DrawCommand> all = backdrop();
    all.push_back(outlined);
    one.renderer->draw(all, {});
    five_.renderer->draw(backdrop(), {});
    for (const DrawText& t : outline_copies(outlined)) five_.renderer->draw({t}, {});
    for (Side* side : {&one, &five_}) SDL_RenderFlush(side->target.get());
    return same_pixels(one.surface.get(), five_.surface.get(), tolerance);
  }

  ::testing::AssertionResult draws_as_five(const DrawOutlinedText& outlined, int tolerance) {
    return draws_as_five(outlined, tolerance, cached_);
  }

  Catalogue art_;
  engine::testing::FontPictures pictures_{24};
  Side cached_, five_;
};

struct OutlinedCase {
  const char* name;
  DrawText text;
  Colour outline;
};

void PrintTo(const OutlinedCase& c, std::ostream* out) { *out << c.name; }

class OutlinedTextCaseTest : public OutlinedTextTest, public ::testing::WithParamInterface<OutlinedCase> {};

TEST_P(OutlinedTextCaseTest, OnePictureMatchesTheFiveBlits) {
  const OutlinedCase& c = GetParam();
  EXPECT_TRUE(draws_as_five({c.text, c.outline}, 1));
}

DrawText aligned(DrawText t, HAlign h, VAlign v) {
  t.halign = h;
  t.valign = v;
  return t;
}

const Colour kYellow = make_colour(255, 255, 0);

INSTANTIATE_TEST_SUITE_P(
    Texts, OutlinedTextCaseTest,
    ::testing::Values(
        OutlinedCase{"hud", text_at(280, 10, "A: 120", kYellow), kBlack},
        OutlinedCase{"money", text_at(280.5, 50.25, "$: 4500", kYellow), kBlack},
        OutlinedCase{"white", text_at(410, 90, "Level: 2", kWhite), kBlack},
        OutlinedCase{"coloured", text_at(123.7, 301.4, "+30 Wg", make_colour(40, 90, 250)), make_colour(250, 30, 60)},
        OutlinedCase{"bold", text_at(300, 200, "GAME OVER", make_colour(255, 80, 0), "big"), kBlack},
        OutlinedCase{"white outline", text_at(300, 260, "GAME OVER", kYellow, "big"), kWhite},
        OutlinedCase{"grey on grey", text_at(500, 400, "shop", make_colour(128, 128, 128)), make_colour(127, 127, 127)},
        OutlinedCase{"centred", aligned(text_at(400, 240, "Level 3", kYellow, "big"), HAlign::centre, VAlign::middle),
                     kBlack},
        OutlinedCase{"right bottom", aligned(text_at(799, 479, ": 3", kYellow), HAlign::right, VAlign::bottom), kBlack},
        OutlinedCase{"off the left", text_at(-20.5, 100, "cut off", kYellow), kBlack},
        OutlinedCase{"two lines", text_at(100, 150, "first\nsecond line", kYellow), kBlack},
        OutlinedCase{"empty line", text_at(600, 150, "up\n\ndown", kWhite, "big"), kBlack}),
    [](const auto& test) {
      std::string name = test.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// Five blends of a half-transparent or added text differ from one: those
// are drawn text by text.
TEST_F(OutlinedTextTest, FadedOrAddedItIsTheFiveBlitsThemselves) {
  DrawText faded = text_at(100, 100, "faded", kYellow);
  faded.alpha = 0.5;
  DrawText added = text_at(100, 200, "added", kYellow);
  added.blend = Blend::additive;
  for (const DrawText& t : {faded, added}) EXPECT_TRUE(draws_as_five({t, kBlack}, 0)) << t.text;
}

// A renderer told no software screen, as the window's is on a GPU, draws
// the five texts as they come.
TEST_F(OutlinedTextTest, WithoutASoftwareScreenItIsTheFiveBlitsThemselves) {
  Side plain;
  open(plain, false);
  EXPECT_TRUE(draws_as_five({text_at(280, 10, "A: 120", kYellow), kBlack}, 0, plain));
}

}  // namespace
