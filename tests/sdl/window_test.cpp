// The desktop window's choice of renderer, its fullscreen and the keys
// that switch it, under whatever video driver the tests run with
// (SDL_VIDEODRIVER=dummy on CI).
#include "engine/sdl/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/sdl/window_fit.h"
#include "engine/sdl/window_renderer.h"

namespace {

class WindowRendererTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Hints belong to the whole process, so one left set would choose the renderer for later tests
  // too. The destructor also runs when an ASSERT has ended the test early.
  ~WindowRendererTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

// Asked for by name, the software renderer is made without first trying an
// accelerated one; it draws the 800 x 480 frame, which the window shows
// through its own surface.
TEST_P(WindowRendererTest, SoftwareAskedForIsWhatTheWindowGets) {
  // Set before the window is made, because SDL reads the hint when a renderer is created.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
  engine::sdl::Window window({});
  SDL_RendererInfo info;
  ASSERT_EQ(SDL_GetRendererInfo(window.sdl_renderer(), &info), 0) << SDL_GetError();
  EXPECT_TRUE(info.flags & SDL_RENDERER_SOFTWARE) << info.name;
  int w = 0, h = 0;
  EXPECT_EQ(SDL_GetRendererOutputSize(window.sdl_renderer(), &w, &h), 0) << SDL_GetError();
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 480);
  EXPECT_NE(window.frame_surface(), nullptr);
  EXPECT_NE(SDL_GetWindowSurface(window.sdl_window()), nullptr) << SDL_GetError();
}

// Both spellings must work: the driver's name is matched without regard to case.
INSTANTIATE_TEST_SUITE_P(Hints, WindowRendererTest, ::testing::Values("software", "SOFTWARE"),
                         [](const auto& c) { return std::string(c.param); });

// However large the scale, the window stays on the display's free area at
// the screen's shape.
TEST(WindowSize, LargestScaleStaysOnTheDisplay) {
  // Scale 4 asks for 3200 x 1920, so on a smaller display the free area sets the size.
  engine::sdl::Window window({"lastline", 4, false});
  SDL_Rect usable{0, 0, 0, 0};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  auto [w, h] = window.size();
  EXPECT_LE(w, usable.w);
  EXPECT_LE(h, usable.h);
  EXPECT_EQ(w * 480, h * 800) << w << " x " << h;
  // The limit is the free width, or the width that the free height allows at 5:3. Rounding to
  // whole fifths loses less than 5 pixels: a free width of 1283 gives 1280.
  EXPECT_GE(w, std::min(usable.w, usable.h * 5 / 3) - 5) << "no more than a fifth's rounding below the most there is";
}

// The player's request, when there is one, decides before the other two strings are looked at.
struct ChoiceCase {
  const char* name;
  const char* asked;  // SDL_RENDER_DRIVER
  const char* renderer;
  const char* device;  // the GL renderer string
  bool software;
};

class RendererChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RendererChoiceTest, SoftwareWhereGlIsASoftwareRasteriserUnlessThePlayerSaysOtherwise) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(engine::sdl::software_renderer_wanted(c.asked, c.renderer, c.device), c.software);
}

// The graphics card's string holds "LLVM" just as llvmpipe's does, so a match on that word alone
// would send real hardware to the software renderer. The device counts only under a GL renderer,
// which is why llvmpipe beside direct3d11 stays false, and an empty device string is not taken for
// a rasteriser.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererChoiceTest,
    ::testing::Values(ChoiceCase{"Llvmpipe", "", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      ChoiceCase{"Softpipe", "", "opengl", "softpipe", true},
                      ChoiceCase{"Swrast", "", "opengles2", "Mesa swrast", true},
                      ChoiceCase{"AnyCase", "", "opengl", "LLVMpipe", true},
                      ChoiceCase{"AGpu", "", "opengl", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
                      ChoiceCase{"NoDeviceNamed", "", "opengl", "", false},
                      ChoiceCase{"NotGl", "", "direct3d11", "llvmpipe", false},
                      ChoiceCase{"PlayersGlWins", "opengl", "opengl", "llvmpipe", false},
                      ChoiceCase{"PlayersSoftware", "software", "", "", true},
                      ChoiceCase{"PlayersSoftwareAnyCase", "Software", "opengl", "radeonsi", true}),
    [](const auto& c) { return std::string(c.param.name); });

struct KeyCase {
  const char* name;
  Uint32 type;
  SDL_Keycode key;
  Uint16 mod;
  // Not 0 when the system sends the key again because it is held down.
  Uint8 repeat;
  bool toggles;
};

class FullscreenKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FullscreenKeyTest, F11OrAltWithEnterToggles) {
  const KeyCase& c = GetParam();
  // Zeroed first, so that the fields not set below hold no stray values.
  SDL_Event event{};
  event.type = c.type;
  event.key.keysym.sym = c.key;
  event.key.keysym.mod = c.mod;
  event.key.repeat = c.repeat;
  EXPECT_EQ(engine::sdl::fullscreen_toggle(event), c.toggles);
}

// Either Alt works with either Enter key. Releases and repeats must not toggle: otherwise one
// press would switch twice, and a held F11 would flip the window back and forth.
INSTANTIATE_TEST_SUITE_P(Cases, FullscreenKeyTest,
                         ::testing::Values(KeyCase{"F11", SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 0, true},
                                           KeyCase{"AltEnter", SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 0, true},
                                           KeyCase{"RightAltKeypad", SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT, 0, true},
                                           KeyCase{"EnterAlone", SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 0, false},
                                           KeyCase{"AltAlone", SDL_KEYDOWN, SDLK_LALT, KMOD_LALT, 0, false},
                                           KeyCase{"F11Released", SDL_KEYUP, SDLK_F11, KMOD_NONE, 0, false},
                                           KeyCase{"F11Repeated", SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1, false},
                                           KeyCase{"F10", SDL_KEYDOWN, SDLK_F10, KMOD_NONE, 0, false}),
                         [](const auto& c) { return std::string(c.param.name); });

// SDL gives the position and size of the window's inside, without its frame, which is also what
// fit_window returns, so the two can be compared directly.
SDL_Rect window_rect(SDL_Window* window) {
  SDL_Rect r{0, 0, 0, 0};
  SDL_GetWindowPosition(window, &r.x, &r.y);
  SDL_GetWindowSize(window, &r.w, &r.h);
  return r;
}

// Fullscreen the window covers the display whatever window manager there is
// or not, and back in a window it is fitted to the free area again.
TEST(WindowFullscreen, CoversTheDisplayAndFitsAgainWhenLeft) {
  // Made fullscreen from the start, so the first round of the loop checks what the constructor
  // did, with no switch before it.
  engine::sdl::Window window({"lastline", 1, true});
  SDL_Rect display{0, 0, 0, 0}, usable{0, 0, 0, 0};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  // No frame is passed, so this is the place of a window without borders.
  SDL_Rect fitted = engine::sdl::fit_window(1, usable);
  // Going round twice shows that leaving fullscreen restores the fitted place each time, and that
  // entering it again still covers the display.
  for (bool on : {true, false, true, false}) {
    SCOPED_TRACE(on);
    // Skipped in the first round, where the window is already fullscreen; each later round
    // switches once.
    if (window.fullscreen() != on) window.set_fullscreen(on);
    EXPECT_EQ(window.fullscreen(), on);
    SDL_Rect got = window_rect(window.sdl_window());
    SDL_Rect want = on ? display : fitted;
    EXPECT_TRUE(SDL_RectEquals(&got, &want)) << got.w << " x " << got.h << " at (" << got.x << ", " << got.y << ")";
  }
}

}  // namespace
