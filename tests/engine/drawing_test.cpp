/*
 * Drives a Drawing over a RecordingCanvas and checks the commands that arrive there, so nothing
 * has to be rendered. The fixture adds one four-frame sprite and begins a frame. The tests then
 * call Drawing and either pick out one type of command with recorded() or index the canvas's list
 * where order matters. begin_frame empties that list, so the loops over cases call it before each
 * case to see only that case's commands. The outline and health bar helpers, which work on a
 * command alone, are tested without the fixture.
 */
#include "engine/drawing.h"

#include <gtest/gtest.h>

#include "engine/recording_canvas.h"

namespace engine {
namespace {

// Copies out the commands that hold a T, in the order they were sent. The vector is returned by
// value, so a caller that writes recorded<T>(canvas).at(0) must copy the element: a reference to
// it would dangle once the statement ends. at(0) throws when nothing was recorded, which fails the
// test.
template <class T>
std::vector<T> recorded(const RecordingCanvas& canvas) {
  std::vector<T> found;
  for (const DrawCommand& c : canvas.commands()) {
    if (const T* t = std::get_if<T>(&c)) found.push_back(*t);
  }
  return found;
}

// drawing_ is constructed from canvas_ and catalogue_, so both must stay declared before it. walk_
// starts as kNoSprite and gets its real id in the constructor body, once the catalogue exists.
class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() {
    SpriteInfo walk;
    walk.name = "walk";
    walk.frames = 4;
    walk_ = catalogue_.add_sprite(walk);
    drawing_.begin_frame();
  }
  // Fixes what the frame and alpha tests don't vary: position 0, 0, scale 1 and white. The alpha
  // is passed with the call, so set_alpha plays no part here.
  void draw_walk(double frame, double alpha = 1) { drawing_.sprite(walk_, frame, 0, 0, 1, 1, 0, kWhite, alpha); }

  Catalogue catalogue_;
  RecordingCanvas canvas_;
  Drawing drawing_{canvas_, catalogue_};
  SpriteId walk_ = kNoSprite;
};

TEST_F(DrawingTest, StateStaysAsLastSetAcrossShapesAndFrames) {
  drawing_.set_colour(65535);
  drawing_.set_alpha(0.5);
  drawing_.set_blend(Blend::additive);
  drawing_.set_font("fs");
  drawing_.set_halign(HAlign::centre);
  drawing_.set_valign(VAlign::bottom);
  drawing_.text(0, 0, "one");
  drawing_.end_frame();
  drawing_.begin_frame();
  // The second begin_frame dropped "one" from the canvas, so the single text found below is "two",
  // drawn without any setter having been called in its frame.
  drawing_.text(0, 0, "two");

  auto texts = recorded<DrawText>(canvas_);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "two");
  EXPECT_EQ(texts[0].colour, 65535u);
  EXPECT_DOUBLE_EQ(texts[0].alpha, 0.5);
  EXPECT_EQ(texts[0].blend, Blend::additive);
  EXPECT_EQ(texts[0].font, "fs");
  EXPECT_EQ(texts[0].halign, HAlign::centre);
  EXPECT_EQ(texts[0].valign, VAlign::bottom);
}

TEST_F(DrawingTest, DefaultsAreWhiteOpaqueNormalTopLeft) {
  drawing_.text(0, 0, "x");
  DrawText t = recorded<DrawText>(canvas_).at(0);
  EXPECT_EQ(t.colour, kWhite);
  EXPECT_DOUBLE_EQ(t.alpha, 1);
  EXPECT_EQ(t.blend, Blend::normal);
  EXPECT_EQ(t.font, "");
  EXPECT_EQ(t.halign, HAlign::left);
  EXPECT_EQ(t.valign, VAlign::top);
}

TEST_F(DrawingTest, OwnOpacityDimsOneDiscAndChangesNothingElse) {
  drawing_.set_alpha(0.8);
  drawing_.set_blend(Blend::additive);
  // The disc's own 0.5 multiplies the shared 0.8 to give 0.4. The rectangle drawn after it must be
  // back at 0.8, which shows that the product was not stored as the new shared alpha.
  drawing_.circle_gradient(10, 10, 24, make_colour(255, 0, 128), kBlack, 0.5);
  drawing_.rectangle(0, 0, 5, 5, false);

  auto discs = recorded<DrawGradientCircle>(canvas_);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_DOUBLE_EQ(discs[0].alpha, 0.4);
  EXPECT_EQ(discs[0].blend, Blend::additive);
  EXPECT_DOUBLE_EQ(drawing_.alpha(), 0.8);
  EXPECT_DOUBLE_EQ(recorded<DrawRectangle>(canvas_).at(0).alpha, 0.8);
}

TEST_F(DrawingTest, ViewOffsetAppliesOnTheScreenButNotIntoASurface) {
  // On the screen the view is subtracted: 150 - 100 = 50 and 80 - 50 = 30. With a surface as
  // target the same call keeps 150 and 80, because a surface has its own pixels. The strip and the
  // lines come after reset_target, so they are shifted again: 160 becomes 60 and 90 becomes 40.
  drawing_.set_view(100, 50);
  SurfaceId surface = drawing_.create_surface(64, 64);

  drawing_.sprite(walk_, 0, 150, 80, 1, 1, 0, kWhite, 1);
  ASSERT_TRUE(drawing_.set_target(surface));
  drawing_.sprite(walk_, 0, 150, 80, 1, 1, 0, kWhite, 1);
  drawing_.reset_target();
  drawing_.line_strip({{150, 80}, {160, 90}});
  drawing_.lines({{150, 80, 160, 90, kWhite, 1}}, Blend::normal);

  auto sprites = recorded<DrawSprite>(canvas_);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_DOUBLE_EQ(sprites[0].x, 50);
  EXPECT_DOUBLE_EQ(sprites[0].y, 30);
  EXPECT_DOUBLE_EQ(sprites[1].x, 150);
  EXPECT_DOUBLE_EQ(sprites[1].y, 80);
  DrawLineStrip strip = recorded<DrawLineStrip>(canvas_).at(0);
  EXPECT_DOUBLE_EQ(strip.points[1].x, 60);
  EXPECT_DOUBLE_EQ(strip.points[1].y, 40);
  LineSegment segment = recorded<DrawLines>(canvas_).at(0).segments.at(0);
  EXPECT_DOUBLE_EQ(segment.x1, 50);
  EXPECT_DOUBLE_EQ(segment.y2, 40);
}

// Not recording, every kind of command stays off the canvas, yet the target
// still follows what is asked: a sprite drawn once recording is back lands
// in the surface chosen meanwhile, in its own pixels.
TEST_F(DrawingTest, NotRecordingSendsNothingButTheTargetStillChanges) {
  drawing_.set_view(100, 50);
  SurfaceId surface = drawing_.create_surface(64, 64);
  drawing_.set_recording(false);
  draw_walk(0);
  drawing_.sprite_stretched(walk_, 0, 0, 0, 10, 10, kWhite, 1);
  drawing_.text(0, 0, "a");
  drawing_.outlined_text(0, 0, "a", kBlack);
  drawing_.rectangle(0, 0, 1, 1, false);
  drawing_.health_bar(0, 0, 10, 2, 50, kBlack, kWhite, kWhite, 0, true, true);
  drawing_.circle_gradient(0, 0, 5, kWhite, kBlack);
  drawing_.line_strip({{0, 0}, {1, 1}});
  drawing_.textured_strip(surface, {{}, {}, {}}, false);
  drawing_.lines({{0, 0, 1, 1, kWhite, 1}}, Blend::normal);
  drawing_.clear(kBlack, 1);
  drawing_.flush_textures();
  ASSERT_TRUE(drawing_.set_target(surface));
  // The target change is held back as well: set_target returned true, yet no SetTarget reached the
  // canvas.
  EXPECT_TRUE(canvas_.commands().empty());

  drawing_.set_recording(true);
  drawing_.sprite(walk_, 0, 150, 80, 1, 1, 0, kWhite, 1);
  drawing_.reset_target();
  // Only the sprite and the return to the screen are recorded. The sprite's x is 150 rather than
  // 50, so the view was left out and the surface was indeed the target.
  ASSERT_EQ(canvas_.commands().size(), 2u);
  EXPECT_DOUBLE_EQ(std::get<DrawSprite>(canvas_.commands()[0]).x, 150);
  EXPECT_EQ(std::get<SetTarget>(canvas_.commands()[1]).surface, kScreen);
}

TEST_F(DrawingTest, TexturedStripMovesPositionsButNotTexturePoints) {
  drawing_.set_view(100, 50);
  SurfaceId texture = drawing_.create_surface(64, 64);
  // Position and texture point start with the same numbers, so a shift applied to the wrong pair
  // shows up: x moves from 150 to 50 while u stays 150. The alpha of 1.5 is clamped to 1.
  std::vector<TexturedVertex> vertices(4, TexturedVertex{150, 80, 150, 80, kWhite, 1.5});
  drawing_.textured_strip(texture, vertices, true);

  DrawTexturedStrip strip = recorded<DrawTexturedStrip>(canvas_).at(0);
  EXPECT_EQ(strip.texture, texture);
  EXPECT_TRUE(strip.repeat);
  EXPECT_DOUBLE_EQ(strip.vertices[0].x, 50);
  EXPECT_DOUBLE_EQ(strip.vertices[0].u, 150);
  EXPECT_DOUBLE_EQ(strip.vertices[0].alpha, 1);
}

TEST_F(DrawingTest, SpriteAlphaIsClampedAndNothingIsDrawnAtZeroOrBelow) {
  struct Case {
    double alpha;
    bool drawn;
    double shown;
  };
  const double rounding_above_zero = 0.1 * 3 - 0.3;  // 5.5e-17: zero within the tolerance
  for (Case c : {Case{1.2, true, 1}, Case{1, true, 1}, Case{0.3, true, 0.3}, Case{0, false, 0},
                 Case{-0.4, false, 0}, Case{rounding_above_zero, false, 0}}) {
    // Starts each case with an empty list; otherwise the sprites of earlier cases would be counted
    // too.
    drawing_.begin_frame();
    draw_walk(0, c.alpha);
    auto sprites = recorded<DrawSprite>(canvas_);
    ASSERT_EQ(sprites.size(), c.drawn ? 1u : 0u) << "alpha " << c.alpha;
    if (c.drawn) {
      EXPECT_DOUBLE_EQ(sprites[0].alpha, c.shown) << "alpha " << c.alpha;
    }
  }
}

TEST_F(DrawingTest, SharedAlphaOutsideTheRangeIsClampedForShapes) {
  drawing_.set_alpha(1.2);
  drawing_.line_strip({{0, 0}, {1, 1}});
  drawing_.set_alpha(0);
  // At alpha 0 neither the strip nor the text is sent, so the one strip found below is the first,
  // its 1.2 clamped to 1. alpha() still reports the 0 that was set.
  drawing_.line_strip({{0, 0}, {1, 1}});
  drawing_.text(0, 0, "hidden");

  auto strips = recorded<DrawLineStrip>(canvas_);
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_DOUBLE_EQ(strips[0].alpha, 1);
  EXPECT_TRUE(recorded<DrawText>(canvas_).empty());
  EXPECT_DOUBLE_EQ(drawing_.alpha(), 0);
}

// The outlined text is the plain text a text() call would send, with the
// outline colour beside it; what draws no text draws no outlined one.
TEST_F(DrawingTest, OutlinedTextIsThePlainTextWithItsOutline) {
  drawing_.set_view(100, 40);
  drawing_.set_colour(65535);
  drawing_.set_alpha(1.5);
  drawing_.set_blend(Blend::additive);
  drawing_.set_font("fs");
  drawing_.set_halign(HAlign::right);
  drawing_.set_valign(VAlign::middle);
  drawing_.text(130.5, 50, "a\r\nb");
  drawing_.outlined_text(130.5, 50, "a\r\nb", 255);
  drawing_.outlined_text(0, 0, "", 255);
  drawing_.set_alpha(0);
  drawing_.outlined_text(0, 0, "hidden", 255);

  // Of the three outlined calls one is recorded: the empty text and the one at alpha 0 send
  // nothing. It is compared field by field with what text() sent for the same arguments, so the
  // view shift, the alpha clamp and the line break handling must agree between the two paths.
  auto outlined = recorded<DrawOutlinedText>(canvas_);
  ASSERT_EQ(outlined.size(), 1u);
  DrawText plain = recorded<DrawText>(canvas_).at(0);
  const DrawText& t = outlined[0].text;
  EXPECT_EQ(t.text, plain.text);
  EXPECT_EQ(t.x, plain.x);
  EXPECT_EQ(t.y, plain.y);
  EXPECT_EQ(t.colour, plain.colour);
  EXPECT_EQ(t.alpha, plain.alpha);
  EXPECT_EQ(t.blend, plain.blend);
  EXPECT_EQ(t.font, plain.font);
  EXPECT_EQ(t.halign, plain.halign);
  EXPECT_EQ(t.valign, plain.valign);
  EXPECT_EQ(outlined[0].outline, 255u);
}

TEST(OutlineCopies, FourCopiesLeftRightUpDownInTheOutlineColourThenTheText) {
  DrawOutlinedText o{{.font = "fs", .x = 10.5, .y = 20, .text = "A: 1", .colour = 65535, .alpha = 0.5}, 255};
  struct Want {
    double x, y;
    Colour colour;
  };
  // The copies lie one unit from 10.5, 20 on each side. The text in its own colour comes last, so
  // that it is drawn over the outline; a changed order would cover it.
  const Want want[] = {{9.5, 20, 255}, {11.5, 20, 255}, {10.5, 19, 255}, {10.5, 21, 255}, {10.5, 20, 65535}};
  auto five = outline_copies(o);
  // Must be an ASSERT: the loop below indexes want by the position in five.
  ASSERT_EQ(five.size(), std::size(want));
  for (std::size_t k = 0; k < five.size(); ++k) {
    EXPECT_EQ(five[k].x, want[k].x) << k;
    EXPECT_EQ(five[k].y, want[k].y) << k;
    EXPECT_EQ(five[k].colour, want[k].colour) << k;
    EXPECT_EQ(five[k].text, "A: 1") << k;
    EXPECT_EQ(five[k].font, "fs") << k;
    EXPECT_EQ(five[k].alpha, 0.5) << k;
  }
}

TEST_F(DrawingTest, SpriteFrameIsTheWholeFrameWrappedIntoTheCount) {
  struct Case {
    double frame;
    int shown;
  };
  // The frame is floored first and then wrapped into the four frames, also below zero: 5.5 becomes
  // 5 and then 1, while -0.5 becomes -1 and then 3. Truncating instead would show frame 0 for
  // -0.5. 1e9 is a multiple of four, so 1e9 + 2 shows frame 2.
  for (Case c : {Case{0, 0}, Case{3.9, 3}, Case{4, 0}, Case{5.5, 1}, Case{-0.5, 3}, Case{-1, 3}, Case{-4, 0},
                 Case{-5, 3}, Case{1e9 + 2, 2}}) {
    drawing_.begin_frame();
    draw_walk(c.frame);
    EXPECT_EQ(recorded<DrawSprite>(canvas_).at(0).frame, c.shown) << "frame " << c.frame;
  }
}

TEST_F(DrawingTest, UnknownPicturesDrawNothing) {
  // The fixture adds one sprite and no background, so neither 99 nor background 3 names a picture.
  // Such ids are passed over without a command.
  drawing_.sprite(99, 0, 0, 0, 1, 1, 0, kWhite, 1);
  drawing_.sprite_stretched(kNoSprite, 0, 0, 0, 5, 5, kWhite, 1);
  drawing_.background(3, 0, 0);
  EXPECT_TRUE(canvas_.commands().empty());
}

TEST_F(DrawingTest, CarriageReturnLineFeedIsOneLineBreak) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Only the pair \r\n turns into \n. A lone \r stays, in the middle or at the end, where looking
  // for a following \n must not run past the text. The bytes C2 A0, a no-break space in UTF-8,
  // pass through unchanged.
  for (Case c : {Case{"re-start\r\n\xC2\xA0then press: ", "re-start\n\xC2\xA0then press: "}, Case{"a\nb", "a\nb"},
                 Case{"a\r\n\r\nb", "a\n\nb"}, Case{"a\rb", "a\rb"}, Case{"end\r", "end\r"}}) {
    drawing_.begin_frame();
    drawing_.text(0, 0, c.in);
    EXPECT_EQ(recorded<DrawText>(canvas_).at(0).text, c.out);
  }
}

TEST_F(DrawingTest, LineStripOfOnePointRecordsNothing) {
  // A line needs two points, so a strip of one point or none is dropped before it reaches the
  // canvas.
  drawing_.line_strip({{5, 5}});
  drawing_.line_strip({});
  EXPECT_TRUE(canvas_.commands().empty());
}

TEST_F(DrawingTest, HealthBarClampsTheValueAndKeepsTheDirectionCode) {
  // -7 is clamped to 0 and gives the colour for an empty bar, 255; 250 is clamped to 100 and gives
  // the colour for a full one, 65280. Direction 5 is recorded as it came, since bar_fill
  // interprets the code later.
  drawing_.health_bar(262, 430, 526, 456, -7, kBlack, 255, 32768, 5, true, true);
  drawing_.health_bar(8, 104, 351, 136, 250, kBlack, 255, 65280, 5, false, false);
  auto bars = recorded<DrawHealthBar>(canvas_);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_DOUBLE_EQ(bars[0].value, 0);
  EXPECT_DOUBLE_EQ(bars[1].value, 100);
  EXPECT_EQ(bars[0].direction, 5);
  EXPECT_EQ(bar_colour(bars[0]), 255u);
  EXPECT_EQ(bar_colour(bars[1]), 65280u);
}

TEST(HealthBar, FillIsFromTheLeftUnlessTheCodeSaysRightTopOrBottom) {
  struct Case {
    int code;
    BarFill fill;
  };
  // Only 1, 2 and 3 pick another side. Codes outside the known ones, such as 5 and -1, fall back
  // to filling from the left.
  for (Case c : {Case{0, BarFill::from_left}, Case{1, BarFill::from_right}, Case{2, BarFill::from_top},
                 Case{3, BarFill::from_bottom}, Case{5, BarFill::from_left}, Case{-1, BarFill::from_left}}) {
    EXPECT_EQ(bar_fill(c.code), c.fill) << "code " << c.code;
  }
}

TEST(HealthBar, FillColourIsGradedByValue) {
  DrawHealthBar bar;
  bar.colour0 = make_colour(255, 0, 0);
  bar.colour100 = make_colour(0, 128, 0);
  // Halfway from red 255 to 0 is 127.5, which rounds up to 128; halfway from green 0 to 128 is 64.
  bar.value = 50;
  EXPECT_EQ(bar_colour(bar), make_colour(128, 64, 0));
}

TEST_F(DrawingTest, SurfaceTargetAndClear) {
  SurfaceId surface = drawing_.create_surface(1200, 720);
  ASSERT_TRUE(drawing_.surface_exists(surface));
  EXPECT_EQ(canvas_.surfaces().at(surface).width, 1200);
  EXPECT_DOUBLE_EQ(drawing_.texture_extent(surface).u, 1);

  ASSERT_TRUE(drawing_.set_target(surface));
  drawing_.clear(kBlack, 1);
  drawing_.reset_target();

  // Creating the surface records no command, so the list holds just the switch to it, the clear
  // and the switch back.
  ASSERT_EQ(canvas_.commands().size(), 3u);
  EXPECT_EQ(std::get<SetTarget>(canvas_.commands()[0]).surface, surface);
  EXPECT_EQ(std::get<ClearTarget>(canvas_.commands()[1]).colour, kBlack);
  EXPECT_EQ(std::get<SetTarget>(canvas_.commands()[2]).surface, kScreen);
  EXPECT_EQ(canvas_.target(), kScreen);
}

TEST_F(DrawingTest, ResettingTheTargetOnTheScreenIsHarmless) {
  // The screen is already the target, so no SetTarget is sent.
  drawing_.reset_target();
  EXPECT_TRUE(canvas_.commands().empty());
  EXPECT_EQ(drawing_.target(), kScreen);
}

TEST_F(DrawingTest, MissingSurfacesAreNotTargetsOrTextures) {
  EXPECT_FALSE(drawing_.set_target(42));
  // Four vertices are enough for a strip, so it is the unknown surface that keeps this one from
  // being drawn.
  drawing_.textured_strip(42, std::vector<TexturedVertex>(4), true);
  EXPECT_TRUE(canvas_.commands().empty());
  EXPECT_EQ(drawing_.create_surface(0, 10), kNoSurface);
}

TEST_F(DrawingTest, FreeingTheTargetReturnsToTheScreen) {
  SurfaceId surface = drawing_.create_surface(8, 8);
  drawing_.set_target(surface);
  // The surface is still the target when it is freed, so the drawing must send a SetTarget to the
  // screen as well as drop the surface.
  drawing_.free_surface(surface);
  EXPECT_FALSE(drawing_.surface_exists(surface));
  EXPECT_EQ(drawing_.target(), kScreen);
  EXPECT_EQ(std::get<SetTarget>(canvas_.commands().back()).surface, kScreen);
}

TEST_F(DrawingTest, LostSurfacesAreNoticedAndCanBeMadeAgain) {
  SurfaceId surface = drawing_.create_surface(8, 8);
  drawing_.set_target(surface);
  // The canvas loses its surfaces behind the drawing's back. By the next frame the old id must no
  // longer exist and the target must be the screen. A new surface gets a different id, so an id
  // kept from before the loss cannot name it by mistake.
  canvas_.lose_surfaces();
  drawing_.end_frame();
  drawing_.begin_frame();

  EXPECT_FALSE(drawing_.surface_exists(surface));
  EXPECT_EQ(drawing_.target(), kScreen);
  SurfaceId again = drawing_.create_surface(8, 8);
  EXPECT_NE(again, surface);
  EXPECT_TRUE(drawing_.surface_exists(again));
}

// A buffer sized from a long room must not ask more of the device than it
// takes; lowering the limit loses what no longer fits, as a device reset would.
TEST_F(DrawingTest, NoSurfaceIsMadeBeyondTheLargestSide) {
  EXPECT_EQ(drawing_.largest_surface(), kSafeSurfaceSide);
  EXPECT_EQ(drawing_.create_surface(kSafeSurfaceSide + 1, 8), kNoSurface);
  EXPECT_EQ(drawing_.create_surface(8, kSafeSurfaceSide + 1), kNoSurface);
  SurfaceId widest = drawing_.create_surface(kSafeSurfaceSide, 720);
  SurfaceId small = drawing_.create_surface(1024, 720, kBlack, 1);
  ASSERT_TRUE(drawing_.surface_exists(widest));
  drawing_.set_target(widest);
  // This takes effect without a new frame: widest no longer fits into 2048 and goes, and since it
  // was the target the canvas returns to the screen. small, 1024 by 720, still fits and stays.
  canvas_.set_largest_surface(2048);
  EXPECT_EQ(drawing_.largest_surface(), 2048);
  EXPECT_FALSE(drawing_.surface_exists(widest));
  EXPECT_EQ(canvas_.target(), kScreen);
  EXPECT_TRUE(drawing_.surface_exists(small));
  EXPECT_EQ(drawing_.create_surface(2049, 8), kNoSurface);
}

TEST_F(DrawingTest, ASurfaceKeepsTheFillItWasMadeWith) {
  SurfaceId plain = drawing_.create_surface(8, 8);
  SurfaceId black = drawing_.create_surface(8, 8, kBlack, 1);
  // A fill alpha above 1 is stored as 1. Without a fill argument the surface starts fully
  // transparent, at alpha 0.
  SurfaceId over = drawing_.create_surface(8, 8, kWhite, 3);
  EXPECT_EQ(canvas_.surfaces().at(plain).fill_alpha, 0);
  EXPECT_EQ(canvas_.surfaces().at(black).fill, kBlack);
  EXPECT_EQ(canvas_.surfaces().at(black).fill_alpha, 1);
  EXPECT_EQ(canvas_.surfaces().at(over).fill_alpha, 1);
}

TEST_F(DrawingTest, LastFrameStaysReadableUntilTheNextBegins) {
  draw_walk(0);
  // end_frame counts the frame but keeps its commands; the next begin_frame clears them. Whoever
  // reads a finished frame must do so between the two.
  drawing_.end_frame();
  EXPECT_EQ(canvas_.commands().size(), 1u);
  EXPECT_EQ(canvas_.frames(), 1);
  drawing_.begin_frame();
  EXPECT_TRUE(canvas_.commands().empty());
}

TEST_F(DrawingTest, FlushTexturesKeepsSurfaces) {
  SurfaceId surface = drawing_.create_surface(8, 8);
  drawing_.flush_textures();
  EXPECT_TRUE(std::holds_alternative<FlushTextures>(canvas_.commands().back()));
  EXPECT_TRUE(drawing_.surface_exists(surface));
}

}  // namespace
}  // namespace engine
