#pragma once
// Outlined text on a software screen. SDL's software blit of a line costs
// far more than its pixels do, so each opaque outlined line is composed
// once into a picture of what its five blends (the four outline copies,
// then the text) leave, and laid down from that in one pass.
//
// One plain picture blended once would not do: SDL rounds down at every
// blend, so where copies overlap at their soft edges five blends and one
// part by up to 3. The picture therefore keeps, for such pixels, the copies
// that blend there, and replays SDL's arithmetic on them.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <vector>

#include "engine/canvas.h"
#include "engine/sdl/soft_screen.h"

namespace engine::sdl {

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
