#pragma once
// A canvas without a window: it keeps the commands of the current frame so
// tests can read them and a screenshot can replay them, and it stands in
// for surfaces by remembering their sizes.
#include <map>
#include <vector>

#include "engine/canvas.h"

namespace engine {

// A surface's size, and what it holds until something draws into it.
struct SurfaceSize {
  int width = 0;
  int height = 0;
  Colour fill = kBlack;
  double fill_alpha = 0;
};

// A side every device takes; a backend that knows its own limit says so.
inline constexpr int kSafeSurfaceSide = 4096;

class RecordingCanvas final : public Canvas {
 public:
  // Clears the list; the previous frame's list stays readable until then.
  void begin_frame() override;
  void end_frame() override;
  void submit(DrawCommand command) override;

  SurfaceId create_surface(int width, int height, Colour fill, double fill_alpha) override;
  int largest_surface() const override { return largest_; }
  // The device's limit; surfaces beyond a lowered limit are lost.
  void set_largest_surface(int side);
  bool surface_exists(SurfaceId surface) const override;
  void free_surface(SurfaceId surface) override;
  TextureExtent texture_extent(SurfaceId surface) const override;

  // What a device reset does: every surface is gone and the screen is the target.
  void lose_surfaces();

  const std::vector<DrawCommand>& commands() const { return commands_; }
  int frames() const { return frames_; }  // frames ended so far
  SurfaceId target() const { return target_; }
  const std::map<SurfaceId, SurfaceSize>& surfaces() const { return surfaces_; }

 private:
  std::vector<DrawCommand> commands_;
  std::map<SurfaceId, SurfaceSize> surfaces_;
  SurfaceId next_surface_ = kScreen + 1;
  SurfaceId target_ = kScreen;
  int frames_ = 0;
  int largest_ = kSafeSurfaceSide;
};

}  // namespace engine
