// The window's scaling of a row of tiles, at every scale from 1 to 2.5 in
// tenths: the same, pixel for pixel, as the row drawn as one picture and
// scaled up as a whole. Drawn command by command at a scale that is not
// whole, each tile would be scaled and smoothed on its own and the tiles
// would meet at seams.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/sdl/renderer.h"
#include "engine/sdl/window.h"

namespace {

using namespace engine;

constexpr int kTile = 40;
constexpr int kTiles = 12;

// A tile of a street: shaded along both axes, lighter at its edges.
std::uint8_t* paint_tile_pixel(Image& image, int x, int y, int tile_x) {
  std::uint8_t* p = image.at(x, y);
  bool edge = tile_x == 0 || tile_x == kTile - 1 || y == 0 || y == 23;
  p[0] = static_cast<std::uint8_t>(edge ? 230 : 60 + tile_x * 3);
  p[1] = static_cast<std::uint8_t>(edge ? 220 : 90 + y * 5);
  p[2] = static_cast<std::uint8_t>(edge ? 200 : 40);
  p[3] = 255;
  return p;
}

// "tile" is one tile; "row" is twelve of them side by side.
class TilePictures final : public Pictures {
 public:
  SpriteId row = kNoSprite;

  Image sprite_frame(SpriteId sprite, int) const override {
    int tiles = sprite == row ? kTiles : 1;
    Image image(kTile * tiles, 24);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < kTile * tiles; ++x) paint_tile_pixel(image, x, y, x % kTile);
    return image;
  }
  Image background(BackgroundId) const override { return {}; }
  FontSpec font(std::string_view) const override { return {}; }
  Sound sound(std::string_view) const override { return {}; }
};

class WindowScaleTest : public ::testing::Test {
 protected:
  WindowScaleTest() {
    tile_ = art_.add_sprite(info("tile", kTile));
    pictures_.row = row_ = art_.add_sprite(info("row", kTile * kTiles));
  }

  static SpriteInfo info(const char* name, int width) {
    SpriteInfo s;
    s.name = name;
    s.width = width;
    s.height = 24;
    return s;
  }

  // The window's pixels after one frame of `commands` at `scale`.
  std::vector<Uint32> shown(double scale, const std::vector<DrawCommand>& commands) {
    SDL_SetWindowSize(window_.sdl_window(), static_cast<int>(std::lround(800 * scale)),
                      static_cast<int>(std::lround(480 * scale)));
    window_.begin_screen();
    renderer_.draw(commands, {});
    window_.present();
    SDL_Surface* surface = SDL_GetWindowSurface(window_.sdl_window());
    std::vector<Uint32> pixels;
    if (!surface) return pixels;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
  }

  DrawSprite at(SpriteId sprite, double x, double y) const {
    DrawSprite s;
    s.sprite = sprite;
    s.x = x;
    s.y = y;
    return s;
  }

  Catalogue art_;
  SpriteId tile_ = kNoSprite, row_ = kNoSprite;
  TilePictures pictures_;
  sdl::Window window_{{}};
  sdl::Renderer renderer_{window_.sdl_renderer(), art_, pictures_, window_.frame_surface()};
};

TEST_F(WindowScaleTest, TilesMeetWithoutSeamsAtEveryScale) {
  const double x = 17.5, y = 322;
  std::vector<DrawCommand> tiles{ClearTarget{make_colour(20, 30, 90), 1}};
  for (int k = 0; k < kTiles; ++k) tiles.push_back(at(tile_, x + k * kTile, y));
  std::vector<DrawCommand> row{ClearTarget{make_colour(20, 30, 90), 1}, at(row_, x, y)};
  for (int tenths = 10; tenths <= 25; ++tenths) {
    double scale = tenths / 10.0;
    SCOPED_TRACE(scale);
    std::vector<Uint32> got = shown(scale, tiles), want = shown(scale, row);
    ASSERT_FALSE(want.empty()) << SDL_GetError();
    ASSERT_EQ(got.size(), want.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < got.size(); ++i) differ += got[i] != want[i];
    EXPECT_EQ(differ, 0u) << "pixels where the tiles differ from the whole row";
  }
}

}  // namespace
