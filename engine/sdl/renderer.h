#pragma once
// Replays the runtime's draw commands through an SDL_Renderer.
#include <SDL.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "engine/recording_canvas.h"
#include "engine/sdl/render_common.h"
#include "engine/sdl/render_glow.h"
#include "engine/sdl/render_pictures.h"
#include "engine/sdl/render_text.h"
#include "engine/sdl/soft_screen.h"
#include "engine/sdl/soft_veil.h"
#include "engine/sprite.h"

namespace engine::sdl {

class Renderer {
 public:
  // Draws into `target`: a renderer whose target at each draw() is an
  // 800 x 480 texture (or its own, 800 x 480 in the commands' units), or a
  // software renderer on an 800 x 480 surface, which is then `screen` (SDL
  // does not tell it) so that pictures and glow discs can be blended into
  // it directly. Throws std::runtime_error when the DejaVu font files are
  // missing.
  Renderer(SDL_Renderer* target, const Catalogue& art, const Pictures& pictures, SDL_Surface* screen = nullptr);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // One frame's commands in order. Surfaces are made on first use from
  // `surfaces` (id -> size and fill) and keep their content across frames;
  // those no longer listed are released. The screen is the target the
  // renderer has when called; drawing ends with it as the target again.
  void draw(const std::vector<DrawCommand>& commands, const std::map<SurfaceId, SurfaceSize>& surfaces);

  // Where the sprites and backgrounds come from, to paint them ahead of their first draw.
  PictureCache& pictures() { return pictures_; }
  // The device's largest texture side; 0 when it names none.
  int largest_texture() const;
  // Pictures and texts are painted again when next drawn.
  void flush_textures();
  // SDL_RENDER_TARGETS_RESET: surface contents are gone.
  void targets_reset();
  // SDL_RENDER_DEVICE_RESET: every texture is gone.
  void device_reset();

 private:
  void paint(const DrawSprite& sprite);
  void paint(const DrawStretched& sprite);
  void paint(const DrawBackground& background);
  void paint(const DrawText& text);
  void paint(const DrawOutlinedText& text);
  void paint(const DrawRectangle& rectangle);
  void paint(const DrawHealthBar& bar);
  void paint(const DrawGradientCircle& circle);
  void paint(const DrawLineStrip& strip);
  void paint(const DrawLines& lines);
  void paint(const DrawTexturedStrip& strip);
  void paint(const SetTarget& target);
  void paint(const ClearTarget& clear);
  void paint(const FlushTextures&);
  // A copy at the picture's own size, untinted, unturned and upright, blended
  // normally into the software screen by our own code; false, and nothing
  // drawn, when SDL must draw it.
  bool copied_straight(SDL_Texture* texture, const SDL_FRect& where, int flip, Colour tint, double alpha, Blend blend);
  std::optional<std::pair<SDL_Rect, Veil>> veil(const SoftScreen& screen, const DrawCommand& command);
  std::size_t paint_veils(const std::vector<DrawCommand>& commands, std::size_t i);

  struct Surface {
    TexturePtr texture;
    SurfaceSize size;
  };

  void forget_lost_surfaces();
  SDL_Texture* surface_texture(SurfaceId surface);
  void bind(SDL_Texture* target);
  SDL_Rect drawing_area() const;
  SDL_Texture* mirrored(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  SDL_Surface* screen_;
  const Catalogue& art_;
  PictureCache pictures_;
  TextPainter text_;
  GlowPainter glow_;
  const std::map<SurfaceId, SurfaceSize>* listed_ = nullptr;  // during draw()
  std::map<SurfaceId, Surface> surfaces_;
  std::map<SDL_Texture*, TexturePtr> mirrors_;  // by the picture they mirror
  SDL_Texture* screen_target_ = nullptr;  // the screen during draw(); null: the renderer's own
  SDL_Texture* target_ = nullptr;         // null: the screen
  bool dropping_ = false;          // the target surface no longer exists
};

}  // namespace engine::sdl
