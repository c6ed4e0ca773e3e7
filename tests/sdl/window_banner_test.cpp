// The desktop window reaches no ad network and draws nothing in a banner's
// place: after the title asks for its banner, the window shows the frame the
// game drew and only that.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/recording_canvas.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/services.h"
#include "engine/sdl/window.h"
#include "engine/world.h"
#include "game/game.h"
#include "sdl_owners.h"
#include "tests/game/game_fixture.h"

namespace {

using Picture = std::unique_ptr<SDL_Surface, engine::testing::SurfaceDeleter>;

Picture pixels_of(SDL_Renderer* renderer) {
  Picture out(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0)
    return nullptr;
  return out;
}

TEST(WindowBanner, TheWindowShowsTheGamesFrameAndNoBanner) {
  game::Assets& assets = game::testing::shared_assets();
  engine::RecordingCanvas canvas;
  engine::sdl::Window window({});
  engine::sdl::SdlServices services(assets.art, nullptr, window.sdl_window());
  engine::World world(assets.catalogue, canvas, services, 1);
  game::install(world);
  game::start(world, {.room = "room2"});
  engine::sdl::Renderer renderer(window.sdl_renderer(), assets.catalogue, assets.art, window.frame_surface());
  engine::sdl::run_loop(window, world, canvas, renderer, {.frames = 3});
  ASSERT_FALSE(services.banners().empty());
  Picture shown = pixels_of(window.sdl_renderer());
  ASSERT_TRUE(shown) << SDL_GetError();
  // The last frame drawn again, alone, as the loop draws every frame.
  window.begin_screen();
  renderer.draw(canvas.commands(), canvas.surfaces());
  Picture frame = pixels_of(window.sdl_renderer());
  ASSERT_TRUE(frame) << SDL_GetError();
  long differ = 0;
  for (int y = 0; y < 480; ++y) {
    const auto* a =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch);
    const auto* b =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch);
    for (int x = 0; x < 800; ++x) differ += a[x] != b[x];
  }
  EXPECT_EQ(differ, 0) << "pixels that differ from the game's frame";
}

}  // namespace
