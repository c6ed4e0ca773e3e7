// Where the place of a banner ad is the game's to choose (the title and the
// shop), a banner of its size kind, 320 x 50 screen pixels from the asked
// corner, covers no button and none of the HUD, wherever the shop's view is.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/recording_canvas.h"
#include "engine/view.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

struct Area {
  double left, top, right, bottom;
};

bool overlap(const Area& a, const Area& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::ostream& operator<<(std::ostream& out, const Area& a) {
  return out << "(" << a.left << ", " << a.top << ")-(" << a.right << ", " << a.bottom << ")";
}

// The last banner asked for, in screen pixels.
Area banner(GameTest& t) {
  const engine::BannerRequest& b = t.services.banners().back();
  auto [width, height] = t.services.display_size();
  double x = b.x * engine::kScreenWidth / width, y = b.y * engine::kScreenHeight / height;
  EXPECT_EQ(b.size_kind, 1);
  return {x, y, x + 320, y + 50};
}

// An instance's picture on the screen, as large as it is drawn.
Area picture(GameTest& t, const engine::Instance& i) {
  const engine::SpriteInfo* s = t.world.art().sprite(i.sprite());
  double x = i.x() - t.world.view().x - s->origin_x * i.xscale();
  double y = i.y() - t.world.view().y - s->origin_y * i.yscale();
  return {x, y, x + s->width * i.xscale(), y + s->height * i.yscale()};
}

// Every text the frame drew (the HUD's), as wide as its 22 px bold letters
// can be, and its outline a pixel further.
std::vector<Area> texts(GameTest& t) {
  std::vector<Area> out;
  auto add = [&out](const engine::DrawText& d, double outline) {
    EXPECT_EQ(d.halign, engine::HAlign::left);
    out.push_back({d.x - outline, d.y - outline, d.x + 15.0 * static_cast<double>(d.text.size()) + outline,
                   d.y + 30 + outline});
  };
  for (const auto& command : t.canvas.commands()) {
    if (const auto* d = std::get_if<engine::DrawText>(&command)) add(*d, 0);
    if (const auto* o = std::get_if<engine::DrawOutlinedText>(&command)) add(o->text, 1);
  }
  return out;
}

void expect_clear(GameTest& t, const std::vector<std::string>& types, const std::string& where) {
  SCOPED_TRACE(where);
  Area b = banner(t);
  EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 800 && b.bottom <= 480) << "on the screen: " << b;
  int looked = 0;
  for (const std::string& type : types)
    for (engine::Instance* i : t.world.all(type)) {
      EXPECT_FALSE(overlap(b, picture(t, *i))) << type << " at " << picture(t, *i) << ", banner " << b;
      ++looked;
    }
  EXPECT_GE(looked, 6);
  for (const Area& text : texts(t)) EXPECT_FALSE(overlap(b, text)) << "text at " << text << ", banner " << b;
}

// Once its buttons have risen into place and the sliders come in.
TEST(BannerPlace, TheTitlesBannerCoversNoButton) {
  GameTest t;
  t.start({.room = "room2"});
  t.frames(400);
  expect_clear(t, {"object52", "object180", "object181", "object183", "gm", "object18"}, "title");
}

// The HUD stays on the screen while the shop's buttons pass under the view.
TEST(BannerPlace, TheShopsBannerCoversNoButtonAndNoHudWhereverTheHeroWalks) {
  GameTest t;
  t.start();
  t.frames(1);
  t.hero().money = 123456789;
  t.world.goto_room("room5");
  t.frames(90);
  std::vector<std::string> types = {"object79", "object80",  "object21",  "object22", "object23",
                                    "object24", "object128", "object129", "object130"};
  for (int k = 1; k <= 8; ++k) {
    types.push_back("kn" + std::to_string(k));
    types.push_back("kn" + std::to_string(k) + "a");
    if (k <= 3) types.push_back("km" + std::to_string(k));
  }
  for (double x = 80; x <= 1460; x += 60) {
    t.hero().set_position(x, 260);
    t.frames(1);
    expect_clear(t, types, "hero at " + std::to_string(x));
    // The health bar stands at the bottom middle.
    EXPECT_FALSE(overlap(banner(t), {262, 430, 526, 456}));
  }
}

}  // namespace
}  // namespace game::testing
