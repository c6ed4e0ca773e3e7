// Screenshots: a known scene saved as PNG, and the built game asked for one
// after a headless run.
#include "engine/sdl/screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "font_pictures.h"
#include "sdl_owners.h"
#include "tests/engine/temp_folder.h"

namespace {

using engine::testing::SurfaceDeleter;

using namespace engine;
namespace fs = std::filesystem;

using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Every pixel as 0xRRGGBB.
std::set<Uint32> colours(SDL_Surface* picture) {
  // Converting to one known layout first lets the mask below work whatever pixel format the PNG
  // was loaded in. The converted copy is owned here and freed on return; the caller's surface is
  // left as it was.
  Picture argb(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0));
  std::set<Uint32> seen;
  for (int y = 0; y < argb->h; ++y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
    // to pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    // Masking off alpha makes two pixels that differ only in opacity count as one colour.
    for (int x = 0; x < argb->w; ++x) seen.insert(row[x] & 0xFFFFFF);
  }
  return seen;
}

// Keeps the alpha byte, unlike colours(), so a comparison also proves the pixel opaque. The point
// must lie inside the picture.
Uint32 colour_at(SDL_Surface* picture, int x, int y) {
  Picture argb(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0));
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
  return row[x];
}

class ScreenshotTest : public ::testing::Test {
 protected:
  // Declared before dir_, which is initialised from it: members are built in declaration order.
  TempFolder folder_{"lastline-shot"};
  const fs::path dir_ = folder_.path();
};

TEST_F(ScreenshotTest, KnownSceneIsSavedOpaqueAtScreenSize) {
  std::string png = (dir_ / "scene.png").string();
  std::vector<DrawCommand> scene{DrawRectangle{100, 100, 199, 199, make_colour(255, 0, 0), 1},
                                 DrawText{"any", 300, 50, "Score", kWhite}};
  Catalogue art;
  engine::testing::FontPictures pictures{16};
  std::string error;
  ASSERT_TRUE(sdl::save_screenshot(scene, {}, art, pictures, png, error)) << error;
  Picture saved(IMG_Load(png.c_str()));
  ASSERT_TRUE(saved) << IMG_GetError();
  EXPECT_EQ(saved->w, 800);
  EXPECT_EQ(saved->h, 480);
  // The rectangle runs from 100 to 199 both ways, so (150, 150) is inside it and (50, 150) is left
  // of it, on the opaque black ground.
  EXPECT_EQ(colour_at(saved.get(), 150, 150), 0xFFFF0000u);
  EXPECT_EQ(colour_at(saved.get(), 50, 150), 0xFF000000u);
  // Ground and rectangle account for two colours; a third can only come from the text.
  EXPECT_GT(colours(saved.get()).size(), 2u);
}

TEST_F(ScreenshotTest, UnwritablePathIsAReasonNotACrash) {
  Catalogue art;
  engine::testing::FontPictures pictures{16};
  std::string error;
  // The folder "absent" is never made, so the file cannot be created there. The reason has to name
  // the path and stay on one line.
  EXPECT_FALSE(sdl::save_screenshot({}, {}, art, pictures, (dir_ / "absent" / "x.png").string(), error));
  EXPECT_NE(error.find("absent"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// The art may not be painted yet, so the game's own picture is only checked
// for being there at screen size; a drawn scene is checked above.
TEST_F(ScreenshotTest, HeadlessRunWithoutADisplaySavesTheLastFrame) {
  fs::path png = dir_ / "last.png";
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" + std::string(LASTLINE_BINARY) +
                        "' --headless --frames 30 --room showcase --save-dir '" + (dir_ / "save").string() + "' --screenshot '" +
                        png.string() + "' 2>/dev/null";
  int status = std::system(command.c_str());
  // The exit code means something only after a normal exit, hence the order of the two tests.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  Picture saved(IMG_Load(png.c_str()));
  ASSERT_TRUE(saved) << IMG_GetError();
  EXPECT_EQ(saved->w, 800);
  EXPECT_EQ(saved->h, 480);
  EXPECT_GT(colours(saved.get()).size(), 200u) << "the showcase's art should fill the picture";
}

}  // namespace
