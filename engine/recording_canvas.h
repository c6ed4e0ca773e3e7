#pragma once
// A canvas without a window: it keeps the commands of the current frame so
// tests can read them and a screenshot can replay them, and it stands in
// for surfaces by remembering their sizes.
#include <map>
#include <vector>

#include "engine/canvas.h"

namespace engine {

struct SurfaceSize {
  int width = 0;
  int height = 0;
};

class RecordingCanvas final : public Canvas {
 public:
  // Clears the list; the previous frame's list stays readable until then.
  void begin_frame() override;
  void end_frame() override;
  void submit(const DrawCommand& command) override;

  SurfaceId create_surface(int width, int height) override;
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
};

}  // namespace engine
