// One busy frame drawn by the software renderer at 800 x 480: rain, sprites,
// glow discs, outlined texts and the HUD. The goal is under 8 ms a frame;
// the parts are timed alone too, to show where the time goes. The renderer
// is told its surface, as screenshots tell it, so that discs and outlined
// texts take their software paths.
#include <benchmark/benchmark.h>

#include "bench/soft_target.h"
#include "engine/random.h"

namespace {

using namespace engine;

// Shared by the image and the catalogue entry in draw_frame, which must agree. The colour ramps
// below rely on it too: 31 * 8 = 248 still fits a byte, while a 33rd column would wrap to 0.
constexpr int kSpriteSize = 32;

// A 32 x 32 ball with a soft edge, and 24-pixel fonts.
class BenchPictures final : public Pictures {
 public:
  Image sprite_frame(SpriteId, int) const override {
    Image image(kSpriteSize, kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y)
      for (int x = 0; x < kSpriteSize; ++x) {
        // The centre of 32 pixels lies between pixels 15 and 16, hence 15.5. Pixel (0, 15) gives
        // about 0.97, inside the ball; the corner (0, 0) gives about 1.37, outside it.
        double d = std::hypot(x - 15.5, y - 15.5) / 16;
        std::uint8_t* p = image.at(x, y);
        p[0] = 200;
        p[1] = static_cast<std::uint8_t>(x * 8);
        p[2] = static_cast<std::uint8_t>(y * 8);
        p[3] = d < 1 ? 255 : 0;
      }
    return image;
  }
  // Empty, as is the sound below: no command built here draws a background or plays anything.
  Image background(BackgroundId) const override { return {}; }
  FontSpec font(std::string_view) const override { return {24, false}; }
  Sound sound(std::string_view) const override { return {}; }
};

enum class Part { rain, sprites, glows, texts, hud, all };

// All the drops travel in one command, so the rain adds 1 to the "commands" counter, not 3750.
void add_rain(std::vector<DrawCommand>& out, Random& random) {
  DrawLines rain;
  rain.blend = Blend::additive;
  for (int i = 0; i < 3750; ++i) {
    double x = random.random(800), y = random.random(480);
    rain.segments.push_back({x, y, x - 3, y + 12, make_colour(150, 150, 190), random.range(0.3, 0.6)});
  }
  out.push_back(std::move(rain));
}

void add_sprites(std::vector<DrawCommand>& out, Random& random) {
  for (int i = 0; i < 300; ++i) {
    DrawSprite s;
    s.sprite = 0;
    s.x = random.random(800);
    s.y = random.random(480);
    if (i % 3 == 0) s.xscale = -1;
    // Runs after the mirroring and overwrites it: sprite 15 is enlarged but not mirrored, sprite 3
    // only mirrored. Multiples of 10 are multiples of 5 too, so each rotated sprite is also an
    // enlarged one.
    if (i % 5 == 0) s.xscale = s.yscale = 1.5;
    if (i % 10 == 0) s.rotation = random.random(360);
    out.push_back(s);
  }
}

void add_glows(std::vector<DrawCommand>& out, Random& random) {
  const Colour colours[] = {make_colour(255, 128, 0), make_colour(0, 128, 255), make_colour(128, 255, 0),
                            make_colour(0, 255, 128), make_colour(255, 0, 128), make_colour(128, 0, 255),
                            make_colour(96, 96, 96)};
  // The 7 in the index is the length of the colour table and has to change with it.
  for (int i = 0; i < 100; ++i)
    out.push_back(DrawGradientCircle{random.random(800), random.random(480), random.range(24, 54), colours[i % 7],
                                     kBlack, 0.8, Blend::additive});
}

void add_outlined(std::vector<DrawCommand>& out, double x, double y, const std::string& text) {
  out.push_back(DrawOutlinedText{DrawText{"fs", x, y, text, make_colour(255, 255, 0)}, kBlack});
}

void add_texts(std::vector<DrawCommand>& out, Random& random) {
  // The amounts cycle from +10 to +60: i = 7 gives +20. The ranges stop short of 800 x 480 to
  // leave room for the text.
  for (int i = 0; i < 20; ++i)
    add_outlined(out, random.random(700), random.random(440), "+" + std::to_string(10 * (i % 6 + 1)));
}

// Takes no random numbers, so its place in frame() does not shift what the other parts draw.
void add_hud(std::vector<DrawCommand>& out) {
  out.push_back(
      DrawHealthBar{262, 430, 526, 456, 70, kBlack, make_colour(255, 0, 0), make_colour(0, 128, 0), 5, true, true});
  out.push_back(
      DrawHealthBar{8, 104, 351, 136, 40, kBlack, make_colour(255, 0, 0), make_colour(0, 255, 0), 5, false, false});
  add_outlined(out, 280, 10, "A: 120");
  add_outlined(out, 280, 50, "$: 4500");
  add_outlined(out, 710, 90, ": 3");
  add_outlined(out, 410, 90, "Level: 2");
}

// The generator is seeded afresh on each call, so a part gives the same commands in every run. The
// parts share it in turn, though: sprites alone lie elsewhere than in the full frame, where the
// rain has drawn its numbers first. The clear comes first and counts as a command; the full frame
// has 1 + 1 + 300 + 100 + 20 + 6 = 428.
std::vector<DrawCommand> frame(Part part) {
  Random random(7);
  std::vector<DrawCommand> out{ClearTarget{make_colour(20, 24, 40), 1}};
  if (part == Part::rain || part == Part::all) add_rain(out, random);
  if (part == Part::sprites || part == Part::all) add_sprites(out, random);
  if (part == Part::glows || part == Part::all) add_glows(out, random);
  if (part == Part::texts || part == Part::all) add_texts(out, random);
  if (part == Part::hud || part == Part::all) add_hud(out);
  return out;
}

// The catalogue and pictures are declared before the screen, whose renderer is given references to
// them, so they outlive it. The commands are built once, outside the timed loop, which measures
// drawing alone.
void draw_frame(benchmark::State& state, Part part) {
  Catalogue art;
  SpriteInfo ball;
  ball.name = "ball";
  ball.width = ball.height = kSpriteSize;
  ball.origin_x = ball.origin_y = kSpriteSize / 2.0;
  art.add_sprite(ball);
  BenchPictures pictures;
  bench::SoftTarget screen(art, pictures);
  std::vector<DrawCommand> commands = frame(part);
  // The map is empty because no command refers to an extra surface. The draw ends with a flush, so
  // queued work is counted in its own iteration.
  for (auto _ : state) screen.draw(commands, {});
  state.counters["commands"] = static_cast<double>(commands.size());
}

}  // namespace

// The counts in the names below are written by hand and must follow the loops in the add
// functions.
BENCHMARK_CAPTURE(draw_frame, full_frame, Part::all)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_frame, rain_3750_lines, Part::rain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_frame, sprites_300, Part::sprites)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_frame, glows_100, Part::glows)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_frame, outlined_texts_20, Part::texts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_frame, hud, Part::hud)->Unit(benchmark::kMillisecond);
