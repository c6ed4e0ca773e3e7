#pragma once
// The game's outlined text: four copies in the outline colour one pixel
// left, right, up and down of the text, then the text over them (see
// game/common/draw_text_ol.cpp). SDL's software blit of a line costs far
// more than its pixels do, so on a software screen each opaque outlined
// line is composed once into a picture of what its five blends leave, and
// laid down from that in one pass.
//
// One plain picture blended once would not do: SDL rounds down at every
// blend, so where copies overlap at their soft edges five blends and one
// part by up to 3. The picture therefore keeps, for such pixels, the copies
// that blend there, and replays SDL's arithmetic on them.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/canvas.h"
#include "engine/sdl/soft_screen.h"

namespace engine::sdl {

inline constexpr std::size_t kOutlineCopies = 4;

// Where the outline's copies lie from the text, in the order they are drawn.
inline constexpr std::array<SDL_Point, kOutlineCopies> kOutlineOffsets{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// The four outline copies, then the text.
using OutlinedText = std::array<const DrawText*, kOutlineCopies + 1>;

// The five commands from `at` on, when they are an opaque outlined text
// with normal blending; below full opacity five blends differ from one.
std::optional<OutlinedText> outlined_text(const std::vector<DrawCommand>& commands, std::size_t at);

// SDL blends a tinted text line with its exact integer arithmetic only when
// the tint is not white (a white one takes a rounder path of its own).
bool composable_colours(Colour outline, Colour text);

// One line with its outline as the five blends leave it, two pixels wider
// and higher than the line; its top-left lies one pixel up and left of the
// line's.
struct OutlinedPicture {
  // A pixel no copy covers fully, with the premultiplied copies (alpha,
  // red, green, blue) that blend there, in drawing order.
  struct Blend {
    int at = 0;  // y * width + x
    int count = 0;
    std::array<Uint32, kOutlineCopies + 1> copies{};
  };
  int width = 0;
  int height = 0;
  std::vector<Uint32> fixed;  // per pixel: what the blends leave whatever lay there; alpha 0 where not so
  std::vector<Blend> blends;
};

// From the line's white rendering (w x h ARGB8888 texels, rows top to bottom).
OutlinedPicture outlined_picture(const std::vector<Uint32>& line, int w, int h, Colour outline, Colour text);

// Lays the picture with its top-left at `at`, in viewport pixels.
void lay(const OutlinedPicture& picture, const SoftScreen& screen, SDL_Point at);

}  // namespace engine::sdl
