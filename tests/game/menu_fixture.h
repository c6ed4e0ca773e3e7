#pragma once
// Touches on the menus, and what a frame drew, for the tests of the road
// into and out of the game.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game_fixture.h"

namespace game::testing {

// A finger down in the next frame, at a screen point.
inline void press_at(GameTest& t, double x, double y, int id = 1) {
  t.world.input().touch_down(id, x, y);
  t.frames(1);
}

// Lifted in the next frame, wherever it has moved.
inline void release(GameTest& t, int id = 1) {
  t.world.input().touch_up(id);
  t.frames(1);
}

inline void tap_at(GameTest& t, double x, double y) {
  press_at(t, x, y);
  release(t);
}

// The one live instance of a type; fails the test when there is not one.
inline engine::Instance& only(GameTest& t, const std::string& type) {
  EXPECT_EQ(t.count(type), 1) << type;
  engine::Instance* i = t.world.first(type);
  if (!i) throw std::runtime_error("no " + type);
  return *i;
}

inline double var(engine::Instance& i, const char* name) {
  double* v = i.var(name);
  EXPECT_NE(v, nullptr) << name;
  return v ? *v : 0;
}

// Whether the last frame drew the sprite, or flushed the textures.
inline bool drew(GameTest& t, const std::string& sprite) {
  engine::SpriteId id = shared_assets().catalogue.sprite_id(sprite);
  for (const auto& c : t.canvas.commands())
    if (const auto* s = std::get_if<engine::DrawSprite>(&c); s && s->sprite == id) return true;
  return false;
}

inline bool flushed(GameTest& t) {
  for (const auto& c : t.canvas.commands())
    if (std::holds_alternative<engine::FlushTextures>(c)) return true;
  return false;
}

// Frames until the room changes, at most `limit`; the count run.
inline int frames_until_room_changes(GameTest& t, int limit) {
  std::string room = t.world.room_name();
  for (int n = 1; n <= limit; ++n) {
    t.frames(1);
    if (t.world.room_name() != room) return n;
  }
  return -1;
}

}  // namespace game::testing
