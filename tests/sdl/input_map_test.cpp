// Keys, mouse and fingers as the game sees them, from hand-made SDL events:
// no window is needed.
#include "engine/sdl/input_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::Input;
using engine::Point;
using engine::sdl::InputMapper;
using engine::sdl::key_code;
using engine::sdl::window_to_screen;
using engine::sdl::window_to_screen_clamped;

// A window size, a point in window pixels, and the point of the 800 x 480 screen it falls on, or
// nothing when it lies outside the screen.
struct WindowCase {
  const char* what;
  int window_w, window_h;
  double wx, wy;
  std::optional<Point> expected;
};

// The smaller of the two ratios sets the scale and the screen is centred. For 2000 x 960 that is
// 2, with bars of 200 at the sides, so 1799 becomes (1799 - 200) / 2 = 799.5. Left and top edges
// belong to the screen; right and bottom edges do not.
TEST(InputMapWindowToScreen, LetterboxesTheScreenIntoAnyWindow) {
  const std::vector<WindowCase> cases = {
      {"exact fit, top-left corner", 800, 480, 0, 0, Point{0, 0}},
      {"exact fit, last pixel", 800, 480, 799.5, 479.5, Point{799.5, 479.5}},
      {"exact fit, right edge is outside", 800, 480, 800, 240, std::nullopt},
      {"twice the size", 1600, 960, 800, 480, Point{400, 240}},
      {"wide: bars left and right", 1000, 480, 500, 240, Point{400, 240}},
      {"wide: left edge of the screen", 1000, 480, 100, 0, Point{0, 0}},
      {"wide: in the left bar", 1000, 480, 99, 240, std::nullopt},
      {"wide: in the right bar", 1000, 480, 900, 240, std::nullopt},
      {"wide and scaled: bottom-right corner", 2000, 960, 1799, 959, Point{799.5, 479.5}},
      {"tall: bars top and bottom", 800, 680, 400, 340, Point{400, 240}},
      {"tall: top-left corner", 800, 680, 0, 100, Point{0, 0}},
      {"tall: in the top bar", 800, 680, 400, 99, std::nullopt},
      {"tall: in the bottom bar", 800, 680, 400, 580, std::nullopt},
      {"tall and shrunk", 400, 1000, 200, 500, Point{400, 240}},
      {"a window with no area", 0, 0, 0, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<Point> got = window_to_screen(c.wx, c.wy, c.window_w, c.window_h);
    // Stops the test on a mismatch, so the reads of both points below happen only when both exist.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_DOUBLE_EQ(got->x, c.expected->x);
    EXPECT_DOUBLE_EQ(got->y, c.expected->y);
  }
}

// At 1000 x 480 the bars are 100 wide, so 990 would be 890 on the screen and is pulled back to
// 800. That is the very edge, which the unclamped lookup counts as outside.
TEST(InputMapWindowToScreen, ClampedPointsInTheBarsLandOnTheNearestEdge) {
  Point right = window_to_screen_clamped(990, 240, 1000, 480);
  EXPECT_DOUBLE_EQ(right.x, 800);
  EXPECT_DOUBLE_EQ(right.y, 240);
  Point top_left = window_to_screen_clamped(400, 10, 800, 680);
  EXPECT_DOUBLE_EQ(top_left.x, 400);
  EXPECT_DOUBLE_EQ(top_left.y, 0);
}

// Letters give the code of their capital: SDLK_a is 97 but must come out as 65. Keys the game has
// no code for give nothing instead of a number that might match another key.
TEST(InputMapKeys, KeysGiveTheGamesCodes) {
  const std::vector<std::pair<SDL_Keycode, std::optional<int>>> cases = {
      {SDLK_LEFT, 37},
      {SDLK_RIGHT, 39},
      {SDLK_UP, 38},
      {SDLK_DOWN, 40},
      {SDLK_a, 65},
      {SDLK_b, 66},
      {SDLK_d, 68},
      {SDLK_f, 70},
      {SDLK_l, 76},
      {SDLK_v, 86},
      {SDLK_z, 90},
      {SDLK_0, 48},
      {SDLK_SPACE, 32},
      {SDLK_F1, 112},
      {SDLK_F7, 118},
      {SDLK_F12, 123},
      {SDLK_ESCAPE, std::nullopt},
      {SDLK_RETURN, std::nullopt},
      {SDLK_LSHIFT, std::nullopt},
  };
  for (const auto& [key, code] : cases) EXPECT_EQ(key_code(key), code) << SDL_GetKeyName(key);
}

// ---- events -------------------------------------------------------------------------------

constexpr int kRegionCode = 200;

// Feeds hand-made events through the mapper into a real Input and asks that Input what a frame
// sees. Touch regions are asked after by code through the same held() as keys.
class InputMapperTest : public ::testing::Test {
 protected:
  // Frames see the events fed since the last one.
  void frame() {
    // The callback says yes to every handle, so only the events and regions decide the results.
    input.begin_frame([](engine::Handle) { return true; });
  }
  // In the default window the screen is drawn at its own size between side bars of 100, so a mouse
  // x is 100 more than the screen x.
  void feed(const SDL_Event& e, int w = 1000, int h = 480) { mapper.feed(e, w, h, input); }

  static SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  static SDL_Event button(Uint32 type, int x, int y, Uint8 which_button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which_button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // The left button is marked as down, as it is in a drag.
  static SDL_Event motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // Finger positions are fractions of the 800 x 480 screen, not of the window with its bars: x =
  // 0.75 is 600 on the screen, where a mouse would have to be at 700.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  std::vector<Point> presses() const { return input.touch_presses(); }

  // Both last through the whole test, because a move or a lift has meaning only after the press it
  // follows.
  Input input;
  InputMapper mapper;
};

TEST_F(InputMapperTest, KeysHoldTheirCodesAndUnknownKeysNothing) {
  feed(key(SDL_KEYDOWN, SDLK_b));
  feed(key(SDL_KEYDOWN, SDLK_ESCAPE));
  frame();
  // The whole list is compared, so a code made up for Escape would fail here too.
  EXPECT_EQ(input.held_codes(), std::vector<int>{66});
  feed(key(SDL_KEYUP, SDLK_b));
  frame();
  EXPECT_TRUE(input.released(66));
}

TEST_F(InputMapperTest, AutoRepeatDoesNotPressAgainAfterARelease) {
  feed(key(SDL_KEYDOWN, SDLK_LEFT));
  feed(key(SDL_KEYUP, SDLK_LEFT));
  feed(key(SDL_KEYDOWN, SDLK_LEFT, true));  // a stale repeat after the key went up
  frame();
  // The tap begins and ends before the first frame. By the second it is over, so the key could be
  // held only if the repeat had counted as a new press.
  frame();
  EXPECT_FALSE(input.held(37));
}

TEST_F(InputMapperTest, LeftClickIsOneTouchInScreenSpace) {
  feed(button(SDL_MOUSEBUTTONDOWN, 500, 240));  // 1000 x 480: bars of 100
  frame();
  ASSERT_EQ(presses().size(), 1u);
  EXPECT_DOUBLE_EQ(presses()[0].x, 400);
  EXPECT_DOUBLE_EQ(presses()[0].y, 240);
  feed(button(SDL_MOUSEBUTTONUP, 500, 240));
  frame();
  EXPECT_EQ(input.touch_releases().size(), 1u);
}

// SDL can send a finger's touch a second time as a mouse click, marked SDL_TOUCH_MOUSEID. Taking
// both would make two touches of one.
TEST_F(InputMapperTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
  feed(button(SDL_MOUSEBUTTONDOWN, 500, 240, SDL_BUTTON_RIGHT));
  feed(button(SDL_MOUSEBUTTONDOWN, 500, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  frame();
  EXPECT_TRUE(presses().empty());
}

TEST_F(InputMapperTest, PressesInTheBarsStartNoTouch) {
  feed(button(SDL_MOUSEBUTTONDOWN, 50, 240));
  feed(finger(SDL_FINGERDOWN, 1, 0.0f, 0.5f));  // SDL pins bar fingers to the edge
  // This window has no bar below, yet y = 1.0 is 480, the bottom edge, which is already outside
  // the screen.
  feed(finger(SDL_FINGERDOWN, 2, 0.5f, 1.0f));
  frame();
  EXPECT_TRUE(presses().empty());
  // Dragged onto the screen, the bar press still starts nothing.
  feed(motion(500, 240));
  feed(button(SDL_MOUSEBUTTONUP, 500, 240));
  frame();
  EXPECT_TRUE(presses().empty());
  EXPECT_TRUE(input.touch_releases().empty());
}

// Unclamped, 990 would be 890 on the screen, past the region's end at 820. Held at the edge it is
// 800, inside 780 to 820, so the region stays held only if the drag is clamped.
TEST_F(InputMapperTest, ALiveTouchDraggedIntoABarStaysOnTheEdge) {
  input.add_region({kRegionCode, 780, 0, 40, 480, {}});  // reaches past the right edge
  feed(button(SDL_MOUSEBUTTONDOWN, 500, 240));
  feed(motion(990, 240));  // deep in the right bar
  frame();
  EXPECT_TRUE(input.held(kRegionCode));
}

// Finger 7 lands at x = 40, inside the region that ends at 100, and finger 9 at 600, outside it.
// Each must be followed by its own id.
TEST_F(InputMapperTest, FingersAreSeparateTouchesAtTheSameTime) {
  input.add_region({kRegionCode, 0, 0, 100, 480, {}});
  feed(finger(SDL_FINGERDOWN, 7, 0.05f, 0.5f));
  feed(finger(SDL_FINGERDOWN, 9, 0.75f, 0.25f));
  frame();
  ASSERT_EQ(presses().size(), 2u);
  EXPECT_NEAR(presses()[1].x, 600, 1e-3);
  EXPECT_NEAR(presses()[1].y, 120, 1e-3);
  EXPECT_TRUE(input.held(kRegionCode));
  // Lifting the other finger keeps the first one's region held.
  feed(finger(SDL_FINGERUP, 9, 0.75f, 0.25f));
  frame();
  EXPECT_TRUE(input.held(kRegionCode));
  EXPECT_EQ(input.touch_releases().size(), 1u);
  // At x = 400 the finger is still down but has left the region, and that alone lets go of it.
  feed(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  frame();
  EXPECT_FALSE(input.held(kRegionCode));
}

// The reverse of the clicks made from touches: the mouse button's own event already starts the
// touch.
TEST_F(InputMapperTest, TouchesMadeFromTheMouseAreIgnored) {
  feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  frame();
  EXPECT_TRUE(presses().empty());
}

TEST_F(InputMapperTest, LosingFocusLetsGoOfEverything) {
  input.add_region({kRegionCode, 0, 0, 800, 480, {}});
  feed(key(SDL_KEYDOWN, SDLK_RIGHT));
  feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  frame();
  ASSERT_TRUE(input.held(39));
  ASSERT_TRUE(input.held(kRegionCode));
  // Once focus is gone, the key-up may go to another window, so without this the key would stay
  // held.
  feed(window(SDL_WINDOWEVENT_FOCUS_LOST));
  frame();
  EXPECT_FALSE(input.held(39));
  EXPECT_FALSE(input.held(kRegionCode));
  // The finger's later events belong to no touch.
  feed(finger(SDL_FINGERMOTION, 1, 0.1f, 0.5f));
  feed(finger(SDL_FINGERUP, 1, 0.1f, 0.5f));
  frame();
  EXPECT_TRUE(input.touch_releases().empty());
}

}  // namespace
