#include "engine/sdl/room_pictures.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// One frame an instance will show, and how soon.
struct Upcoming {
  bool by_code;  // another frame of a still instance: only the game's code shows it
  double steps;  // until the animation reaches it
  SpriteFrame picture;
};

// As the drawing wraps it.
int wrapped_frame(double frame, int frames) {
  double whole = std::isfinite(frame) ? std::floor(frame) : 0;
  double wrapped = std::fmod(whole, frames);
  if (wrapped < 0) wrapped += frames;
  return static_cast<int>(wrapped);
}

}  // namespace

PicturePlan pictures_drawn(const std::vector<DrawCommand>& commands) {
  PicturePlan plan;
  for (const DrawCommand& command : commands) {
    if (const auto* s = std::get_if<DrawSprite>(&command)) plan.add(SpriteFrame{s->sprite, s->frame});
    if (const auto* s = std::get_if<DrawStretched>(&command)) plan.add(SpriteFrame{s->sprite, s->frame});
    if (const auto* b = std::get_if<DrawBackground>(&command)) plan.add(b->background);
  }
  return plan;
}

PicturePlan instance_pictures(const World& world) {
  std::vector<Upcoming> upcoming;
  for (const Instance* i : world.instances()) {
    const SpriteInfo* info = world.art().sprite(i->sprite());
    if (!i->active() || !i->visible || !info || info->frames <= 0) continue;
    int frames = info->frames;
    int first = wrapped_frame(i->frame, frames);
    double speed = std::abs(i->animation_speed);
    int way = i->animation_speed < 0 ? -1 : 1;
    for (int ahead = 0; ahead < frames; ++ahead) {
      SpriteFrame picture{i->sprite(), (first + way * ahead + frames) % frames};
      upcoming.push_back({speed == 0 && ahead > 0, speed > 0 ? ahead / speed : ahead, picture});
    }
  }
  // Stable: ties stay in creation order.
  std::stable_sort(upcoming.begin(), upcoming.end(), [](const Upcoming& a, const Upcoming& b) {
    if (a.by_code != b.by_code) return b.by_code;
    return a.steps < b.steps;
  });
  PicturePlan plan;
  for (const Upcoming& u : upcoming) plan.add(u.picture);
  return plan;
}

}  // namespace engine::sdl
