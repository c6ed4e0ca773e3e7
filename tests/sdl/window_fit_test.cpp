// Where the window opens for a scale on a desktop of a given free area.
#include "engine/sdl/window_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::sdl::fit_window;
using engine::sdl::window_place;
using engine::sdl::WindowFrame;

// The scale multiplies the 800 x 480 screen, so 2 asks for 1600 x 960. `want` is the window
// without its frame, in the same desktop coordinates as `usable`.
struct FitCase {
  std::string name;
  int scale;
  SDL_Rect usable;
  WindowFrame frame;
  SDL_Rect want;
};

std::string text(const SDL_Rect& r) {
  return std::to_string(r.w) + " x " + std::to_string(r.h) + " at (" + std::to_string(r.x) + ", " +
         std::to_string(r.y) + ")";
}

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, KeepsTheShapeInsideTheFreeArea) {
  const FitCase& c = GetParam();
  SDL_Rect got = fit_window(c.scale, c.usable, c.frame);
  EXPECT_TRUE(SDL_RectEquals(&got, &c.want)) << "got " << text(got) << ", want " << text(c.want);
  // Cross-multiplied to check the 5:3 shape exactly, in whole numbers: 1745 x 1047 gives 837600 on
  // both sides.
  EXPECT_EQ(got.w * 480, got.h * 800) << text(got);
}

// The window may fill the free area less the frame. Unless the scale asks for less, its sides are
// 5 and 3 times one whole number, the smaller of width / 5 and height / 3, and the space left over
// is halved. In FrameFitsToo, 1596 x 928 remains, so min(319, 309) = 309 gives 1545 x 927, at x =
// 2 + 51 / 2 = 27 and y = 30. NeverBelowAQuarter comes out larger than its area and starts at the
// area's corner, not at a negative position.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFitTest,
    ::testing::Values(
        FitCase{"RoomToSpare", 1, {0, 0, 1600, 1000}, {}, {400, 260, 800, 480}},
        FitCase{"ExactlyTheDesktop", 2, {0, 0, 1600, 960}, {}, {0, 0, 1600, 960}},
        FitCase{"ThreeOnASmallerDesktop", 3, {0, 0, 1600, 1000}, {}, {0, 20, 1600, 960}},
        FitCase{"TallDesktopLimitsTheWidth", 4, {0, 0, 1080, 1920}, {}, {0, 636, 1080, 648}},
        FitCase{"WideDesktopLimitsTheHeight", 2, {0, 0, 2560, 720}, {}, {680, 0, 1200, 720}},
        FitCase{"WidthRoundsDownToWholeFifths", 2, {0, 0, 1283, 2000}, {}, {1, 616, 1280, 768}},
        FitCase{"PanelsMoveTheFreeArea", 3, {0, 32, 1920, 1048}, {}, {87, 32, 1745, 1047}},
        FitCase{"FrameFitsToo", 2, {0, 0, 1600, 960}, {30, 2, 2, 2}, {27, 30, 1545, 927}},
        FitCase{"SecondDisplay", 1, {1920, 0, 1280, 1024}, {}, {2160, 272, 800, 480}},
        FitCase{"NeverBelowAQuarter", 1, {0, 0, 150, 100}, {}, {0, 0, 200, 120}}),
    [](const auto& c) { return c.param.name; });

// The frame reads 0 when the window is made and comes with the window
// manager's first answers: the window is fitted again then, and only then.
struct FrameFitCase {
  std::string name;
  int scale;
  SDL_Rect usable;
  std::vector<WindowFrame> frames;  // as read, one after another
  int fitted_at;                    // the reading that fits; -1: none
  SDL_Rect want;
};

class FrameFitTest : public ::testing::TestWithParam<FrameFitCase> {};

TEST_P(FrameFitTest, FitsOnceWhenTheFrameIsFirstKnown) {
  const FrameFitCase& c = GetParam();
  // One object takes all the readings of a case, because having fitted once is state that it keeps
  // between calls.
  engine::sdl::FrameFit fit(c.scale, c.usable);
  for (std::size_t k = 0; k < c.frames.size(); ++k) {
    SCOPED_TRACE(k);
    std::optional<SDL_Rect> got = fit.fit(c.frames[k]);
    ASSERT_EQ(got.has_value(), static_cast<int>(k) == c.fitted_at);
    if (!got) continue;
    EXPECT_TRUE(SDL_RectEquals(&*got, &c.want)) << "got " << text(*got) << ", want " << text(c.want);
    const WindowFrame& f = c.frames[k];
    // The fitted rectangle leaves out the frame, so the frame is added back here: with y = 27, top
    // 24 and bottom 5 it spans 3 to 797 of 800.
    EXPECT_GE(got->y - f.top, c.usable.y);
    EXPECT_LE(got->y + got->h + f.bottom, c.usable.y + c.usable.h) << "its frame's bottom stays on the desktop";
  }
}

// In the first case 1280 x 800 less the frame leaves 1278 x 771, so min(255, 257) = 255 gives 1275
// x 765, at x = 1 + 3 / 2 = 2 and y = 24 + 6 / 2 = 27. Once fitted, neither a different frame nor
// an empty one moves the window again.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameFitTest,
    ::testing::Values(
        FrameFitCase{"ScaleTwoOnA1280x800Desktop", 2, {0, 0, 1280, 800}, {{}, {}, {24, 1, 5, 1}}, 2, {2, 27, 1275, 765}},
        FrameFitCase{"KnownAtOnce", 1, {0, 0, 1600, 1000}, {{30, 2, 2, 2}}, 0, {400, 274, 800, 480}},
        FrameFitCase{"OnlyTheFirstKnownFrameFits", 2, {0, 0, 1280, 800}, {{24, 1, 5, 1}, {40, 4, 4, 4}, {}}, 0,
                     {2, 27, 1275, 765}},
        FrameFitCase{"NoWindowManagerNeverFits", 2, {0, 0, 1280, 800}, {{}, {}, {}, {}}, -1, {}}),
    [](const auto& c) { return c.param.name; });

TEST(FrameFit, AWindowMadeWithoutAFreeAreaNeverFits) {
  engine::sdl::FrameFit none;
  EXPECT_FALSE(none.waiting());
  // Even a frame that is known gives no fit here, as there is no area to fit into.
  EXPECT_FALSE(none.fit({24, 1, 5, 1}));
}

struct PlaceCase {
  std::string name;
  int scale;
  bool fullscreen;
  // Empty where the display could not be asked.
  std::optional<SDL_Rect> display, usable;
  SDL_Rect want;
};

class WindowPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// Fullscreen covers the whole display, panels too, on whichever display it
// is: nothing else makes the window that large where no window manager acts.
TEST_P(WindowPlaceTest, FullscreenCoversTheDisplayAndAWindowFits) {
  const PlaceCase& c = GetParam();
  SDL_Rect got = window_place(c.scale, c.fullscreen, c.display, c.usable);
  EXPECT_TRUE(SDL_RectEquals(&got, &c.want)) << "got " << text(got) << ", want " << text(c.want);
}

// A marker that tells SDL to centre the window, not a coordinate. SDL defines it unsigned, while
// the fields of SDL_Rect are int.
constexpr int kCentred = static_cast<int>(SDL_WINDOWPOS_CENTERED);

// Fullscreen ignores the scale and the free area as long as the display is known; otherwise it
// falls back to the fitted window. With neither rectangle known the scale is taken as asked, 2
// giving 1600 x 960, since there is nothing to limit it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlaceTest,
    ::testing::Values(
        PlaceCase{"Fullscreen", 1, true, SDL_Rect{0, 0, 1280, 800}, SDL_Rect{0, 32, 1280, 768}, {0, 0, 1280, 800}},
        PlaceCase{"FullscreenOnASecondDisplay", 3, true, SDL_Rect{1920, 0, 1280, 1024}, SDL_Rect{1920, 0, 1280, 1024},
                  {1920, 0, 1280, 1024}},
        PlaceCase{"FullscreenOnAnUnknownDisplayFits", 1, true, std::nullopt, SDL_Rect{0, 0, 1600, 1000},
                  {400, 260, 800, 480}},
        PlaceCase{"WindowFits", 1, false, SDL_Rect{0, 0, 1600, 1000}, SDL_Rect{0, 0, 1600, 1000}, {400, 260, 800, 480}},
        PlaceCase{"NothingKnownCentresTheScale", 2, false, std::nullopt, std::nullopt,
                  {kCentred, kCentred, 1600, 960}}),
    [](const auto& c) { return c.param.name; });

}  // namespace
