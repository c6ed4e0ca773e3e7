#pragma once
// Sound output: one device, opened on the first sound, mixing every sound
// that is still playing. Without a device the game runs silent.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/pictures.h"

namespace engine::sdl {

class Audio {
 public:
  static constexpr int kRate = 44100;  // the device's rate: mono float

  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  void play(const Sound& sound);

 private:
  struct Voice {
    std::vector<float> samples;
    std::size_t at = 0;
  };
  bool open();  // once; false when there is no device
  static void SDLCALL mix(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  bool subsystem_ = false;
  std::vector<Voice> voices_;  // touched by the audio thread: lock the device
};

}  // namespace engine::sdl
