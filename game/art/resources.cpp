// Backdrops, fonts and the one sound.
#include <cmath>
#include <numbers>

#include "game/art/sheet.h"
#include "game/art/ui_backdrop.h"

namespace game::art {

namespace {

using engine::make_colour;

// Backdrops are drawn untiled at the view's top-left: 800 x 480, dark low
// down where the play is.
const Scene kRuins = {
    .sky_top = make_colour(8, 10, 28), .sky_bottom = make_colour(34, 40, 76), .glow = make_colour(60, 70, 120),
    .glow_y = 330, .disc = make_colour(236, 232, 210), .disc_x = 640, .disc_y = 86, .disc_r = 30, .stars = 160,
    .storm = false,
    .layers = {{Skyline::city, make_colour(30, 34, 62), 150, 250, 40, 90, 0.12},
               {Skyline::ruins, make_colour(19, 21, 40), 230, 320, 30, 80, 0.04},
               {Skyline::ruins, make_colour(9, 9, 18), 300, 370, 24, 60, 0}},
    .fog = make_colour(40, 50, 84), .seed = 7};

// The scenes live at namespace scope because the painters made by backdrop keep references to
// them.
const Scene kDusk = {
    .sky_top = make_colour(34, 8, 30), .sky_bottom = make_colour(170, 52, 30), .glow = make_colour(230, 100, 40),
    .glow_y = 300, .disc = make_colour(240, 120, 50), .disc_x = 230, .disc_y = 150, .disc_r = 50, .stars = 40,
    .storm = false,
    .layers = {{Skyline::ruins, make_colour(76, 24, 36), 170, 260, 40, 100, 0},
               {Skyline::ruins, make_colour(42, 14, 24), 240, 320, 30, 80, 0.03},
               {Skyline::ruins, make_colour(16, 6, 12), 300, 370, 24, 60, 0}},
    .fog = make_colour(60, 20, 24), .seed = 11};

// Third in the list returned by backgrounds, which makes it asset 2.
const Scene kMenuNight = {
    .sky_top = make_colour(4, 6, 20), .sky_bottom = make_colour(24, 30, 62), .glow = make_colour(50, 60, 110),
    .glow_y = 320, .disc = make_colour(242, 238, 220), .disc_x = 600, .disc_y = 130, .disc_r = 62, .stars = 260,
    .storm = false,
    .layers = {{Skyline::hills, make_colour(22, 28, 54), 250, 330, 0, 0, 0},
               {Skyline::city, make_colour(14, 16, 34), 210, 330, 30, 70, 0.1},
               {Skyline::hills, make_colour(7, 7, 16), 360, 420, 0, 0, 0}},
    .fog = make_colour(30, 36, 70), .seed = 5};

// The one scene with storm set; it also has no stars and a disc of radius 0.
const Scene kStorm = {
    .sky_top = make_colour(14, 18, 24), .sky_bottom = make_colour(52, 60, 70), .glow = make_colour(70, 90, 110),
    .glow_y = 320, .disc = make_colour(140, 150, 160), .disc_x = 150, .disc_y = 70, .disc_r = 0, .stars = 0,
    .storm = true,
    .layers = {{Skyline::city, make_colour(32, 36, 46), 160, 250, 40, 90, 0.05},
               {Skyline::ruins, make_colour(19, 21, 28), 230, 320, 30, 80, 0.02},
               {Skyline::ruins, make_colour(8, 8, 12), 300, 370, 24, 60, 0}},
    .fog = make_colour(44, 52, 60), .seed = 13};

// The painter captures scene by reference and runs later, so the argument must outlive the
// returned row. A temporary Scene passed here would leave it dangling.
BackgroundRow backdrop(const char* name, const Scene& scene) {
  return {name, 800, 480, [&scene](Paint& p) { paint_scene(p, scene); }};
}

// A rising major arpeggio, each note a sine with a touch of square,
// struck and decaying: 0.6 s at 44100 Hz.
engine::Sound start_sting() {
  constexpr int kRate = 44100;
  constexpr double kLength = 0.6;
  // C5, E5, G5 and C6 in hertz.
  constexpr double kNotes[] = {523.25, 659.25, 783.99, 1046.5};
  engine::Sound sound;
  sound.rate = kRate;
  // 44100 * 0.6 gives 26460 samples.
  auto count = static_cast<std::size_t>(kRate * kLength);
  sound.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate, v = 0;
    for (int n = 0; n < 4; ++n) {
      // Notes start at 0, 0.07, 0.14 and 0.21 s and ring on over one another; u is the time since
      // this note was struck.
      double start = n * 0.07, u = t - start;
      if (u < 0) continue;
      // The 5 ms ramp avoids a click at the strike, then the note decays to about 5% after half a
      // second.
      double envelope = std::min(1.0, u / 0.005) * std::exp(-u * 6.0);
      // Counting phase from u, not t, starts the note's sine at zero.
      double phase = 2 * std::numbers::pi * kNotes[n] * u;
      double square = std::sin(phase) >= 0 ? 1 : -1;
      // The square and the octave above brighten the sine; the weights add up to at most 1.07.
      v += envelope * (0.8 * std::sin(phase) + 0.12 * square + 0.15 * std::sin(2 * phase));
    }
    // Fades over the last 50 ms: at t = 0.575 the factor is 0.5.
    double tail = std::min(1.0, (kLength - t) / 0.05);  // no click at the end
    // The scale leaves headroom for overlapping notes. When the fourth is struck the envelopes add
    // up to at most 2.37, and 2.37 * 1.07 * 0.28 is about 0.71, below full scale. Check this again
    // if notes are added or moved closer together.
    sound.samples[i] = static_cast<float>(0.28 * v * tail);
  }
  return sound;
}

}  // namespace

// Asset order matters: asset 2 is the fixed backdrop of the menus.
std::vector<BackgroundRow> backgrounds() {
  // The position in this list is the asset number, not the digit in the name: background4 is asset
  // 1 and background6 is asset 3. Add new backdrops at the end to keep the existing numbers.
  return {backdrop("background0", kRuins), backdrop("background4", kDusk), backdrop("background2", kMenuNight),
          backdrop("background6", kStorm)};
}

std::vector<FontRow> fonts() {
  return {{"fs", {22, true}}, {"font7", {48, true}}, {"font8", {40, true}}};
}

// Builds the samples afresh on each call, with no cache here. A name other than sound4 gets a
// default Sound and no error.
engine::Sound synthesise_sound(const std::string& name) {
  if (name == "sound4") return start_sting();
  return {};
}

}  // namespace game::art
