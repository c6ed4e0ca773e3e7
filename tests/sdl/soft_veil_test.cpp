// Stacked one-colour veils blended in one pass against the same copies made
// one after another: every bit of every pixel the same, over a screen of
// every value in every channel, for stacks that start opaque, stay clear,
// fade partly, or run as long as the shop door's.
#include "engine/sdl/soft_veil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/soft_sprite.h"
#include "sdl_owners.h"

namespace {

using engine::sdl::Veil;
using SurfacePtr = std::unique_ptr<SDL_Surface, engine::testing::SurfaceDeleter>;

struct StackCase {
  std::string name;
  std::vector<Veil> veils;
};

std::vector<Veil> door() {
  // One fade-out more each frame, each darker by 0.025 a step than the one after it.
  std::vector<Veil> veils;
  for (int k = 41; k >= 1; --k) veils.push_back({0xFF000000u, static_cast<Uint8>(std::min(255, (k * 255 + 20) / 40))});
  return veils;
}

void PrintTo(const StackCase& c, std::ostream* out) { *out << c.name; }

class SoftVeilTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(SoftVeilTest, OnePassBlendsAsCopyAfterCopy) {
  SurfacePtr once(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888));
  std::mt19937 random(3);
  auto* pixels = static_cast<Uint32*>(once->pixels);
  for (int i = 0; i < 64 * 48; ++i) pixels[i] = static_cast<Uint32>(random());
  for (int v = 0; v < 256; ++v) pixels[v] = static_cast<Uint32>(v) * 0x01010101u;  // every value, each channel
  SurfacePtr each(SDL_ConvertSurface(once.get(), once->format, 0));
  engine::sdl::SoftScreen screen{once.get(), {0, 0, 64, 48}, {0, 0, 64, 48}};
  SDL_Rect area{0, 0, 64, 40};
  engine::sdl::copy_veils(screen, area, GetParam().veils);

  screen.surface = each.get();
  for (const Veil& veil : GetParam().veils) {
    engine::sdl::SoftPicture picture{64, 40, std::vector<Uint32>(64 * 40, veil.colour), {}, true};
    picture.spans.assign(40, {0, (veil.colour >> 24) != 0 ? 64 : 0});
    engine::sdl::copy_picture(screen, SDL_FRect{0, 0, 64, 40}, picture, false, veil.fade);
  }
  for (int i = 0; i < 64 * 48; ++i)
    ASSERT_EQ(static_cast<Uint32*>(once->pixels)[i], static_cast<Uint32*>(each->pixels)[i])
        << "pixel " << i % 64 << ", " << i / 64;
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, SoftVeilTest,
    ::testing::Values(StackCase{"Two", {{0xFF000000u, 6}, {0xFF000000u, 128}}},
                      StackCase{"OpaqueFirst", {{0xFF204080u, 255}, {0x80FFFFFFu, 200}, {0x40102030u, 255}}},
                      StackCase{"Clear", {{0x00FFFFFFu, 255}, {0x00808080u, 17}}},
                      StackCase{"PartialColours", {{0x7FFF8000u, 255}, {0xC0003FFFu, 99}, {0x01FFFFFFu, 254},
                                                   {0xFEFEFEFEu, 1}, {0x80808080u, 128}}},
                      StackCase{"ShopDoor", door()}),
    [](const auto& c) { return c.param.name; });

}  // namespace
