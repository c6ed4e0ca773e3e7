#pragma once
// The level banners: outlined yellow texts that fly across the view at the
// start and end of a level and in the shop, fast, then slow, then fast out.
#include "engine/instance.h"
#include "engine/world.h"

namespace game::shell {

struct BannerRow {
  const char* name;
  const char* text;  // null: the hero's level
  const char* font;
  double y;          // from the view's top
  double start_qwe;  // from the view's left
  double direction;  // +1 to the right, -1 to the left
  int slow_at;       // timer 0: fast entry ends
  int fast_at;       // timer 1, from the slow drift: fast exit begins
  bool removes;      // timer 2, 120 frames after creation
};

class LevelBanner : public engine::Instance {
 public:
  explicit LevelBanner(const BannerRow& row) : row_(row) {}
  double qwe = 0;  // the text's left edge from the view's left
  double q = 0;    // 0 fast entry, 1 slow drift, 2 fast exit
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_draw(engine::Drawing& d) override;

 private:
  const BannerRow& row_;
};

void register_banners(engine::World& world);

}  // namespace game::shell
