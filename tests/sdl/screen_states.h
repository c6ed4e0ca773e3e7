#pragma once
// The software screens that our own drawing into SDL's surface is checked
// on: the whole surface, a letterboxing viewport, a clip, and both at once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace engine::testing {

struct ScreenState {
  const char* name;
  std::optional<SDL_Rect> viewport;
  std::optional<SDL_Rect> clip;  // inside the viewport
};

inline void PrintTo(const ScreenState& state, std::ostream* out) { *out << state.name; }

inline auto screen_states() {
  return ::testing::Values(ScreenState{"whole", std::nullopt, std::nullopt},
                           ScreenState{"letterbox", SDL_Rect{37, 21, 700, 420}, std::nullopt},
                           ScreenState{"clip", std::nullopt, SDL_Rect{101, 83, 333, 217}},
                           ScreenState{"both", SDL_Rect{60, 10, 640, 460}, SDL_Rect{-20, 40, 500, 300}});
}

inline std::string screen_state_name(const ::testing::TestParamInfo<ScreenState>& info) { return info.param.name; }

}  // namespace engine::testing
