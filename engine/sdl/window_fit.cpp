/*
 * Takes the tightest of three widths and derives the height from it; FrameFit repeats this once
 * the frame is known.
 */
#include "engine/sdl/window_fit.h"

#include <algorithm>

#include "engine/sdl/input_map.h"

namespace engine::sdl {

namespace {

// 800:480 is 5:3; a width of whole fifths keeps the height whole and exact.
constexpr int kShapeW = 5;
constexpr int kShapeH = 3;
static_assert(kScreenWidth * kShapeH == kScreenHeight * kShapeW);

}  // namespace

SDL_Rect fit_window(int scale, const SDL_Rect& usable, const WindowFrame& frame) {
  int room_w = usable.w - frame.left - frame.right;
  int room_h = usable.h - frame.top - frame.bottom;
  // At scale 2 in 1366 x 768 with a top border of 28, the widths are 1600, 1366 and 740 * 5 / 3 =
  // 1233; rounding down to fifths gives 1230 x 738.
  int w = std::min({kScreenWidth * scale, room_w, room_h * kShapeW / kShapeH});
  w = std::max(w / kShapeW * kShapeW, kScreenWidth / 4);
  int h = w / kShapeW * kShapeH;
  // Where the least size exceeds the room, the margin stays 0 and the window overhangs right or
  // below, keeping its top left inside.
  return {usable.x + frame.left + std::max(0, (room_w - w) / 2), usable.y + frame.top + std::max(0, (room_h - h) / 2),
          w, h};
}

SDL_Rect window_place(int scale, bool fullscreen, const std::optional<SDL_Rect>& display,
                      const std::optional<SDL_Rect>& usable, const WindowFrame& frame) {
  // With the display's bounds unknown, fullscreen falls through to the windowed placing.
  if (fullscreen && display) return *display;
  if (usable) return fit_window(scale, *usable, frame);
  return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), kScreenWidth * scale,
          kScreenHeight * scale};
}

bool frame_known(const WindowFrame& frame) { return frame.top + frame.left + frame.bottom + frame.right != 0; }

std::optional<SDL_Rect> FrameFit::fit(const WindowFrame& frame) {
  if (!waiting_ || !frame_known(frame)) return std::nullopt;
  waiting_ = false;
  return fit_window(scale_, usable_, frame);
}

}  // namespace engine::sdl
