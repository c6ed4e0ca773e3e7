#pragma once
// Text through SDL2_ttf in DejaVu Sans. Each line is rendered once in white
// and kept while it is in use, then tinted per draw: HUD texts repeat every
// frame, and an outlined text draws the same line five times.
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/pictures.h"
#include "engine/sdl/render_common.h"

namespace engine::sdl {

inline constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class TextPainter {
 public:
  // Throws std::runtime_error when a font file is missing or SDL2_ttf does not start.
  TextPainter(SDL_Renderer* renderer, const Pictures& pictures);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  void draw(const DrawText& text);
  // Drops the lines no frame has drawn for a while.
  void end_frame();
  void clear();

 private:
  struct Line {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    std::uint64_t last_used = 0;
  };
  using LineKey = std::tuple<int, bool, std::string>;

  TTF_Font* font(const FontSpec& spec);
  const Line* line(const FontSpec& spec, TTF_Font* font, const std::string& text);

  SDL_Renderer* renderer_;
  const Pictures& pictures_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<LineKey, Line> lines_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
