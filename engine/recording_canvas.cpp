/*
 * Records a frame's commands in order and keeps a table of surfaces in place of real ones. The
 * target follows the submitted commands and falls back to the screen whenever its surface goes.
 */
#include "engine/recording_canvas.h"

#include <utility>

namespace engine {

void RecordingCanvas::begin_frame() { commands_.clear(); }

void RecordingCanvas::end_frame() { ++frames_; }

void RecordingCanvas::submit(DrawCommand command) {
  // Read before the move below, which may empty the command.
  if (const auto* set = std::get_if<SetTarget>(&command)) target_ = set->surface;
  commands_.push_back(std::move(command));
}

SurfaceId RecordingCanvas::create_surface(int width, int height, Colour fill, double fill_alpha) {
  // A refused size uses up no id.
  if (width <= 0 || height <= 0 || width > largest_ || height > largest_) return kNoSurface;
  SurfaceId id = next_surface_++;
  surfaces_[id] = {width, height, fill, fill_alpha};
  return id;
}

void RecordingCanvas::set_largest_surface(int side) {
  largest_ = side;
  std::erase_if(surfaces_, [side](const auto& entry) { return entry.second.width > side || entry.second.height > side; });
  // The target may have been among the surfaces just erased.
  if (target_ != kScreen && !surface_exists(target_)) target_ = kScreen;
}

bool RecordingCanvas::surface_exists(SurfaceId surface) const { return surfaces_.count(surface) != 0; }

void RecordingCanvas::free_surface(SurfaceId surface) {
  surfaces_.erase(surface);
  if (target_ == surface) target_ = kScreen;
}

TextureExtent RecordingCanvas::texture_extent(SurfaceId surface) const {
  return surface_exists(surface) ? TextureExtent{1, 1} : TextureExtent{0, 0};
}

void RecordingCanvas::lose_surfaces() {
  // next_surface_ is not reset, so an id from before the loss never names a newer surface.
  surfaces_.clear();
  target_ = kScreen;
}

}  // namespace engine
