// lastline_soak: a long run of random keys and touches that wanders through
// every room, restarting the game whenever an exit button ends it. Touches
// aim mostly at what the room shows (its buttons among it), since random
// points rarely hit a button. Prints what stayed bounded and what grew; an
// exception or a sanitizer report fails the run.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/recording_canvas.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/game.h"
#include "options.h"
#include "save_folder.h"
#include "startup.h"

namespace {

// Each key with its chance a frame of going down while up. Right is held
// most of the time so that levels get walked to their end; pause, Space
// and the title's A come rarely, or the game would rarely be played.
struct Key {
  int code;
  double press;
};
constexpr Key kKeys[] = {{37, 0.02}, {39, 0.05}, {66, 0.02}, {86, 0.02}, {68, 0.005},
                         {70, 0.005}, {76, 0.0005}, {32, 0.002}, {65, 0.0005}};
constexpr double kRelease = 0.08;
constexpr double kRightRelease = 0.01;

// The buttons that end the game are aimed at rarely, or a run would spend
// its frames on the splash screens.
bool ends_the_game(const engine::Instance& i) { return i.type_name() == "gm" || i.type_name() == "object192"; }

struct Figures {
  std::uint64_t frames = 0;
  std::uint64_t restarts = 0;
  std::size_t most_instances = 0;
  std::map<std::string, std::uint64_t> frames_in_room;
  std::map<std::string, std::size_t> most_of_type;
  std::vector<std::pair<std::size_t, double>> kb_per_instance;  // (instances, resident KiB / instance)
};

double resident_kib() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

// One game from its first room until an exit button ends it.
class Game {
 public:
  Game(const game::Assets& assets, std::uint64_t seed)
      : startup_(options(seed), SaveFolder::temporary, warnings_),
        world_(std::make_unique<engine::World>(assets.catalogue, canvas_, services_, seed)) {
    startup_.start_game(*world_);
  }

  engine::World& world() { return *world_; }

 private:
  static Options options(std::uint64_t seed) {
    Options o;
    o.headless = true;
    o.seed = seed;
    return o;
  }

  std::ostringstream warnings_;
  Startup startup_;
  engine::RecordingCanvas canvas_;
  engine::RecordingServices services_;
  std::unique_ptr<engine::World> world_;
};

class Player {
 public:
  explicit Player(std::uint64_t seed) : rng_(seed) {}

  void play(engine::World& w) {
    engine::Input& in = w.input();
    for (const Key& k : kKeys) {
      bool& down = held_[k.code];
      double p = down ? (k.code == 39 ? kRightRelease : kRelease) : k.press;
      if (chance(p)) {
        down = !down;
        if (down) in.key_down(k.code);
        else in.key_up(k.code);
      }
    }
    if (touch_frames_ > 0 && --touch_frames_ == 0) in.touch_up(kTouch);
    if (touch_frames_ == 0 && chance(1.0 / 12)) {
      auto [sx, sy] = aim(w);
      in.touch_down(kTouch, sx, sy);
      touch_frames_ = 1 + static_cast<int>(rng_() % 4);
    }
  }

  void forget() {
    held_.clear();
    touch_frames_ = 0;
  }

 private:
  static constexpr int kTouch = 1;

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  // The middle of something drawn in view, or now and then anywhere.
  std::pair<double, double> aim(engine::World& w) {
    const engine::View& v = w.view();
    std::vector<engine::Box> shown;
    if (chance(0.85)) {
      for (engine::Instance* i : w.instances()) {
        if (!i->live() || !i->active() || !i->visible || i->sprite() == engine::kNoSprite) continue;
        if (ends_the_game(*i) && !chance(0.05)) continue;
        engine::Box b = i->bounds();
        double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        if (cx >= v.x && cx < v.x + v.width && cy >= v.y && cy < v.y + v.height) shown.push_back(b);
      }
    }
    if (shown.empty())
      return {std::uniform_real_distribution<double>(0, 800)(rng_), std::uniform_real_distribution<double>(0, 480)(rng_)};
    const engine::Box& b = shown[rng_() % shown.size()];
    return {((b.left + b.right) / 2 - v.x) * engine::kScreenWidth / v.width,
            ((b.top + b.bottom) / 2 - v.y) * engine::kScreenHeight / v.height};
  }

  std::mt19937_64 rng_;
  std::map<int, bool> held_;
  int touch_frames_ = 0;
};

void note(Figures& f, engine::World& w) {
  f.frames_in_room[w.room_name()]++;
  if (f.frames % 1000 != 0) return;
  std::map<std::string, std::size_t> count;
  std::vector<engine::Instance*> all = w.instances();
  for (engine::Instance* i : all) count[i->type_name()]++;
  for (const auto& [type, n] : count) f.most_of_type[type] = std::max(f.most_of_type[type], n);
  f.most_instances = std::max(f.most_instances, all.size());
  if (f.frames % 50000 == 0 && !all.empty())
    f.kb_per_instance.push_back({all.size(), resident_kib() / static_cast<double>(all.size())});
}

void report(const Figures& f, double seconds) {
  std::printf("frames %llu in %.1f s (%.3f ms a frame), games ended and restarted %llu\n",
              static_cast<unsigned long long>(f.frames), seconds, 1000 * seconds / static_cast<double>(f.frames),
              static_cast<unsigned long long>(f.restarts));
  std::printf("frames by room:");
  for (const auto& [room, n] : f.frames_in_room) std::printf(" %s %llu", room.c_str(), static_cast<unsigned long long>(n));
  std::printf("\nmost live instances at once: %zu\nmost of one object (top 12):\n", f.most_instances);
  std::vector<std::pair<std::size_t, std::string>> top;
  for (const auto& [type, n] : f.most_of_type) top.push_back({n, type});
  std::sort(top.rbegin(), top.rend());
  for (std::size_t k = 0; k < top.size() && k < 12; ++k) std::printf("  %-24s %zu\n", top[k].second.c_str(), top[k].first);
  std::printf("resident KiB per live instance (instances: KiB):");
  for (const auto& [n, kib] : f.kb_per_instance) std::printf(" %zu: %.1f", n, kib);
  std::printf("\nresident at the end: %.0f KiB\n", resident_kib());
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t frames = 1000000, seed = 1;
  for (int k = 1; k + 1 < argc; k += 2) {
    std::string flag = argv[k];
    if (flag == "--frames") frames = std::stoull(argv[k + 1]);
    else if (flag == "--seed") seed = std::stoull(argv[k + 1]);
    else {
      std::fprintf(stderr, "usage: lastline_soak [--frames N] [--seed S]\n");
      return 2;
    }
  }
  try {
    game::Assets assets;
    Figures figures;
    Player player(seed);
    auto game = std::make_unique<Game>(assets, seed);
    auto start = std::chrono::steady_clock::now();
    for (; figures.frames < frames; ++figures.frames) {
      if (game->world().ended()) {
        game = std::make_unique<Game>(assets, seed + ++figures.restarts);
        player.forget();
      }
      player.play(game->world());
      game->world().step();
      note(figures, game->world());
    }
    report(figures, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lastline_soak: %s\n", e.what());
    return 1;
  }
}
