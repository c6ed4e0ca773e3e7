// An owned shop button shows its tick and nothing of its price label: every
// family button, at each tier, owned, drawn through the software renderer as
// the game draws it, comes out the same whether its plate carries the label
// or blanks in its place.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/renderer.h"
#include "game/art/shop_prices.h"
#include "game/art/ui_shell.h"
#include "game/art/ui_weapons.h"
#include "game/shell/shop_buttons.h"
#include "sdl_owners.h"
#include "tests/game/art_fixture.h"
#include "tests/game/shop_fixture.h"

namespace {

using namespace engine;
using engine::testing::RendererDeleter;
using engine::testing::SurfaceDeleter;

// The same text with every letter a space: the plate lays it out as before
// and paints nothing of it.
std::string blanked(const std::string& text) { return std::string(text.size(), ' '); }

// The game's art, but the family buttons' plates painted with their labels
// blanked.
class UnlabelledPictures final : public Pictures {
 public:
  explicit UnlabelledPictures(const Pictures& art) : art_(art), rows_(game::art::shop_sprites()) {}
  Image sprite_frame(SpriteId sprite, int frame) const override {
    const SpriteInfo* info = game::testing::shared_assets().catalogue.sprite(sprite);
    const game::shell::FamilyRow* family = nullptr;
    for (const auto& row : game::shell::shop_families())
      if (info && info->name == std::string("spr_") + row.button) family = &row;
    if (!family) return art_.sprite_frame(sprite, frame);
    bool firearm = family->kind == &game::shell::firearm_kind();
    const game::art::SpriteRow& row = game::art::testing::find_row(rows_, info->name);
    Image image(row.width, row.height);
    game::art::Paint paint(image);
    game::art::PriceLabel label = (firearm ? game::art::firearm_price : game::art::melee_price)(frame);
    std::string takes = blanked(label.takes), needs = blanked(label.needs);
    (firearm ? game::art::firearm_icon : game::art::melee_icon)(paint, frame, "", takes.c_str(), needs.c_str());
    return image;
  }
  Image background(BackgroundId background) const override { return art_.background(background); }
  FontSpec font(std::string_view name) const override { return art_.font(name); }
  Sound sound(std::string_view name) const override { return art_.sound(name); }

 private:
  const Pictures& art_;
  std::vector<game::art::SpriteRow> rows_;
};

using Screen = std::vector<std::uint8_t>;

// The commands drawn over black by the software renderer, as a screenshot is.
Screen drawn(const std::vector<DrawCommand>& commands, const Pictures& pictures) {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> frame(
      SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  std::unique_ptr<SDL_Renderer, RendererDeleter> target(SDL_CreateSoftwareRenderer(frame.get()));
  sdl::Renderer renderer(target.get(), game::testing::shared_assets().catalogue, pictures, frame.get());
  SDL_SetRenderDrawColor(target.get(), 0, 0, 0, 255);
  SDL_RenderClear(target.get());
  renderer.draw(commands, {});
  SDL_RenderPresent(target.get());
  Screen out;
  for (int y = 0; y < frame->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch;
    out.insert(out.end(), row, row + frame->w * 4);
  }
  return out;
}

// Every family button that has the tier, at it, in a grid on screen, its
// weapon owned; the shop's own buttons are taken away first. What the
// buttons drew, alone, and how many they are.
std::vector<DrawCommand> owned_buttons_at(game::testing::ShopTest& t, int tier, int& buttons_made) {
  using game::shell::shop_families;
  for (const auto& row : shop_families()) t.world.destroy_all(t.world.types().id(row.button));
  int k = 0;
  for (const auto& row : shop_families()) {
    if (!row.flags[static_cast<std::size_t>(tier - 1)]) continue;  // kn1 starts at its second tier
    Point at = t.world.view().at(60 + 96 * (k % 8), 120 + 150 * (k / 8));
    t.world.create(row.button, at.x, at.y);
    game::shell::give_tier(t.world, row, tier);
    *(t.state().*row.kind->owned)(row.number(tier)) = 1;
    ++k;
  }
  buttons_made = k;
  t.frames(1);
  std::set<std::pair<double, double>> places;
  for (const auto& row : shop_families())
    t.world.each(row.button, [&](Instance& b) { places.insert({b.x() - t.world.view().x, b.y() - t.world.view().y}); });
  std::vector<DrawCommand> out;
  for (const DrawCommand& c : t.canvas.commands())
    if (const auto* s = std::get_if<DrawSprite>(&c); s && places.count({s->x, s->y})) out.push_back(c);
  return out;
}

TEST(ShopTick, AnOwnedButtonShowsNoPieceOfItsLabel) {
  const Pictures& art = game::testing::shared_assets().art;
  UnlabelledPictures unlabelled(art);
  for (int tier = 1; tier <= 3; ++tier) {
    SCOPED_TRACE("tier " + std::to_string(tier));
    game::testing::ShopTest t;
    t.enter({});
    int buttons = 0;
    std::vector<DrawCommand> commands = owned_buttons_at(t, tier, buttons);
    int ticks = 0;
    SpriteId tick = t.world.art().sprite_id("spr_shop_owned");
    for (const DrawCommand& c : commands) ticks += std::get<DrawSprite>(c).sprite == tick ? 1 : 0;
    ASSERT_EQ(ticks, buttons);
    // Each owned button draws its kind's owned plate under the tick.
    int plates = 0;
    for (const game::shell::WeaponKind* kind : {&game::shell::firearm_kind(), &game::shell::melee_kind()}) {
      SpriteId plate = t.world.art().sprite_id(kind->owned_plate);
      ASSERT_NE(plate, kNoSprite) << kind->owned_plate;
      for (const DrawCommand& c : commands) plates += std::get<DrawSprite>(c).sprite == plate ? 1 : 0;
    }
    ASSERT_EQ(plates, buttons);
    // The blanks take every label away, else the comparison would see nothing.
    for (const auto& row : game::shell::shop_families()) {
      Instance* b = t.world.first(row.button);
      std::string plate = std::string("spr_") + row.button;
      int shown = b ? static_cast<int>(b->frame) : 0;
      if (!b) continue;
      bool firearm = row.kind == &game::shell::firearm_kind();
      if ((firearm ? game::art::firearm_price : game::art::melee_price)(shown).takes.empty()) continue;
      SpriteId id = t.world.art().sprite_id(plate);
      EXPECT_NE(art.sprite_frame(id, shown).rgba, unlabelled.sprite_frame(id, shown).rgba) << row.button;
    }
    Screen labelled = drawn(commands, art), blank = drawn(commands, unlabelled);
    int differ = 0;
    for (std::size_t i = 0; i < labelled.size(); i += 4) differ += std::memcmp(&labelled[i], &blank[i], 4) != 0;
    EXPECT_EQ(differ, 0) << "pixels of a label beside a tick";
  }
}

}  // namespace
