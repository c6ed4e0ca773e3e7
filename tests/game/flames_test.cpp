// The fire: the glow disc and its colour index, the flame particles and
// their re-aim, flame3's fading by draws, the rising discs ffl and perg,
// the emitter fd, the sprite particle flame and the companion sup2.
#include <gtest/gtest.h>

#include <string>

#include "engine/real.h"
#include "game/combat/enemy.h"
#include "game/common/glow_disc.h"
#include "game/common/keys.h"
#include "fire_fixture.h"

namespace game::testing {
namespace {

using engine::make_colour;

const engine::Colour kOrange = make_colour(255, 128, 0);
const engine::Colour kGrey = make_colour(96, 96, 96);
const engine::Colour kRose = make_colour(255, 0, 128);

bool in_fan(double direction, double from) { return direction >= from && direction < from + 30; }

// ---- The glow disc -------------------------------------------------------------

TEST(GlowDisc, EachIndexDrawsItsColourAdditivelyFadingToBlack) {
  const engine::Colour colours[] = {kOrange,
                                    make_colour(0, 128, 255),
                                    make_colour(128, 255, 0),
                                    make_colour(0, 255, 128),
                                    kRose,
                                    make_colour(128, 0, 255),
                                    kGrey};
  GameTest t;
  engine::Drawing& d = t.world.drawing();
  for (int i = 0; i < 7; ++i) {
    t.state().index = i;
    draw_glow_disc(t.world, d, 100, 200, 44);
    ASSERT_EQ(discs(t).size(), static_cast<std::size_t>(i + 1));
    engine::DrawGradientCircle c = discs(t).back();
    EXPECT_EQ(c.centre, colours[i]) << i;
    EXPECT_EQ(c.rim, engine::kBlack) << i;
    EXPECT_EQ(c.blend, engine::Blend::additive) << i;
    EXPECT_EQ(c.radius, 44) << i;
    EXPECT_EQ(c.x, 100) << i;
    EXPECT_EQ(c.y, 200) << i;
  }
}

// Back to normal blending, whatever it was; the shared alpha is left as it
// was and the disc's own opacity is its alone.
TEST(GlowDisc, OwnOpacityIsTheDiscsAloneAndTheBlendIsNormalAfter) {
  GameTest t;
  engine::Drawing& d = t.world.drawing();
  d.set_alpha(0.5);
  d.set_blend(engine::Blend::additive);
  draw_glow_disc(t.world, d, 0, 0, 24, 0.4);
  EXPECT_EQ(d.blend(), engine::Blend::normal);
  EXPECT_EQ(d.alpha(), 0.5);
  draw_glow_disc(t.world, d, 0, 0, 24);
  ASSERT_EQ(discs(t).size(), 2u);
  EXPECT_DOUBLE_EQ(discs(t)[0].alpha, 0.2);
  EXPECT_DOUBLE_EQ(discs(t)[1].alpha, 0.5);
}

// The latest writer of the index recolours every disc on screen: a new
// enemy turns the grey flame1 stream and the rising discs orange, the next
// flame1 turns them all grey again.
TEST(GlowDisc, TheLatestWriterOfTheIndexRecoloursEveryDisc) {
  GameTest t;
  quiet_in_hand(t, 17);
  Person& p = t.hero();
  t.world.create("ffl", p.x(), p.y());
  t.world.create("perg", p.x(), p.y());
  t.down(keys::kFire);
  t.frames(5);
  t.up(keys::kFire);
  auto all_are = [&](engine::Colour colour, std::size_t count) {
    std::vector<engine::DrawGradientCircle> drawn = discs(t);
    EXPECT_EQ(drawn.size(), count);
    for (const engine::DrawGradientCircle& c : drawn) EXPECT_EQ(c.centre, colour);
  };
  all_are(kGrey, 7);
  t.world.create("object11", 2000, 270);
  t.frames(1);
  all_are(kOrange, 7);
  t.world.create("flame1", p.x(), p.y());
  t.frames(1);
  all_are(kGrey, 8);
}

// ---- Flame particles -----------------------------------------------------------

struct FlameKind {
  const char* name;
  double index;
  double right;  // the speed given to every flame of the kind, facing right
  double left;   // ... and facing left, toward the left
  double own;    // its own start, toward the right
  int life;      // frames; 0: it fades by its draws
};
constexpr FlameKind kFlames[] = {
    {"flame2", 0, 5, 5, 4, 90},
    {"flame1", 6, 1, 1, 1, 90},
    {"flame3", 4, 10, 15, 4, 0},
};

TEST(Flames, CreationSetsTheIndexItsOwnStartAndItsLife) {
  for (const FlameKind& k : kFlames) {
    SCOPED_TRACE(k.name);
    GameTest t;
    t.start_without_spawner();
    t.state().index = 3;
    engine::Instance& f = *t.world.get(t.world.create(k.name, 500, 200));
    EXPECT_EQ(t.state().index, k.index);
    EXPECT_TRUE(in_fan(f.direction(), 350)) << f.direction();
    EXPECT_EQ(f.speed(), k.own);
    EXPECT_EQ(f.friction, 0.02);
    EXPECT_EQ(*f.var("size"), 24);
    EXPECT_EQ(f.timer(0), k.life ? k.life : -1);
    // Only the fading flame3 has an opacity of its own.
    ASSERT_EQ(f.var("alpha") != nullptr, k.life == 0);
    if (!k.life) continue;
    t.frames(k.life - 1);
    EXPECT_EQ(t.count(k.name), 1);
    t.frames(1);
    EXPECT_EQ(t.count(k.name), 0);
  }
}

// Each new flame turns every flame of its kind, itself first, toward the
// hero's facing, then starts itself toward the right; other kinds fly on.
TEST(Flames, ANewFlameTurnsEveryFlameOfItsKindTowardTheFacing) {
  for (const FlameKind& k : kFlames) {
    for (double side : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(k.name) + (side > 0 ? " right" : " left"));
      GameTest t;
      t.start_without_spawner();
      t.hero().set_xscale(side);
      const char* other_kind = k.name == std::string("flame2") ? "flame1" : "flame2";
      engine::Instance& other = *t.world.get(t.world.create(other_kind, 0, 0));
      double other_direction = other.direction(), other_speed = other.speed();
      std::vector<engine::Instance*> made;
      for (int n = 0; n < 3; ++n) made.push_back(t.world.get(t.world.create(k.name, 500, 200)));
      for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(made[n]->speed(), side > 0 ? k.right : -k.left) << n;
        EXPECT_TRUE(in_fan(made[n]->direction(), side > 0 ? 350 : -20)) << made[n]->direction();
        EXPECT_EQ(made[n]->hspeed() > 0, side > 0) << n;  // toward the facing
      }
      EXPECT_EQ(made[2]->speed(), k.own);
      EXPECT_TRUE(in_fan(made[2]->direction(), 350));
      EXPECT_EQ(other.direction(), other_direction);
      EXPECT_EQ(other.speed(), other_speed);
    }
  }
}

// While f1 fires facing left every flame2 but the newest flies left at 5;
// once firing stops the last one made flies on to the right from 4,
// slowing by 0.02 a frame.
TEST(Flames, FiringLeftTheStreamFliesLeftAndTheLastFlameRight) {
  GameTest t;
  quiet_in_hand(t, 16);
  t.hero().set_xscale(-1);
  t.down(keys::kFire);
  t.frames(10);
  t.up(keys::kFire);
  std::vector<engine::Instance*> stream = t.world.all("flame2");
  ASSERT_EQ(stream.size(), 10u);
  for (std::size_t n = 0; n + 1 < stream.size(); ++n) {
    EXPECT_DOUBLE_EQ(stream[n]->speed(), -4.98) << n;  // turned in this frame's input, slowed in its motion
    EXPECT_LT(stream[n]->hspeed(), 0) << n;
  }
  engine::Instance& last = *stream.back();
  EXPECT_DOUBLE_EQ(last.speed(), 3.98);
  for (int k = 1; k <= 20; ++k) {
    double x = last.x();
    t.frames(1);
    EXPECT_NEAR(last.speed(), 3.98 - 0.02 * k, 1e-9) << k;
    EXPECT_GT(last.x(), x) << k;
  }
}

// No hero: no facing to turn to, so a new flame leaves the others alone.
TEST(Flames, WithoutAHeroNoFlameIsTurned) {
  GameTest t;
  t.start_without_spawner();
  engine::Instance& first = *t.world.get(t.world.create("flame2", 500, 200));
  t.world.destroy_all(t.world.types().id("person"));
  double direction = first.direction();
  engine::Instance& second = *t.world.get(t.world.create("flame2", 500, 200));
  EXPECT_EQ(first.direction(), direction);
  EXPECT_EQ(first.speed(), 4);
  EXPECT_EQ(second.speed(), 4);
  EXPECT_TRUE(in_fan(second.direction(), 350));
}

// flame3 fades as it is drawn: its disc shows its opacity, which falls by
// 0.008 to 0.016 a draw, and it goes in the draw that takes it to 0.
TEST(Flames, Flame3FadesByItsDrawsAndGoesAtZero) {
  GameTest t;
  t.start_without_spawner();
  engine::Instance& f = *t.world.get(t.world.create("flame3", 1000, 200));
  double& alpha = *f.var("alpha");
  int draws = 0;
  for (bool live = true; live && draws < 200;) {
    double before = alpha;
    t.frames(1);
    std::vector<engine::DrawGradientCircle> drawn = discs(t);
    ASSERT_EQ(drawn.size(), 1u);
    ++draws;
    EXPECT_EQ(drawn[0].alpha, before) << draws;
    EXPECT_EQ(drawn[0].centre, kRose);
    live = t.count("flame3") > 0;
    if (live) {
      EXPECT_GE(before - alpha, 0.008) << draws;
      EXPECT_LT(before - alpha, 0.016) << draws;
    } else {
      EXPECT_LT(before, 0.016) << "gone only in the draw that takes it to 0";
    }
  }
  EXPECT_GE(draws, 63);
  EXPECT_LE(draws, 125);
}

// An undrawn flame3 does not fade.
TEST(Flames, AnUndrawnFlame3KeepsItsOpacity) {
  GameTest t;
  t.start_without_spawner();
  engine::Instance& f = *t.world.get(t.world.create("flame3", 1000, 200));
  f.visible = false;
  t.frames(200);
  EXPECT_EQ(*f.var("alpha"), 1);
}

// The opacity of a fading flame3 changes no other drawing: the discs drawn
// after it keep theirs, and the shared alpha and blending are as before.
TEST(Flames, AFadingFlame3ChangesNoOtherDrawing) {
  GameTest t;
  t.start_without_spawner();
  engine::Instance& f = *t.world.get(t.world.create("flame3", 1000, 200));
  f.set_speed(0);
  *f.var("alpha") = 0.5;
  t.world.get(t.world.create("ffl", 1000, 200))->set_speed(0);
  t.frames(1);
  std::vector<engine::DrawGradientCircle> drawn = discs(t);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].alpha, 0.5);
  EXPECT_EQ(drawn[1].alpha, 1);
  EXPECT_EQ(t.world.drawing().alpha(), 1);
  EXPECT_EQ(t.world.drawing().blend(), engine::Blend::normal);
}

// ---- Rising discs ----------------------------------------------------------------

TEST(RisingDiscs, ThrownUpSlowingAndGoneAfterNinetyFrames) {
  for (auto [name, size] : {std::pair{"ffl", 44.0}, std::pair{"perg", 54.0}}) {
    SCOPED_TRACE(name);
    GameTest t;
    t.start_without_spawner();
    t.state().index = 2;
    engine::Instance& d = *t.world.get(t.world.create(name, 1000, 300));
    EXPECT_EQ(t.state().index, 2);  // they read the index, never write it
    EXPECT_TRUE(d.direction() >= 75 && d.direction() < 105) << d.direction();
    EXPECT_EQ(d.speed(), 14);
    EXPECT_EQ(d.friction, 0.02);
    EXPECT_EQ(*d.var("size"), size);
    t.frames(1);
    EXPECT_DOUBLE_EQ(d.speed(), 13.98);
    EXPECT_LT(d.vspeed(), -13.98 * 0.96);  // within 15 degrees of straight up
    EXPECT_NEAR(d.y(), 300 + d.vspeed(), 1e-9);
    t.frames(88);
    EXPECT_EQ(t.count(name), 1);
    t.frames(1);
    EXPECT_EQ(t.count(name), 0);
  }
}

// A burning enemy leaves one ffl where it stands in every end step.
TEST(RisingDiscs, ABurningEnemyTrailsOneFflAnEndStep) {
  GameTest t;
  t.start_without_spawner();
  auto& e = *t.world.get_as<combat::Enemy>(t.world.create("ino2", 1000, 250));
  for (int k = 1; k <= 5; ++k) {
    e.run = combat::states::kBurn;
    e.frame = 0;  // the burn animation does not end meanwhile
    t.frames(1);
    ASSERT_EQ(t.count("ffl"), k);
    engine::Instance& newest = *t.world.all("ffl").back();
    EXPECT_EQ(newest.x(), e.x());
    EXPECT_EQ(newest.y(), e.y());
  }
  e.run = combat::states::kWalk;
  t.frames(1);
  EXPECT_EQ(t.count("ffl"), 5);
}

// ---- The emitter fd ---------------------------------------------------------------

struct Emitting {
  int firearm;
  int emitters;
  int per_frame;  // flame2 made in a frame while Space is held
};

// With f1 selected each emitter makes a flame at every emitter in its step,
// and f1 once more at each in its own: one emitter, two a frame. Nothing
// with f2 or f3; no ammunition is spent.
TEST(FlameEmitter, SpaceWithF1MakesFlamesAtEveryEmitterTwiceAFrame) {
  const Emitting cases[] = {{16, 1, 2}, {16, 2, 6}, {17, 1, 0}, {18, 1, 0}};
  for (const Emitting& c : cases) {
    SCOPED_TRACE(std::to_string(c.firearm) + " with " + std::to_string(c.emitters));
    GameTest t;
    quiet_in_hand(t, c.firearm);
    Person& p = t.hero();
    for (int n = 0; n < c.emitters; ++n) t.world.create("fd", 600, 150);
    std::uint64_t mark = 0;
    made_since(t, "flame2", mark);
    t.down(keys::kSpace);
    t.frames(1);
    std::vector<engine::Instance*> made = made_since(t, "flame2", mark);
    ASSERT_EQ(static_cast<int>(made.size()), c.per_frame);
    if (c.emitters == 1) {
      for (engine::Instance* f : made) {  // at the emitter, before it went to the hero
        EXPECT_NEAR(f->x() - f->hspeed(), 600, 1e-9);
        EXPECT_NEAR(f->y() - f->vspeed(), 150, 1e-9);
      }
    }
    for (engine::Instance* fd : t.world.all("fd")) EXPECT_EQ(fd->x(), p.x());
    t.frames(3);
    EXPECT_EQ(static_cast<int>(made_since(t, "flame2", mark).size()), 3 * c.per_frame);
    t.up(keys::kSpace);
    t.frames(1);
    EXPECT_TRUE(made_since(t, "flame2", mark).empty()) << "Space released stops it at once";
    EXPECT_EQ(*p.ammo(c.firearm), 14);
  }
}

TEST(FlameEmitter, SetsTheIndexAndFireFollowsSpace) {
  GameTest t;
  t.start_without_spawner();
  t.state().index = 6;
  engine::Instance& fd = *t.world.get(t.world.create("fd", 600, 150));
  EXPECT_EQ(t.state().index, 0);
  EXPECT_EQ(*fd.var("fire"), 1);
  t.down(keys::kSpace);
  t.frames(1);
  EXPECT_EQ(*fd.var("fire"), 0);
  t.up(keys::kSpace);
  t.frames(1);
  EXPECT_EQ(*fd.var("fire"), 1);
}

// Without B, the emitter's flames turn the stream as B's would.
TEST(FlameEmitter, ItsFlamesAreTurnedLikeThoseOfB) {
  GameTest t;
  quiet_in_hand(t, 16);
  t.hero().set_xscale(-1);
  t.world.create("fd", 600, 150);
  t.down(keys::kSpace);
  t.frames(5);
  std::vector<engine::Instance*> stream = t.world.all("flame2");
  ASSERT_EQ(stream.size(), 10u);
  for (std::size_t n = 0; n + 1 < stream.size(); ++n) EXPECT_DOUBLE_EQ(stream[n]->speed(), -4.98) << n;
  EXPECT_DOUBLE_EQ(stream.back()->speed(), 3.98);
}

// With the hero gone an emitter stands still and makes nothing itself; f1
// still relays it, and the flames fly off unturned.
TEST(FlameEmitter, WithoutAHeroOnlyTheRelayActs) {
  GameTest t;
  quiet_in_hand(t, 16);
  engine::Instance& fd = *t.world.get(t.world.create("fd", 600, 150));
  t.world.destroy_all(t.world.types().id("person"));
  t.down(keys::kSpace);
  t.frames(3);
  EXPECT_EQ(fd.x(), 600);
  std::vector<engine::Instance*> made = t.world.all("flame2");
  ASSERT_EQ(made.size(), 3u);
  for (engine::Instance* f : made) {
    EXPECT_GT(f->speed(), 3.9);
    EXPECT_TRUE(in_fan(f->direction(), 350));
  }
}

// ---- The sprite particle flame --------------------------------------------------------

TEST(SpriteFlame, ARandomStillTongueDriftingRightAndGoneIn25Steps) {
  GameTest t;
  t.start_without_spawner();
  engine::Instance& f = *t.world.get(t.world.create("flame", 1000, 200));
  EXPECT_EQ(t.sprite_name(f), "spr_flame");
  EXPECT_EQ(f.xscale(), f.yscale());
  EXPECT_TRUE(f.xscale() >= 0.5 && f.xscale() < 1);
  EXPECT_TRUE(f.frame >= 0 && f.frame < 15);
  EXPECT_EQ(f.animation_speed, 0);
  EXPECT_TRUE(f.rotation >= 0 && f.rotation < 360);
  EXPECT_TRUE(f.speed() >= 0.5 && f.speed() < 2);
  EXPECT_EQ(f.friction, 0.1);
  EXPECT_EQ(f.gravity, 0.7);
  EXPECT_EQ(f.gravity_direction, 0);
  double frame = f.frame, hspeed = f.hspeed();
  t.frames(24);
  EXPECT_EQ(t.count("flame"), 1);
  EXPECT_NEAR(f.alpha, 0.04, 1e-9);
  EXPECT_EQ(f.frame, frame);
  EXPECT_GT(f.hspeed(), hspeed);  // pushed toward the right
  t.frames(1);
  EXPECT_EQ(t.count("flame"), 0);
}

// ---- The companion sup2 --------------------------------------------------------------

// sup2 is sup with a fire blob: placed, it takes the hero into the super
// stance and throws one perg from below him, which burns what it meets.
TEST(Sup2, ActsAsSupAndThrowsOnePergThatBurns) {
  GameTest t;
  t.start_without_spawner();
  Person& p = t.hero();
  p.set_position(1000, 260);
  auto& e = *t.world.get_as<combat::Enemy>(t.world.create("ino2", 1000, 250));
  double gp = e.gp;
  engine::Instance& companion = *t.world.get(t.world.create("sup2", p.x(), p.y()));
  EXPECT_EQ(t.sprite_name(p), "ser");
  EXPECT_EQ(p.animation_speed, 1);
  EXPECT_EQ(p.tint, 65535u);
  EXPECT_EQ(companion.timer(0), 300);
  ASSERT_EQ(t.count("perg"), 1);
  engine::Instance& blob = *t.world.all("perg")[0];
  EXPECT_EQ(blob.x(), 1000);
  EXPECT_NEAR(blob.y(), 260 + 38.82, 1e-9);
  t.frames(1);
  EXPECT_EQ(gp - e.gp, 40);
  EXPECT_EQ(e.run, combat::states::kBurn);
  t.down(keys::kRight);
  t.frames(1);
  EXPECT_EQ(p.hspeed(), 10);  // it drives the hero as sup does
  EXPECT_EQ(t.count("perg"), 1);
}

TEST(Sup2, WithoutAHeroThrowsNothing) {
  GameTest t;
  t.start_without_spawner();
  t.world.destroy_all(t.world.types().id("person"));
  t.world.create("sup2", 500, 260);
  t.frames(1);
  EXPECT_EQ(t.count("perg"), 0);
}

}  // namespace
}  // namespace game::testing
