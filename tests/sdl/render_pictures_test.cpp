// Painting pictures ahead of their first draw: what a plan paints, in what
// order, and how much of it one call takes on.
#include "engine/sdl/render_pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/renderer.h"
#include "sdl_owners.h"

namespace {

using engine::testing::SurfaceDeleter;
using engine::testing::RendererDeleter;

using namespace engine;
using engine::sdl::PictureCache;
using engine::sdl::PictureKey;
using engine::sdl::PicturePlan;
using engine::sdl::SpriteFrame;

// Every picture is 2 x 2; painting one moves the clock on by its cost.
class TimedPictures final : public Pictures {
 public:
  // Seconds on a fake clock. It is mutable because the const painting calls below are what advance
  // it.
  mutable double now = 0;
  std::map<SpriteId, double> cost;  // seconds per frame of the sprite
  double background_cost = 0;
  mutable std::vector<std::string> painted;  // "s<sprite>/<frame>" or "b<background>", in order

  // Logs the paint before charging for it; a sprite with no entry in cost is painted for free.
  Image sprite_frame(SpriteId sprite, int frame) const override {
    painted.push_back("s" + std::to_string(sprite) + "/" + std::to_string(frame));
    auto c = cost.find(sprite);
    now += c == cost.end() ? 0 : c->second;
    return Image(2, 2);
  }
  Image background(BackgroundId background) const override {
    painted.push_back("b" + std::to_string(background));
    now += background_cost;
    return Image(2, 2);
  }
  FontSpec font(std::string_view) const override { return {}; }
  Sound sound(std::string_view) const override { return {}; }
};

class PlanTest : public ::testing::Test {
 protected:
  PlanTest()
      : frame_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
        target_(SDL_CreateSoftwareRenderer(frame_.get())),
        cache_(target_.get(), pictures_) {}

  // Hands the plan the fake clock, so the budget is measured against the costs set by the test and
  // not against real time.
  bool prepare(PicturePlan& plan, double budget) {
    return plan.prepare(cache_, budget, [this] { return pictures_.now; });
  }

  // The cache is built from target_ and pictures_, so both are declared before it. Destruction
  // runs the other way: cache, SDL renderer, then the surface it draws on.
  TimedPictures pictures_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> frame_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> target_;
  PictureCache cache_;
};

struct BudgetCase {
  const char* name;
  std::vector<double> costs;  // of sprites 0, 1, ..., one frame each
  double budget;
  // Its length is also the number of calls the test makes; the last of them has to report the plan
  // done.
  std::vector<int> paints;  // per call until the plan is done
};

class PlanBudgetTest : public PlanTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(PlanBudgetTest, StartsNoPaintOnceTheBudgetIsSpentButAlwaysOne) {
  const BudgetCase& c = GetParam();
  PicturePlan plan;
  for (std::size_t k = 0; k < c.costs.size(); ++k) {
    pictures_.cost[static_cast<SpriteId>(k)] = c.costs[k];
    plan.add(SpriteFrame{static_cast<SpriteId>(k), 0});
  }
  std::vector<int> paints;
  for (std::size_t call = 0; call < c.paints.size(); ++call) {
    std::size_t before = pictures_.painted.size();
    bool done = prepare(plan, c.budget);
    paints.push_back(static_cast<int>(pictures_.painted.size() - before));
    // Done has to come with the call that paints the last picture, not one call later.
    EXPECT_EQ(done, call + 1 == c.paints.size()) << "call " << call;
  }
  EXPECT_EQ(paints, c.paints);
}

// Slices: paints start at 0, 3 and 6 ms of the 8 ms budget, but not at 9, so three are painted and
// two are left. LongerThanTheBudget: the 10 ms paint still runs, alone, and the next call fits
// both short ones. With no budget each call still paints one, so a plan always gets finished.
INSTANTIATE_TEST_SUITE_P(Plans, PlanBudgetTest,
                         ::testing::Values(BudgetCase{"Slices", {0.003, 0.003, 0.003, 0.003, 0.003}, 0.008, {3, 2}},
                                           BudgetCase{"LongerThanTheBudget", {0.010, 0.001, 0.001}, 0.005, {1, 2}},
                                           BudgetCase{"NoBudget", {0.001, 0.001, 0.001}, 0, {1, 1, 1}},
                                           BudgetCase{"Free", {0, 0, 0, 0}, 0.001, {4}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PlanTest, PaintsInPlannedOrderOnceEachAndWhatTheCacheHoldsCostsNothing) {
  pictures_.cost = {{0, 0.004}, {1, 0.004}};
  pictures_.background_cost = 0.004;
  // This paint happens at once, which is why s1/2 leads the painted list although it was planned
  // last.
  cache_.sprite(1, 2);  // drawn before the plan gets to it
  PicturePlan plan;
  for (PictureKey p : {PictureKey{SpriteFrame{0, 0}}, PictureKey{BackgroundId{1}}, PictureKey{SpriteFrame{0, 0}},
                       PictureKey{SpriteFrame{1, 2}}})
    plan.add(p);
  // Four were added: the repeated sprite 0 is dropped, while s1/2 still counts although the cache
  // already holds it.
  EXPECT_EQ(plan.pending().size(), 3u);
  // One 4 ms paint overspends the 1 ms budget, so this call stops after sprite 0.
  EXPECT_FALSE(prepare(plan, 0.001));
  EXPECT_TRUE(prepare(plan, 0.001));  // the background, then nothing left to paint
  EXPECT_EQ(pictures_.painted, (std::vector<std::string>{"s1/2", "s0/0", "b1"}));
  EXPECT_TRUE(cache_.holds(SpriteFrame{0, 0}));
  EXPECT_TRUE(cache_.holds(BackgroundId{1}));
  // The frame number is part of the key: painting frame 0 does not make frame 1 held.
  EXPECT_FALSE(cache_.holds(SpriteFrame{0, 1}));
}

// The plan fills the renderer's own cache, so the draw that follows must find both pictures there
// and leave the paint count unchanged.
TEST_F(PlanTest, APreparedPictureIsReadyForItsFirstDraw) {
  Catalogue art;
  SpriteInfo card;
  card.name = "card";
  card.frames = 3;
  SpriteId id = art.add_sprite(card);
  BackgroundId back = art.add_background({"field", 2, 2});
  sdl::Renderer renderer(target_.get(), art, pictures_);
  PicturePlan plan;
  plan.add(SpriteFrame{id, 2});
  plan.add(back);
  // Nothing here has a cost and the budget is a whole second, so a single call has to finish the
  // plan.
  ASSERT_TRUE(plan.prepare(renderer.pictures(), 1));
  std::size_t painted = pictures_.painted.size();
  DrawSprite sprite;
  sprite.sprite = id;
  sprite.frame = 2;
  DrawBackground background;
  background.background = back;
  renderer.draw({sprite, background}, {});
  EXPECT_EQ(pictures_.painted.size(), painted);
}

}  // namespace
