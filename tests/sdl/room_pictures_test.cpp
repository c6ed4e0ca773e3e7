// What a room shows as it starts: the pictures of its first frame and the
// frames its instances will show, soonest first.
#include "engine/sdl/room_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/recording_canvas.h"
#include "engine/services.h"

namespace {

using namespace engine;
using engine::sdl::PictureKey;
using engine::sdl::PicturePlan;
using engine::sdl::SpriteFrame;

std::string name_of(const Catalogue& art, const PictureKey& picture) {
  if (const auto* s = std::get_if<SpriteFrame>(&picture))
    return art.sprite(s->sprite)->name + "/" + std::to_string(s->frame);
  return art.background(std::get<BackgroundId>(picture))->name;
}

std::vector<std::string> names(const Catalogue& art, const PicturePlan& plan) {
  std::vector<std::string> out;
  for (const PictureKey& p : plan.pending()) out.push_back(name_of(art, p));
  return out;
}

SpriteInfo strip(const std::string& name, int frames) {
  SpriteInfo s;
  s.name = name;
  s.frames = frames;
  return s;
}

class RoomPicturesTest : public ::testing::Test {
 protected:
  RoomPicturesTest() : world_(art_, canvas_, services_) {
    for (const auto& [name, frames] : {std::pair{"walk", 4}, {"run", 3}, {"back", 3}, {"icon", 3}, {"ghost", 2}}) {
      art_.add_sprite(strip(name, frames));
      world_.types().add({.name = name, .sprite = name});
    }
    art_.add_background({"sky", 8, 8});
    world_.types().add({.name = "nothing"});
    world_.types().resolve();
    world_.add_room({.name = "room"});
    world_.start("room");
  }

  Instance& make(const std::string& type, double frame, double speed) {
    Instance& i = *world_.get(world_.create(type, 0, 0));
    i.frame = frame;
    i.animation_speed = speed;
    return i;
  }

  Catalogue art_;
  RecordingCanvas canvas_;
  RecordingServices services_;
  World world_;
};

TEST_F(RoomPicturesTest, AFramesPicturesAreItsSpritesAndBackgroundsInOrderOnceEach) {
  DrawSprite walk;
  walk.sprite = art_.sprite_id("walk");
  walk.frame = 1;
  DrawStretched run;
  run.sprite = art_.sprite_id("run");
  DrawBackground sky;
  sky.background = art_.background_id("sky");
  std::vector<DrawCommand> commands{walk, DrawText{}, run, DrawRectangle{}, sky, walk};
  EXPECT_EQ(names(art_, sdl::pictures_drawn(commands)), (std::vector<std::string>{"walk/1", "run/0", "sky"}));
}

// Frames shown now first, then by the steps until each animation reaches
// them; a still instance's other frames last.
TEST_F(RoomPicturesTest, InstancesFramesComeSoonestFirst) {
  make("walk", 6.5, 1);  // shows frame 2 (6 wrapped by 4)
  make("run", 0, 2);     // a frame every half step
  make("back", 0, -1);   // plays backwards
  make("icon", 1, 0);    // changes only when the game's code says
  make("walk", 2, 1);    // shares its frames with the first walker
  make("nothing", 0, 1);
  EXPECT_EQ(names(art_, sdl::instance_pictures(world_)),
            (std::vector<std::string>{"walk/2", "run/0", "back/0", "icon/1",  // now
                                      "run/1",                                 // half a step on
                                      "walk/3", "run/2", "back/2",             // one step
                                      "walk/0", "back/1",                      // two
                                      "walk/1",                                // three
                                      "icon/2", "icon/0"}));
}

TEST_F(RoomPicturesTest, InstancesThatAreNotDrawnShowNothing) {
  make("ghost", 0, 1).visible = false;
  Instance& kept = make("walk", 0, 0);
  make("run", 0, 1);
  world_.deactivate_all_except(kept);
  make("ghost", 0, 1).destroy();
  EXPECT_EQ(names(art_, sdl::instance_pictures(world_)),
            (std::vector<std::string>{"walk/0", "walk/1", "walk/2", "walk/3"}));
}

}  // namespace
