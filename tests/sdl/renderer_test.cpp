// The SDL renderer drawing known scenes into memory, judged by the colours
// of chosen pixels.
#include "engine/sdl/renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/sdl/render_strip.h"
#include "sdl_owners.h"

namespace {

using engine::testing::SurfaceDeleter;
using engine::testing::RendererDeleter;

using namespace engine;
using engine::sdl::Renderer;

struct Rgb {
  int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

::testing::AssertionResult near(Rgb got, Rgb want, int tolerance = 3) {
  // Each channel is compared by itself; the tolerance leaves room for rounding in blends, such as
  // 127.5 landing on 127 or 128.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << got << ", want " << want << " within " << tolerance;
}

constexpr Rgb kBlackRgb{0, 0, 0};
constexpr Rgb kWhiteRgb{255, 255, 255};
constexpr Rgb kBlueRgb{0, 0, 255};

// "card" is 8 x 4 with its origin at (2, 1): white in columns 0-3, blue in 4-7.
// "field" is a 10 x 10 green background.
class TestPictures final : public Pictures {
 public:
  // Counts paints over all sprites and frames. Tests compare it with 1 to tell a texture uploaded
  // again from a picture painted again.
  mutable int sprite_paints = 0;

  Image sprite_frame(SpriteId, int) const override {
    ++sprite_paints;
    Image image(8, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) {
        std::uint8_t* p = image.at(x, y);
        std::uint8_t level = x < 4 ? 255 : 0;
        // Blue is full everywhere, so red and green alone decide: both 255 gives white, both 0
        // gives blue.
        p[0] = p[1] = level;
        p[2] = 255;
        p[3] = 255;
      }
    return image;
  }
  Image background(BackgroundId) const override {
    Image image(10, 10);
    // Writes only green and alpha; red and blue keep the value a new Image has, which the
    // background test expects to be 0.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      image.rgba[i + 1] = 255;
      image.rgba[i + 3] = 255;
    }
    return image;
  }
  // The name "big" gives size 32 with the flag set; every other name, "fs" among them, gives size
  // 20 without it.
  FontSpec font(std::string_view name) const override {
    return name == "big" ? FontSpec{32, true} : FontSpec{20, false};
  }
  Sound sound(std::string_view) const override { return {}; }
};

// Draws command lists through a software renderer onto an 800 x 480 surface in memory, then reads
// colours straight from that surface. Many tests draw without a clear and count on the new surface
// being black.
class RendererTest : public ::testing::Test {
 protected:
  RendererTest() {
    SpriteInfo card;
    card.name = "card";
    card.width = 8;
    card.height = 4;
    // With this origin a card drawn at (x, y) puts its top left pixel at (x - 2, y - 1); the
    // sprite tests take their sample points from that.
    card.origin_x = 2;
    card.origin_y = 1;
    card_ = art_.add_sprite(card);
    field_ = art_.add_background({"field", 10, 10});
    frame_.reset(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
    target_.reset(SDL_CreateSoftwareRenderer(frame_.get()));
    renderer_ = std::make_unique<Renderer>(target_.get(), art_, pictures_);
  }

  void draw(const std::vector<DrawCommand>& commands, const std::map<SurfaceId, SurfaceSize>& surfaces = {}) {
    renderer_->draw(commands, surfaces);
    // SDL may queue drawing calls, so they have to be flushed before pixel() reads the surface
    // memory.
    SDL_RenderFlush(target_.get());
  }

  // Takes surface coordinates, whatever viewport or scale is set on the renderer. There is no
  // bounds check: x must be within 0 to 799 and y within 0 to 479.
  Rgb pixel(int x, int y) const {
    // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
    // the cast to 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(frame_->pixels) + y * frame_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b;
    SDL_GetRGB(value, frame_->format, &r, &g, &b);
    return {r, g, b};
  }

  // Lit pixels (any channel above 60) inside the box, right and bottom exclusive.
  int lit(int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) {
        Rgb c = pixel(x, y);
        n += c.r > 60 || c.g > 60 || c.b > 60 ? 1 : 0;
      }
    return n;
  }

  DrawSprite card_at(double x, double y) const {
    DrawSprite s;
    s.sprite = card_;
    s.x = x;
    s.y = y;
    return s;
  }

  Catalogue art_;
  SpriteId card_ = kNoSprite;
  BackgroundId field_ = kNoBackground;
  TestPictures pictures_;
  // Members are destroyed in reverse order: the Renderer goes before the SDL renderer it uses, and
  // that before the surface it draws on. Keep this order when adding members.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> frame_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> target_;
  std::unique_ptr<Renderer> renderer_;
};

// ---- rectangles and bars -----------------------------------------------------------

TEST_F(RendererTest, FilledRectangleCoversBothCornersAndBlendsByAlpha) {
  // Both corners are included, so the box covers pixels 10 to 20. Half of red 255 over blue 200
  // gives about (128, 0, 100).
  draw({ClearTarget{make_colour(0, 0, 200), 1}, DrawRectangle{10, 10, 20, 20, make_colour(255, 0, 0), 0.5}});
  EXPECT_TRUE(near(pixel(10, 10), (Rgb{128, 0, 100})));
  EXPECT_TRUE(near(pixel(20, 20), (Rgb{128, 0, 100})));
  EXPECT_TRUE(near(pixel(21, 21), (Rgb{0, 0, 200})));
  EXPECT_TRUE(near(pixel(9, 15), (Rgb{0, 0, 200})));
}

TEST_F(RendererTest, OutlinedRectangleLeavesItsInsideAlone) {
  // The true asks for the outline only; the samples are one point on the left edge, one on the
  // right edge and one between them.
  DrawRectangle r{10, 10, 20, 20, kWhite, 1, true};
  draw({r});
  EXPECT_TRUE(near(pixel(10, 15), kWhiteRgb));
  EXPECT_TRUE(near(pixel(20, 15), kWhiteRgb));
  EXPECT_TRUE(near(pixel(15, 15), kBlackRgb));
}

TEST_F(RendererTest, AdditiveRectangleAddsToWhatIsThere) {
  // Each channel is summed with the grey below: 100 + 100, 100 + 50 and 100 + 0.
  DrawRectangle r{10, 10, 20, 20, make_colour(100, 50, 0), 1, false, Blend::additive};
  draw({ClearTarget{make_colour(100, 100, 100), 1}, r});
  EXPECT_TRUE(near(pixel(15, 15), (Rgb{200, 150, 100})));
}

// One fill direction, with a sample point on each side of the middle of the bar.
struct BarCase {
  const char* name;
  int direction;
  int filled_x, filled_y;  // a point in the filled half
  int back_x, back_y;      // a point in the other half
};

// GoogleTest finds this overload by argument type and prints a failing case with it instead of its
// raw bytes.
void PrintTo(const BarCase& c, std::ostream* out) {
  *out << c.name << ": direction " << c.direction << ", filled at (" << c.filled_x << ", " << c.filled_y
       << "), back at (" << c.back_x << ", " << c.back_y << ")";
}

class RendererBarTest : public RendererTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(RendererBarTest, HalfFullBarShowsTheMixedColourOnItsSide) {
  BarCase c = GetParam();
  DrawHealthBar bar;
  bar.x1 = 100;
  bar.y1 = 300;
  bar.x2 = 199;
  bar.y2 = 339;
  // Half full, so the bar's colour is halfway between colour0 and colour100: red and green at
  // about 128 each. The two halves meet near x = 150 or y = 320, well away from the sample points.
  bar.value = 50;
  bar.back = make_colour(0, 0, 255);
  bar.colour0 = make_colour(255, 0, 0);
  bar.colour100 = make_colour(0, 255, 0);
  bar.direction = c.direction;
  // Without the back the other half would show the white of the clear instead of blue.
  bar.show_back = true;
  bar.show_border = true;
  draw({ClearTarget{kWhite, 1}, bar});
  Rgb mixed{128, 128, 0};
  EXPECT_TRUE(near(pixel(c.filled_x, c.filled_y), mixed, 2));
  EXPECT_TRUE(near(pixel(c.back_x, c.back_y), kBlueRgb));
  EXPECT_TRUE(near(pixel(100, 320), kBlackRgb)) << "border";
  EXPECT_TRUE(near(pixel(199, 320), kBlackRgb)) << "border";
  // x2 is the last column of the bar, so column 199 is border and column 200 still shows the
  // clear.
  EXPECT_TRUE(near(pixel(200, 320), kWhiteRgb)) << "outside";
}

// Codes 0 to 3 fill from the left, right, top and bottom; a code outside them, here 5, has to
// behave like 0.
INSTANTIATE_TEST_SUITE_P(Directions, RendererBarTest,
                         ::testing::Values(BarCase{"FromLeft", 0, 120, 320, 180, 320},
                                           BarCase{"UnknownCodeFromLeft", 5, 120, 320, 180, 320},
                                           BarCase{"FromRight", 1, 180, 320, 120, 320},
                                           BarCase{"FromTop", 2, 150, 305, 150, 335},
                                           BarCase{"FromBottom", 3, 150, 335, 150, 305}),
                         [](const auto& c) { return std::string(c.param.name); });

// Value, back and border are left at their defaults, which have to mean an empty bar with neither.
// The counted box reaches ten pixels beyond the bar to catch stray drawing around it.
TEST_F(RendererTest, EmptyBarWithoutBackDrawsNothing) {
  DrawHealthBar bar;
  bar.x1 = 100;
  bar.y1 = 300;
  bar.x2 = 199;
  bar.y2 = 339;
  bar.colour0 = kWhite;
  draw({bar});
  EXPECT_EQ(lit(90, 290, 210, 350), 0);
}

// The window letterboxes the screen with a viewport; a clear stays inside it.
TEST_F(RendererTest, ClearFillsTheViewportOnlyAndReplacesWhatWasThere) {
  // The viewport covers columns 100 to 299 and rows 100 to 199 of the surface. Drawing coordinates
  // start at its corner, so the white rectangle lands at (100, 100) and the sample at (105, 105)
  // proves that the clear replaced it.
  SDL_Rect viewport{100, 100, 200, 100};
  SDL_RenderSetViewport(target_.get(), &viewport);
  draw({DrawRectangle{0, 0, 10, 10, kWhite, 1}, ClearTarget{make_colour(255, 0, 0), 1}});
  EXPECT_TRUE(near(pixel(105, 105), (Rgb{255, 0, 0})));
  EXPECT_TRUE(near(pixel(299, 199), (Rgb{255, 0, 0})));
  EXPECT_TRUE(near(pixel(50, 50), kBlackRgb));
  EXPECT_TRUE(near(pixel(300, 150), kBlackRgb));
}

// ---- glow discs ----------------------------------------------------------------------

TEST_F(RendererTest, AdditiveGlowIsBrightestAtTheCentreAndAddsNothingOutside) {
  // The light falls off linearly from the centre to black at radius 40. Over grey 20 the centre
  // gives 255 (capped), 148 and 20; halfway out, at x = 220, half the light is left: 20 + 128 and
  // 20 + 64.
  DrawGradientCircle glow{200, 200, 40, make_colour(255, 128, 0), kBlack, 1, Blend::additive};
  draw({ClearTarget{make_colour(20, 20, 20), 1}, glow});
  Rgb centre = pixel(200, 200), middle = pixel(220, 200), rim = pixel(238, 200);
  EXPECT_TRUE(near(centre, (Rgb{255, 148, 20}), 6));
  EXPECT_TRUE(near(middle, (Rgb{148, 84, 20}), 8));
  EXPECT_GT(middle.r, rim.r);
  // At 38 of 40 only a twentieth of the light is left, about 13 on top of 20, so the test asks
  // just that it is brighter than the backdrop.
  EXPECT_GT(rim.r, 20);
  // Both points are 45 pixels from the centre, past the radius, one to the right and one above.
  EXPECT_TRUE(near(pixel(245, 200), (Rgb{20, 20, 20})));
  EXPECT_TRUE(near(pixel(200, 155), (Rgb{20, 20, 20})));
}

TEST_F(RendererTest, GlowAlphaScalesItsLight) {
  DrawGradientCircle glow{200, 200, 40, make_colour(200, 0, 0), kBlack, 0.5, Blend::additive};
  draw({glow});
  EXPECT_TRUE(near(pixel(200, 200), (Rgb{100, 0, 0}), 6));
}

TEST_F(RendererTest, GlowWithAColouredRimShadesTowardsIt) {
  // At x = 237 the shade is 37/40 of the way from white to red, which leaves green near 19. Red
  // must stay high there, so the rim may not fade into the black behind it.
  DrawGradientCircle glow{200, 200, 40, kWhite, make_colour(255, 0, 0), 1, Blend::normal};
  draw({glow});
  EXPECT_TRUE(near(pixel(200, 200), kWhiteRgb, 8));
  Rgb edge = pixel(237, 200);
  EXPECT_GT(edge.r, 240);
  EXPECT_LT(edge.g, 40);
}

// ---- sprites -------------------------------------------------------------------------

TEST_F(RendererTest, SpriteOriginLandsOnItsPosition) {
  draw({card_at(100, 100)});
  EXPECT_TRUE(near(pixel(98, 99), kWhiteRgb));   // image pixel (0, 0)
  EXPECT_TRUE(near(pixel(105, 102), kBlueRgb));  // image pixel (7, 3)
  EXPECT_TRUE(near(pixel(97, 100), kBlackRgb));
  EXPECT_TRUE(near(pixel(106, 100), kBlackRgb));
  EXPECT_TRUE(near(pixel(100, 98), kBlackRgb));
}

TEST_F(RendererTest, NegativeXScaleMirrorsAboutTheOrigin) {
  // Unmirrored the card covers columns 98 to 105. Flipped about x = 100 it covers 94 to 101, with
  // white in 98 to 101 and blue in 94 to 97.
  DrawSprite s = card_at(100, 100);
  s.xscale = -1;
  draw({s});
  EXPECT_TRUE(near(pixel(101, 100), kWhiteRgb));
  EXPECT_TRUE(near(pixel(95, 100), kBlueRgb));
  EXPECT_TRUE(near(pixel(103, 100), kBlackRgb));
}

// Turned about, a picture draws from its mirrored copy, made once: it keeps
// its scale, tint and alpha, and the copy is made again after a flush, from
// the picture's kept pixels.
TEST_F(RendererTest, AMirroredSpriteScalesTintsAndFadesLikeAnyOther) {
  // At scale -2 the card covers columns 88 to 103, white from 96 up. White tinted red at half
  // alpha over black gives 128; columns 87 and 104 lie just outside.
  DrawSprite s = card_at(100, 100);
  s.xscale = -2;
  s.tint = make_colour(255, 0, 0);
  s.alpha = 0.5;
  // The first round has to make the mirrored copy, the second can use it again, and the third
  // needs it made anew after the flush.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    if (round == 2) renderer_->flush_textures();
    draw({ClearTarget{kBlack, 1}, s});
    EXPECT_TRUE(near(pixel(102, 99), (Rgb{128, 0, 0}))) << "the white end, now at the right";
    EXPECT_TRUE(near(pixel(95, 99), kBlackRgb)) << "blue tinted red is black";
    EXPECT_TRUE(near(pixel(104, 99), kBlackRgb));
    EXPECT_TRUE(near(pixel(87, 99), kBlackRgb));
  }
  // One paint for all three rounds: neither mirroring nor the flush may go back to the picture
  // source.
  EXPECT_EQ(pictures_.sprite_paints, 1);
}

// Offsets from the origin are multiplied: columns run from 100 - 2 * 2 = 96 to 111, rows from 100
// - 1 * 3 = 97 to 108. The samples are the two far corners and the first pixel past the right and
// bottom edges.
TEST_F(RendererTest, ScaleGrowsAwayFromTheOrigin) {
  DrawSprite s = card_at(100, 100);
  s.xscale = 2;
  s.yscale = 3;
  draw({s});
  EXPECT_TRUE(near(pixel(96, 97), kWhiteRgb));
  EXPECT_TRUE(near(pixel(111, 108), kBlueRgb));
  EXPECT_TRUE(near(pixel(112, 100), kBlackRgb));
  EXPECT_TRUE(near(pixel(100, 109), kBlackRgb));
}

// The card's length now runs up the screen: it covers rows 94 to 101, blue in the upper four, and
// columns 99 to 102. A clockwise turn would put blue below the origin instead.
TEST_F(RendererTest, RotationTurnsCounterClockwiseAboutTheOrigin) {
  DrawSprite s = card_at(100, 100);
  s.rotation = 90;
  draw({s});
  EXPECT_TRUE(near(pixel(100, 96), kBlueRgb));  // the image's right end points up
  EXPECT_TRUE(near(pixel(100, 101), kWhiteRgb));
  EXPECT_TRUE(near(pixel(104, 100), kBlackRgb));
}

// The tint multiplies channel by channel, so white takes the tint's colour and pure blue times a
// tint without blue is black. The faded card mixes white half and half with (0, 0, 100), giving
// about (128, 128, 178).
TEST_F(RendererTest, TintMultipliesAndAlphaBlends) {
  DrawSprite tinted = card_at(100, 100);
  tinted.tint = make_colour(255, 128, 0);
  DrawSprite faded = card_at(200, 100);
  faded.alpha = 0.5;
  draw({ClearTarget{make_colour(0, 0, 100), 1}, tinted, faded});
  EXPECT_TRUE(near(pixel(99, 100), (Rgb{255, 128, 0})));
  EXPECT_TRUE(near(pixel(104, 100), kBlackRgb));  // blue tinted without blue
  EXPECT_TRUE(near(pixel(199, 100), (Rgb{128, 128, 178})));
}

TEST_F(RendererTest, StretchedSpriteFillsItsBoxWhateverTheOrigin) {
  // Position and size give the box directly: columns 300 to 315 and rows 300 to 307. Were the
  // origin applied, the box would shift and the corner samples would miss.
  DrawStretched s;
  s.sprite = card_;
  s.x = 300;
  s.y = 300;
  s.w = 16;
  s.h = 8;
  draw({s});
  EXPECT_TRUE(near(pixel(300, 300), kWhiteRgb));
  EXPECT_TRUE(near(pixel(315, 307), kBlueRgb));
  EXPECT_TRUE(near(pixel(316, 307), kBlackRgb));
}

// The 10 x 10 picture must end at column 609; green at 610 would mean that it was repeated
// sideways.
TEST_F(RendererTest, BackgroundDrawsOnceAtItsTopLeft) {
  DrawBackground b;
  b.background = field_;
  b.x = 600;
  b.y = 100;
  draw({b});
  EXPECT_TRUE(near(pixel(600, 100), (Rgb{0, 255, 0})));
  EXPECT_TRUE(near(pixel(609, 109), (Rgb{0, 255, 0})));
  EXPECT_TRUE(near(pixel(610, 105), kBlackRgb));
}

// A flush or a lost device releases the textures; the next draw uploads the
// kept pixels again, and shows the same picture.
TEST_F(RendererTest, PicturesArePaintedOnceAndOnlyUploadedAgainAfterAFlush) {
  // The second draw must find the picture ready. The count at the end covers this draw as well as
  // the flush, the device reset and the FlushTextures command.
  draw({card_at(100, 100)});
  draw({card_at(100, 100)});
  EXPECT_TRUE(renderer_->pictures().holds(sdl::SpriteFrame{card_, 0}));
  renderer_->flush_textures();
  // Holding a picture means having its texture: after the flush the cache says no, although the
  // pixels are kept and no new paint follows.
  EXPECT_FALSE(renderer_->pictures().holds(sdl::SpriteFrame{card_, 0}));
  draw({ClearTarget{kBlack, 1}, card_at(100, 100)});
  EXPECT_TRUE(near(pixel(98, 99), kWhiteRgb));
  EXPECT_TRUE(near(pixel(105, 102), kBlueRgb));
  renderer_->device_reset();
  // The flush stands inside the command list, so the card drawn after it has to upload its texture
  // again within the same frame.
  draw({ClearTarget{kBlack, 1}, FlushTextures{}, card_at(100, 100)});
  EXPECT_TRUE(near(pixel(98, 99), kWhiteRgb));
  EXPECT_TRUE(near(pixel(105, 102), kBlueRgb));
  EXPECT_EQ(pictures_.sprite_paints, 1);
}

// ---- text ----------------------------------------------------------------------------

TEST_F(RendererTest, TextDrawsBelowAndRightOfItsTopLeft) {
  DrawText t;
  t.font = "fs";
  t.x = 300;
  t.y = 50;
  t.text = "Hello";
  t.colour = make_colour(255, 255, 0);
  draw({t});
  // Some 20 lit pixels prove that glyphs were drawn; the second check counts the areas above, left
  // of and below the text box, where nothing may be lit.
  EXPECT_GT(lit(300, 50, 400, 80), 20);
  EXPECT_EQ(lit(0, 0, 800, 50) + lit(0, 50, 300, 480) + lit(300, 80, 800, 480), 0);
}

// Right and bottom alignment make (300, 200) the lower right corner of the text, so nothing may be
// lit from column 300 or row 200 onwards.
TEST_F(RendererTest, AlignedTextSitsLeftAndAboveOfItsAnchor) {
  DrawText t;
  t.font = "fs";
  t.x = 300;
  t.y = 200;
  t.text = "Hello";
  t.halign = HAlign::right;
  t.valign = VAlign::bottom;
  draw({t});
  EXPECT_GT(lit(200, 170, 300, 200), 20);
  EXPECT_EQ(lit(300, 0, 800, 480) + lit(0, 200, 800, 480), 0);
}

TEST_F(RendererTest, LineBreakStartsANewLineUnderTheFirst) {
  DrawText t;
  t.font = "big";
  t.x = 100;
  t.y = 100;
  t.text = "AB\nCD";
  draw({t});
  int skip = 0;
  // Ends up as the last row with a lit pixel. Past 140 it must belong to the second line, since
  // the first box checked below ends at row 138.
  for (int y = 100; y < 200; ++y) skip = lit(100, y, 200, y + 1) > 0 ? y : skip;
  EXPECT_GT(lit(100, 100, 200, 138), 50);
  EXPECT_GT(lit(100, 138, 200, 176), 50);
  EXPECT_GT(skip, 140);
}

// ---- lines ---------------------------------------------------------------------------

TEST_F(RendererTest, AdditiveLinesBatchAddsUpWhereLinesMeet) {
  DrawLines rain;
  rain.blend = Blend::additive;
  for (int i = 0; i < 2; ++i) rain.segments.push_back({500, 400, 600, 400, make_colour(100, 0, 0), 1});
  rain.segments.push_back({500, 420, 500, 460, make_colour(0, 80, 0), 0.5});
  draw({rain});
  EXPECT_TRUE(near(pixel(550, 400), (Rgb{200, 0, 0})));
  EXPECT_TRUE(near(pixel(500, 440), (Rgb{0, 40, 0})));
  EXPECT_TRUE(near(pixel(550, 401), kBlackRgb));
}

// Lines beyond an edge of the screen are not sent, but every pixel is the
// same as with each line drawn on its own: lines just outside, ending on the
// edge pixel, crossing the whole screen, and a colour first met on a line
// left out, at the window's scales.
TEST_F(RendererTest, RainBeyondTheEdgesChangesNoPixel) {
  // The fractional ends fall close to the edges, such as -0.6, 0.4, 479.6 and 800.4, where leaving
  // out one line too many would lose a pixel.
  Colour red = make_colour(255, 0, 0), green = make_colour(0, 255, 0), blue = make_colour(0, 0, 255);
  std::vector<LineSegment> lines = {
      {100, 100, 120, 100, green, 1}, {-30, 120, -2.5, 130, red, 1}, {130, 140, 160, 140, red, 1},
      {-30, 150, 0, 155, blue, 1},    {-30, 160, -0.6, 165, blue, 1}, {-50, 200, 850, 210, green, 1},
      {803, 100, 900, 110, red, 1},   {790, 140, 805, 150, blue, 1},  {800.4, 160, 830, 170, blue, 1},
      {100, -40, 110, -2.5, red, 1},  {120, -40, 120, 0.4, blue, 1},  {200, -40, 210, 520, green, 1},
      {100, 482, 100, 500, red, 1},   {130, 470, 140, 481, blue, 1},  {150, 479.6, 160, 495, blue, 1}};
  // Copies the whole surface, because both frames are drawn onto the same one and the second would
  // overwrite the first before they are compared.
  auto screen_pixels = [this] {
    const auto* start = static_cast<const std::uint8_t*>(frame_->pixels);
    return std::vector<std::uint8_t>(start, start + frame_->pitch * frame_->h);
  };
  for (float scale : {1.0f, 0.8f, 1.7f}) {
    SCOPED_TRACE(scale);
    // Draws the commands into a letterbox at (3, 7) and returns the pixels. Viewport and scale are
    // reset and the surface cleared first, so both frames start from the same black. At scale 1.7
    // the box is 1360 x 816, larger than the surface.
    auto frame = [&](const std::vector<DrawCommand>& commands) {
      SDL_Renderer* r = target_.get();
      SDL_RenderSetViewport(r, nullptr);
      SDL_RenderSetScale(r, 1, 1);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
      SDL_Rect box{3, 7, static_cast<int>(800 * scale), static_cast<int>(480 * scale)};
      SDL_RenderSetViewport(r, &box);
      SDL_RenderSetScale(r, scale, scale);
      draw(commands);
      return screen_pixels();
    };
    DrawLines rain;
    rain.segments = lines;
    std::vector<DrawCommand> one_by_one;
    // The reference: every line goes out as a strip of its own with two points, in the same order,
    // none of them left out by the batch.
    for (const LineSegment& l : lines)
      one_by_one.push_back(DrawLineStrip{{{l.x1, l.y1}, {l.x2, l.y2}}, l.colour, l.alpha});
    std::vector<std::uint8_t> batched = frame({rain});
    // The red line from (130, 140) starts at (133, 147) once the letterbox offset is added. An
    // earlier red line lies wholly off the left edge, so the colour must survive that line being
    // skipped.
    if (scale == 1.0f) {
      EXPECT_TRUE(near(pixel(133, 147), (Rgb{255, 0, 0}))) << "the colour first met outside";
    }
    // The comparison is exact, byte for byte, with no tolerance.
    EXPECT_TRUE(batched == frame(one_by_one));
  }
}

// The point (30, 420) lies midway between the last point and the first, so it would be lit if the
// strip were closed into a triangle.
TEST_F(RendererTest, LineStripJoinsItsPoints) {
  DrawLineStrip strip{{{10, 400}, {50, 400}, {50, 440}}, make_colour(0, 255, 0), 1};
  draw({strip});
  EXPECT_TRUE(near(pixel(30, 400), (Rgb{0, 255, 0})));
  EXPECT_TRUE(near(pixel(50, 420), (Rgb{0, 255, 0})));
  EXPECT_TRUE(near(pixel(30, 420), kBlackRgb));
}

// ---- surfaces and textured strips ----------------------------------------------------

// A 4 x 4 surface, green in its left half and red in its right.
std::vector<DrawCommand> paint_surface(SurfaceId surface) {
  // The clear makes the surface red and the rectangle covers columns 0 and 1 with green. Going
  // back to kScreen at the end matters: commands appended by the caller would otherwise draw into
  // the surface.
  return {SetTarget{surface}, ClearTarget{make_colour(255, 0, 0), 1},
          DrawRectangle{0, 0, 1, 3, make_colour(0, 255, 0), 1}, SetTarget{kScreen}};
}

// A quad from (400, 100) to (480, 140) showing u 0..2, v 0..1.
DrawTexturedStrip wrapped_quad(SurfaceId surface) {
  DrawTexturedStrip s;
  s.texture = surface;
  s.repeat = true;
  // The vertices run in strip order: top left, bottom left, top right, bottom right. Two copies
  // over 80 pixels make each 40 wide, so the colour changes every 20 pixels: green from 400, red
  // from 420, green from 440, red from 460.
  s.vertices = {{400, 100, 0, 0}, {400, 140, 0, 1}, {480, 100, 2, 0}, {480, 140, 2, 1}};
  return s;
}

TEST_F(RendererTest, RepeatedStripShowsTheSurfaceTwiceAndTheSurfaceKeepsItsContent) {
  std::map<SurfaceId, SurfaceSize> surfaces{{1, {4, 4}}};
  std::vector<DrawCommand> commands = paint_surface(1);
  commands.push_back(wrapped_quad(1));
  draw(commands, surfaces);
  Rgb green{0, 255, 0}, red{255, 0, 0};
  // Round 0 checks the frame that painted the surface. The draw at the end of the loop clears the
  // screen and shows the surface without painting it again, which round 1 then checks.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(near(pixel(410, 120), green));
    EXPECT_TRUE(near(pixel(430, 120), red));
    EXPECT_TRUE(near(pixel(450, 120), green));
    EXPECT_TRUE(near(pixel(470, 120), red));
    EXPECT_TRUE(near(pixel(485, 120), kBlackRgb));
    draw({ClearTarget{kBlack, 1}, wrapped_quad(1)}, surfaces);
  }
}

TEST_F(RendererTest, StripVertexColoursAndAlphaModulateTheTexture) {
  std::map<SurfaceId, SurfaceSize> surfaces{{1, {4, 4}}};
  std::vector<DrawCommand> commands = paint_surface(1);
  DrawTexturedStrip s = wrapped_quad(1);
  // Half alpha on all four corners mixes the green evenly with the black screen, to about 128.
  for (TexturedVertex& v : s.vertices) v.alpha = 0.5;
  commands.push_back(s);
  draw(commands, surfaces);
  EXPECT_TRUE(near(pixel(410, 120), (Rgb{0, 128, 0}), 4));
}

// Surface 7 is not in the size map. Its rectangle must vanish and not fall through to the screen,
// and drawing has to resume at SetTarget{kScreen}.
TEST_F(RendererTest, DrawingIntoAnUnlistedSurfaceIsDroppedUntilTheScreenIsBack) {
  draw({SetTarget{7}, DrawRectangle{10, 10, 20, 20}, SetTarget{kScreen}, DrawRectangle{30, 30, 40, 40}});
  EXPECT_TRUE(near(pixel(15, 15), kBlackRgb));
  EXPECT_TRUE(near(pixel(35, 35), kWhiteRgb));
}

// A surface made with a fill shows it in any replay that first meets it,
// a screenshot of one frame too.
TEST_F(RendererTest, ASurfaceFirstMetShowsItsFill) {
  // Surface 1 is listed with an opaque black fill, surface 2 with none. No command paints either,
  // so the first must hide the white clear and the second, being transparent, must let it through
  // 100 pixels lower.
  std::map<SurfaceId, SurfaceSize> surfaces{{1, {4, 4, kBlack, 1}}, {2, {4, 4}}};
  DrawTexturedStrip black = wrapped_quad(1);
  DrawTexturedStrip clear = wrapped_quad(2);
  for (TexturedVertex& v : clear.vertices) v.y += 100;
  draw({ClearTarget{kWhite, 1}, black, clear}, surfaces);
  EXPECT_TRUE(near(pixel(440, 120), kBlackRgb));
  EXPECT_TRUE(near(pixel(440, 220), kWhiteRgb));
}

// The first draw paints only the surface and leaves the screen black. After the reset the strip is
// drawn without painting the surface again, so lit pixels would mean that old content survived.
TEST_F(RendererTest, LostTargetsComeBackEmpty) {
  std::map<SurfaceId, SurfaceSize> surfaces{{1, {4, 4}}};
  std::vector<DrawCommand> commands = paint_surface(1);
  draw(commands, surfaces);
  renderer_->targets_reset();
  draw({wrapped_quad(1)}, surfaces);
  EXPECT_EQ(lit(400, 100, 480, 140), 0);
}

// ---- the strip's triangles -----------------------------------------------------------

double area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  // Half the cross product of two sides. The absolute value makes it independent of winding, which
  // alternates along a strip.
  return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                  (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
         2;
}

struct StripCase {
  const char* name;
  std::vector<TexturedVertex> vertices;
  bool repeat;
  // Counts triangles after cutting; the list holds three vertices for each.
  std::size_t triangles;  // the list's length in triangles
};

void PrintTo(const StripCase& c, std::ostream* out) {
  *out << c.name << ":";
  for (const TexturedVertex& v : c.vertices) *out << " (" << v.x << ", " << v.y << " at " << v.u << ", " << v.v << ")";
  *out << (c.repeat ? ", repeat" : ", no repeat") << ", " << c.triangles
       << (c.triangles == 1 ? " triangle" : " triangles");
}

class RendererStripTest : public ::testing::TestWithParam<StripCase> {};

// Cutting must neither lose nor double any part: the pieces have to add up to the area of the
// strip's own triangles, one for each run of three vertices, and all texture points must end up
// within 0 to 1.
TEST_P(RendererStripTest, CoversTheSameAreaWithTexturePointsInRange) {
  const StripCase& c = GetParam();
  std::vector<SDL_Vertex> list = sdl::strip_triangles(c.vertices, c.repeat);
  ASSERT_EQ(list.size(), c.triangles * 3);
  double expected = 0, got = 0;
  // Adding 2 on the left keeps the unsigned arithmetic from wrapping when there are fewer than
  // three vertices.
  for (std::size_t i = 0; i + 2 < c.vertices.size(); ++i) {
    auto at = [&](std::size_t k) { return SDL_Vertex{{float(c.vertices[k].x), float(c.vertices[k].y)}, {}, {}}; };
    expected += area(at(i), at(i + 1), at(i + 2));
  }
  for (std::size_t i = 0; i < list.size(); i += 3) got += area(list[i], list[i + 1], list[i + 2]);
  EXPECT_NEAR(got, expected, 1e-3);
  for (const SDL_Vertex& v : list) {
    EXPECT_GE(v.tex_coord.x, 0);
    EXPECT_LE(v.tex_coord.x, 1);
    EXPECT_GE(v.tex_coord.y, 0);
    EXPECT_LE(v.tex_coord.y, 1);
  }
}

// WholeCopiesAway moves u from 3.25..4 to 0.25..1 and v from -2..-1 to 0..1, so it stays one
// triangle. AcrossTheEdges has its long side pass through u = v = 1: the cuts leave a square,
// which takes two triangles, and one corner triangle on either side, four in all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererStripTest,
    ::testing::Values(
        // Inside one copy: two triangles, as they are.
        StripCase{
            "InsideOneCopy", {{0, 0, 0.1, 0.1}, {0, 10, 0.1, 0.9}, {10, 0, 0.9, 0.1}, {10, 10, 0.9, 0.9}}, true, 2},
        // Shifted whole copies away from [0, 1]: no cuts.
        StripCase{"WholeCopiesAway", {{0, 0, 3.25, -2}, {0, 10, 3.25, -1}, {10, 0, 4, -2}}, true, 1},
        // Across u = 1 and v = 1: cut into pieces.
        StripCase{"AcrossTheEdges", {{0, 0, 0.5, 0.5}, {0, 10, 0.5, 1.5}, {10, 0, 1.5, 0.5}}, true, 4},
        // Without repeat, clamped and left whole.
        StripCase{"ClampedWithoutRepeat", {{0, 0, -1, 0}, {0, 10, 2, 1}, {10, 0, 3, 0}, {10, 10, 1, 1}}, false, 2}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(RendererStrip, CutPointsCarryInterpolatedColour) {
  // Along the top edge u runs from 0 to 2 over 20 pixels, so the cut at u = 1 falls at x = 10,
  // halfway from black to white.
  std::vector<TexturedVertex> strip{{0, 0, 0, 0, kBlack, 1}, {0, 10, 0, 1, kBlack, 1}, {20, 0, 2, 0, kWhite, 1}};
  std::vector<SDL_Vertex> list = sdl::strip_triangles(strip, true);
  bool found = false;
  for (const SDL_Vertex& v : list)
    if (std::abs(v.position.x - 10) < 1e-4 && std::abs(v.position.y) < 1e-4) {
      found = true;
      EXPECT_NEAR(v.color.r, 128, 1);
    }
  // Without this the test would pass when no vertex lies at the cut, since the colour check would
  // never run.
  EXPECT_TRUE(found);
}

}  // namespace

// The window's frame: a letterboxed viewport and a scale, as the window's
// loop sets once a frame. A surface first met in the middle of it is made
// and filled on its own target; the additive lines after must still land
// on the screen, inside the letterbox.
TEST_F(RendererTest, AdditiveLinesLandAfterASurfaceMadeMidFrame) {
  for (float scale : {1.0f, 0.5f, 0.8f}) {
    SCOPED_TRACE(scale);
    SDL_Renderer* r = target_.get();
    // The pass before left its own scale and viewport on the renderer; the scale is set back to 1
    // before the new letterbox is given in surface pixels.
    SDL_RenderSetScale(r, 1, 1);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect box{10, 20, static_cast<int>(800 * scale), static_cast<int>(480 * scale)};
    SDL_RenderSetViewport(r, &box);
    SDL_RenderSetScale(r, scale, scale);
    // The surface is far wider than the 800 x 480 screen, so a viewport or scale left over from
    // filling it would put the lines in the wrong place.
    std::map<SurfaceId, SurfaceSize> surfaces{{1, {4096, 720, kBlack, 1}}};
    DrawLines rain;
    rain.blend = Blend::additive;
    rain.segments.push_back({100, 200, 300, 200, make_colour(100, 100, 200), 1});
    draw({wrapped_quad(1), rain}, surfaces);
    // The middle of the line, (200, 200), mapped through scale and letterbox offset: (210, 220) at
    // scale 1, (110, 120) at 0.5 and (170, 180) at 0.8.
    int x = 10 + static_cast<int>(200 * scale), y = 20 + static_cast<int>(200 * scale);
    EXPECT_TRUE(near(pixel(x, y), (Rgb{100, 100, 200}), 10));
    EXPECT_TRUE(near(pixel(x, y + 5), kBlackRgb));
  }
}
