#include "engine/overrides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/recording_canvas.h"
#include "engine/services.h"
#include "engine/world.h"

namespace engine {
namespace {

struct Stepper : Instance {
  void on_step() override {}
};
struct Keyed : Instance {
  void on_key_pressed(int) override {}
  void on_outside_room() override {}
};
// An override inherited from a class between counts; one left alone does not.
struct StepperChild : Stepper {
  void on_end_step() override {}
};
// Events the loop always calls are no part of the mask.
struct OnlyDraws : Instance {
  void on_draw(Drawing&) override {}
  void on_timer(int) override {}
};

TEST(OverriddenEvents, NamesExactlyTheEventsAClassOrItsBasesOverride) {
  struct Case {
    std::uint32_t got, want;
  };
  const Case cases[] = {
      {overridden_events<Instance>(), 0},
      {overridden_events<Stepper>(), events::kStep},
      {overridden_events<Keyed>(), events::kKeyPressed | events::kOutsideRoom},
      {overridden_events<StepperChild>(), events::kStep | events::kEndStep},
      {overridden_events<OnlyDraws>(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Instances without an event are skipped, those with it keep creation order
// across types; a type that does not say which events it has gets them all.
TEST(OverriddenEvents, FrameVisitsOnlyTheInstancesWithTheEvent) {
  std::vector<std::string> log;
  struct Logger : Instance {
    std::vector<std::string>* log = nullptr;
    void on_step() override { log->push_back("step " + std::to_string(id())); }
    void on_begin_step() override { log->push_back("begin " + std::to_string(id())); }
  };
  struct Stepped : Logger {};
  Catalogue art;
  RecordingCanvas canvas;
  RecordingServices services;
  World world(art, canvas, services);
  auto add = [&](const char* name, std::uint32_t events) {
    TypeDef def;
    def.name = name;
    def.make = [] { return std::make_unique<Stepped>(); };
    def.events = events;
    world.types().add(def);
  };
  add("stepper", events::kStep);
  add("unsaid", events::kAll);
  add("silent", 0);
  TypeDef plain;
  plain.name = "plain";
  world.types().add(plain);
  world.types().resolve();
  world.add_room(RoomDef{.name = "r", .width = 100, .height = 100});
  world.start("r");
  for (const char* t : {"stepper", "silent", "unsaid", "plain", "stepper"}) {
    auto* i = dynamic_cast<Logger*>(world.get(world.create(t, 0, 0)));
    if (i) i->log = &log;
  }
  world.step();
  EXPECT_EQ(log, (std::vector<std::string>{"begin 3", "step 1", "step 3", "step 5"}));
}

}  // namespace
}  // namespace engine
