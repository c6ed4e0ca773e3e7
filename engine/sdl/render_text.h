#pragma once
// Text through SDL2_ttf in DejaVu Sans. Each line is rendered once in white
// and kept while it is in use, then tinted per draw: the same texts
// often repeat every frame. On a software screen an opaque outlined text keeps each line with
// its outline as one picture too (see outlined_text.h).
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/pictures.h"
#include "engine/sdl/outlined_text.h"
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
  // The same pixels as drawing its five texts in order; `screen`: the
  // software screen being drawn into, if that is the target.
  void draw(const DrawOutlinedText& text, const SoftScreen* screen);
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
  using OutlinedKey = std::tuple<int, bool, std::string, Colour, Colour>;  // ... outline, text colour
  struct Outlined {
    OutlinedPicture picture;
    bool made = false;
    std::uint64_t last_used = 0;
  };
  // A line of a text and where its white picture goes.
  struct Placed {
    std::string text;
    const Line* line;
    SDL_Rect where;
  };

  TTF_Font* font(const FontSpec& spec);
  const Line* line(const FontSpec& spec, TTF_Font* font, const std::string& text);
  const OutlinedPicture* outlined(const FontSpec& spec, TTF_Font* font, const std::string& text, Colour outline,
                                  Colour colour);
  std::vector<Placed> place(const DrawText& text);
  static bool composable(const std::array<std::vector<Placed>, kOutlineCopies + 1>& copies);

  SDL_Renderer* renderer_;
  const Pictures& pictures_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<LineKey, Line> lines_;
  std::map<OutlinedKey, Outlined> outlined_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
