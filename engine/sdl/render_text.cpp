#include "engine/sdl/render_text.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine::sdl {

namespace {

// Long enough that a text shown every other frame or blinking stays cached.
constexpr std::uint64_t kKeepFrames = 120;

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

double aligned(double at, double size, int align) { return at - size * align / 2; }

int halign_step(HAlign a) { return a == HAlign::left ? 0 : a == HAlign::centre ? 1 : 2; }
int valign_step(VAlign a) { return a == VAlign::top ? 0 : a == VAlign::middle ? 1 : 2; }

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, const Pictures& pictures) : renderer_(renderer), pictures_(pictures) {
  for (const char* file : {kRegularFontFile, kBoldFontFile})
    if (!std::filesystem::exists(file))
      throw std::runtime_error(std::string("font file ") + file + " is missing (package fonts-dejavu-core)");
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL2_ttf does not start: ") + TTF_GetError());
}

TextPainter::~TextPainter() {
  lines_.clear();
  for (auto& entry : fonts_)
    if (entry.second) TTF_CloseFont(entry.second);
  TTF_Quit();
}

TTF_Font* TextPainter::font(const FontSpec& spec) {
  auto key = std::make_pair(spec.size, spec.bold);
  auto found = fonts_.find(key);
  if (found == fonts_.end())
    found = fonts_.emplace(key, TTF_OpenFont(spec.bold ? kBoldFontFile : kRegularFontFile, spec.size)).first;
  return found->second;
}

const TextPainter::Line* TextPainter::line(const FontSpec& spec, TTF_Font* font, const std::string& text) {
  LineKey key{spec.size, spec.bold, text};
  auto found = lines_.find(key);
  if (found == lines_.end()) {
    Line made;
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (surface) {
      made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      made.width = surface->w;
      made.height = surface->h;
    }
    found = lines_.emplace(std::move(key), std::move(made)).first;
  }
  found->second.last_used = frame_;
  return found->second.texture ? &found->second : nullptr;
}

void TextPainter::draw(const DrawText& text) {
  FontSpec spec = pictures_.font(text.font);
  if (spec.size <= 0) return;
  TTF_Font* f = font(spec);
  if (!f) return;
  std::vector<std::string> lines = split_lines(text.text);
  int skip = TTF_FontLineSkip(f);
  double height = static_cast<double>(skip) * static_cast<double>(lines.size() - 1) + TTF_FontHeight(f);
  double top = aligned(text.y, height, valign_step(text.valign));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line* l = lines[i].empty() ? nullptr : line(spec, f, lines[i]);
    if (!l) continue;
    double left = aligned(text.x, l->width, halign_step(text.halign));
    SDL_Rect where{static_cast<int>(std::lround(left)),
                   static_cast<int>(std::lround(top + static_cast<double>(skip) * static_cast<double>(i))), l->width,
                   l->height};
    modulate(l->texture.get(), text.colour, text.alpha, text.blend);
    SDL_RenderCopy(renderer_, l->texture.get(), nullptr, &where);
  }
}

void TextPainter::end_frame() {
  ++frame_;
  std::erase_if(lines_, [this](const auto& entry) { return frame_ - entry.second.last_used > kKeepFrames; });
}

void TextPainter::clear() { lines_.clear(); }

}  // namespace engine::sdl
