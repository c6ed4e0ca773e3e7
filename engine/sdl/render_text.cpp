/*
 * Lays out and draws text line by line, caching each line's white rendering and tinting it at draw
 * time. Plain text goes through place(), which finds or renders the lines and positions them, and
 * then draw() copies them to the target. Outlined text on a software screen is composed into one
 * cached picture per line when the result would match; otherwise its five texts are drawn one
 * after another. Cache entries carry the frame they were last asked for, and end_frame() uses that
 * to drop stale ones.
 */
#include "engine/sdl/render_text.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine::sdl {

namespace {

// Long enough that a text shown every other frame or blinking stays cached.
constexpr std::uint64_t kKeepFrames = 120;

// Keeps empty lines: "a\n\nb" gives "a", "", "b", and an empty text gives one empty line. The
// result therefore has at least one entry, which place() relies on when it subtracts one from the
// count.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// `align` counts halves of the size to step back: for a size of 30 at 100, steps 0, 1 and 2 give
// 100, 85 and 70.
double aligned(double at, double size, int align) { return at - size * align / 2; }

int halign_step(HAlign a) { return a == HAlign::left ? 0 : a == HAlign::centre ? 1 : 2; }
int valign_step(VAlign a) { return a == VAlign::top ? 0 : a == VAlign::middle ? 1 : 2; }

// The outlined picture of a line reaches one pixel past it on every side.
SDL_Rect outlined_rect(const SDL_Rect& line) { return {line.x - 1, line.y - 1, line.w + 2, line.h + 2}; }

// The line rendered in white, as the texture of each copy holds it.
bool white_line(TTF_Font* font, const std::string& text, std::vector<Uint32>& out, int& w, int& h) {
  SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  // Converted so that one pixel is exactly one Uint32, which the row copy below depends on.
  SurfacePtr surface(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!surface || SDL_LockSurface(surface.get()) != 0) return false;
  w = surface->w;
  h = surface->h;
  out.resize(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    // The pitch is in bytes and can exceed the width of the pixels, so rows are stepped by bytes
    // and packed without padding into `out`.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    std::copy(row, row + w, out.begin() + y * w);
  }
  SDL_UnlockSurface(surface.get());
  return true;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, const Pictures& pictures) : renderer_(renderer), pictures_(pictures) {
  // Checked here because fonts are opened only on first use, where a failure just leaves the text
  // undrawn.
  for (const char* file : {kRegularFontFile, kBoldFontFile})
    if (!std::filesystem::exists(file))
      throw std::runtime_error(std::string("font file ") + file + " is missing (package fonts-dejavu-core)");
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL2_ttf does not start: ") + TTF_GetError());
}

TextPainter::~TextPainter() {
  lines_.clear();
  // Fonts have to be closed before TTF_Quit; one that failed to open is stored as null.
  for (auto& entry : fonts_)
    if (entry.second) TTF_CloseFont(entry.second);
  TTF_Quit();
}

TTF_Font* TextPainter::font(const FontSpec& spec) {
  auto key = std::make_pair(spec.size, spec.bold);
  auto found = fonts_.find(key);
  // A failed open is kept as null too, so it is not tried again at each draw.
  if (found == fonts_.end())
    found = fonts_.emplace(key, TTF_OpenFont(spec.bold ? kBoldFontFile : kRegularFontFile, spec.size)).first;
  return found->second;
}

// The pointer goes into a map node, so it stays valid while other lines are added, until
// end_frame() or clear() erases the entry. A failed rendering is cached without a texture and
// gives null.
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

std::vector<TextPainter::Placed> TextPainter::place(const DrawText& text) {
  std::vector<Placed> placed;
  FontSpec spec = pictures_.font(text.font);
  if (spec.size <= 0) return placed;
  TTF_Font* f = font(spec);
  if (!f) return placed;
  std::vector<std::string> lines = split_lines(text.text);
  int skip = TTF_FontLineSkip(f);
  // The last line counts its font height, not a full skip: three lines with skip 20 and height 18
  // make 58.
  double height = static_cast<double>(skip) * static_cast<double>(lines.size() - 1) + TTF_FontHeight(f);
  double top = aligned(text.y, height, valign_step(text.valign));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A skipped line still uses up its index, so the lines below it keep their places.
    const Line* l = lines[i].empty() ? nullptr : line(spec, f, lines[i]);
    if (!l) continue;
    double left = aligned(text.x, l->width, halign_step(text.halign));
    SDL_Rect where{static_cast<int>(std::lround(left)),
                   static_cast<int>(std::lround(top + static_cast<double>(skip) * static_cast<double>(i))), l->width,
                   l->height};
    placed.push_back({std::move(lines[i]), l, where});
  }
  return placed;
}

const OutlinedPicture* TextPainter::outlined(const FontSpec& spec, TTF_Font* font, const std::string& text,
                                             Colour outline, Colour colour) {
  // Both colours are part of the key because they are baked into the picture, unlike the white
  // lines.
  OutlinedKey key{spec.size, spec.bold, text, outline, colour};
  auto found = outlined_.find(key);
  if (found == outlined_.end()) {
    Outlined made;
    std::vector<Uint32> texels;
    int w = 0, h = 0;
    if (white_line(font, text, texels, w, h)) {
      made.picture = outlined_picture(texels, w, h, outline, colour);
      made.made = true;
    }
    found = outlined_.emplace(std::move(key), std::move(made)).first;
  }
  found->second.last_used = frame_;
  return found->second.made ? &found->second.picture : nullptr;
}

void TextPainter::draw(const DrawText& text) {
  for (const Placed& p : place(text)) {
    modulate(renderer_, p.line->texture.get(), text.colour, text.alpha, text.blend);
    SDL_RenderCopy(renderer_, p.line->texture.get(), nullptr, &p.where);
  }
}

// One picture per line gives the five blends' picture only where each copy
// of a line lies at its offset from the text, and where no line's outline
// reaches another line, whose text the five would have drawn later.
bool TextPainter::composable(const std::array<std::vector<Placed>, kOutlineCopies + 1>& copies) {
  const std::vector<Placed>& text = copies.back();
  for (std::size_t k = 0; k < kOutlineCopies; ++k) {
    // With differing counts, index i could pair different lines or run past the end of a copy.
    if (copies[k].size() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (copies[k][i].where.x != text[i].where.x + kOutlineOffsets[k].x ||
          copies[k][i].where.y != text[i].where.y + kOutlineOffsets[k].y)
        return false;
  }
  for (std::size_t i = 1; i < text.size(); ++i) {
    // Rectangles that only touch do not intersect: a line at y 0, 18 high, reaches 19 with its
    // outline, so one below at y 20 passes and one at y 19 does not.
    SDL_Rect above = outlined_rect(text[i - 1].where), below = outlined_rect(text[i].where);
    if (SDL_HasIntersection(&above, &below)) return false;
  }
  return true;
}

// Below full opacity, or blended otherwise than normally, five blends
// differ from one: those are drawn text by text.
void TextPainter::draw(const DrawOutlinedText& given, const SoftScreen* screen) {
  const DrawText& text = given.text;
  const std::array<DrawText, kOutlineCopies + 1> five = outline_copies(given);
  std::vector<const OutlinedPicture*> pictures;
  std::array<std::vector<Placed>, kOutlineCopies + 1> copies;
  if (screen && text.alpha == 1 && text.blend == Blend::normal && composable_colours(given.outline, text.colour)) {
    for (std::size_t k = 0; k < five.size(); ++k) copies[k] = place(five[k]);
    FontSpec spec = pictures_.font(text.font);
    if (composable(copies))
      for (const Placed& p : copies.back())
        pictures.push_back(outlined(spec, font(spec), p.text, given.outline, text.colour));
  }
  // All or nothing: a single failed picture sends the whole text to the five draws. A text with no
  // visible lines also ends up here and draws nothing.
  if (pictures.empty() || std::find(pictures.begin(), pictures.end(), nullptr) != pictures.end()) {
    for (const DrawText& t : five) draw(t);
    return;
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Pictures were added one per placed line in order, so index i matches in both.
    SDL_Rect where = outlined_rect(copies.back()[i].where);
    lay(*pictures[i], *screen, {where.x, where.y});
  }
}

void TextPainter::end_frame() {
  ++frame_;
  // A line last drawn in frame 10 survives the end of frame 129 (130 - 10 = 120) and goes at the
  // end of frame 130.
  auto stale = [this](const auto& entry) { return frame_ - entry.second.last_used > kKeepFrames; };
  std::erase_if(lines_, stale);
  std::erase_if(outlined_, stale);
}

// Open fonts stay, so the next draw only has to render its lines again.
void TextPainter::clear() {
  lines_.clear();
  outlined_.clear();
}

}  // namespace engine::sdl
