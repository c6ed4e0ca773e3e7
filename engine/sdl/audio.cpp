/*
 * Plays sounds by queueing each as a voice that SDL's audio thread adds into its output buffer.
 * play() opens the device if need be and converts the sound to the device's rate; mix() then moves
 * each voice forward until it runs out. The two threads share the voice list, guarded by the
 * device lock.
 */
#include "engine/sdl/audio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine::sdl {
namespace {

// The samples at another rate, by linear interpolation.
std::vector<float> resample(const std::vector<float>& samples, int from_rate, int to_rate) {
  if (from_rate <= 0 || to_rate <= 0 || from_rate == to_rate || samples.empty()) return samples;
  double step = double(from_rate) / to_rate;
  // 100 samples from 22050 to 44100 Hz: step is 0.5, so 200 come out.
  auto count = static_cast<std::size_t>(double(samples.size()) / step);
  std::vector<float> out(count);
  for (std::size_t k = 0; k < count; ++k) {
    double at = double(k) * step;
    auto i = static_cast<std::size_t>(at);
    // The last sample has no follower and is held.
    float next = i + 1 < samples.size() ? samples[i + 1] : samples[i];
    auto t = static_cast<float>(at - double(i));
    out[k] = samples[i] + (next - samples[i]) * t;
  }
  return out;
}

}  // namespace

Audio::~Audio() {
  // Closing the device first ends the callbacks that use voices_.
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::open() {
  if (tried_) return device_ != 0;
  // Set before anything can fail, so a failed start is neither repeated nor reported again.
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "lastline: no audio (%s); playing without sound\n", SDL_GetError());
    return false;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &Audio::mix;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!device_) {
    std::fprintf(stderr, "lastline: no audio device (%s); playing without sound\n", SDL_GetError());
    return false;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Audio::play(const Sound& sound) {
  if (sound.samples.empty() || !open()) return;
  // Resampled before locking, so the audio thread waits only for the push.
  Voice voice{resample(sound.samples, sound.rate, kRate), 0};
  SDL_LockAudioDevice(device_);
  voices_.push_back(std::move(voice));
  SDL_UnlockAudioDevice(device_);
}

void SDLCALL Audio::mix(void* self, Uint8* stream, int bytes) {
  auto& voices = static_cast<Audio*>(self)->voices_;
  auto* out = reinterpret_cast<float*>(stream);
  std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
  // Voices are added on top, so the buffer must start silent.
  std::fill(out, out + count, 0.0f);
  for (Voice& v : voices) {
    std::size_t n = std::min(count, v.samples.size() - v.at);
    for (std::size_t k = 0; k < n; ++k) out[k] += v.samples[v.at + k];
    v.at += n;
  }
  // Voices at 0.8 and 0.7 add up to 1.5, cut to 1.
  for (std::size_t k = 0; k < count; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
  std::erase_if(voices, [](const Voice& v) { return v.at >= v.samples.size(); });
}

}  // namespace engine::sdl
