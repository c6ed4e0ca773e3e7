#pragma once
// Particle systems: thousands of short-lived lines kept as plain rows and
// updated and drawn in bulk, far cheaper than an instance per particle.
//
// One update step of a system, in this order:
//   1. every particle ages by one step; those whose age reaches their life
//      are removed (a particle of life L is drawn in L frames);
//   2. the rest move: size, orientation, speed and direction change by their
//      increments, gravity pulls on the velocity, then the particle moves by
//      its speed along its direction (0 right, counter-clockwise, y down);
//      alpha and colour are set by age / life, evenly from start to end;
//   3. every stream emitter of the system gives birth to its count.
// Newborn particles sit where they were born until the next step.
//
// Ids are never reused, so a stale id finds nothing and destroying a system
// twice destroys it once.
//
// While nobody watches (set_watched), a system whose particles are all of
// one steady type (no wiggles, gravity or turning direction) keeps only
// their ages, deaths and births, every random draw included, and leaves
// their motion and where the births lie for later: such a particle's path
// depends on its own birth values alone. Nothing any call answers changes;
// the steps left are run when someone watches again or asks.
#include <optional>
#include <vector>

#include "engine/colour.h"
#include "engine/particles_columns.h"
#include "engine/random.h"

namespace engine {

class Drawing;

using SystemId = int;
using ParticleTypeId = int;
using EmitterId = int;
inline constexpr SystemId kNoSystem = -1;
inline constexpr ParticleTypeId kNoParticleType = -1;
inline constexpr EmitterId kNoEmitter = -1;

// The one shape is a line of this many pixels at size 1, drawn centred on the particle.
inline constexpr double kLineLength = 64;

// Drawn uniformly from min to max at birth and changed by increment every
// step. Wiggle adds a fresh random amount from -wiggle to wiggle to the value
// used in that step only; it never accumulates.
struct ParticleRange {
  double min = 0;
  double max = 0;
  double increment = 0;
  double wiggle = 0;
};

struct ParticleType {
  ParticleRange size{1, 1};
  ParticleRange orientation;           // degrees, counter-clockwise
  bool orientation_relative = false;   // the orientation adds to the direction of motion
  ParticleRange speed;                 // pixels per step
  ParticleRange direction;             // degrees
  double gravity = 0;                  // pixels per step, added to the velocity every step
  double gravity_direction = 270;
  double alpha_start = 1;
  double alpha_end = 1;
  Colour colour_start = kWhite;
  Colour colour_end = kWhite;
  int life_min = 100;                  // whole steps, both bounds included
  int life_max = 100;
  bool additive = false;
};

enum class RegionShape { rectangle, ellipse };

// One particle as its fields read; the system keeps them in columns (see
// System) and assembles this only when asked.
struct Particle {
  ParticleTypeId type = kNoParticleType;
  int age = 0;
  int life = 1;
  double x = 0, y = 0;
  double size = 0, orientation = 0, speed = 0, direction = 0;
  // As used in the latest step, wiggle and direction of motion included.
  double shown_size = 0, shown_angle = 0;
  // (unit_x, unit_y) points along heading; kept so a steady heading costs no trigonometry.
  double heading = 0, unit_x = 1, unit_y = 0;
  double alpha = 1;
  Colour colour = kWhite;
};

class Particles {
 public:
  explicit Particles(Random& random) : random_(random) {}

  // Systems are updated and drawn automatically by default.
  SystemId create_system(double depth);
  // Takes the system's particles and emitters with it; false when it is already gone.
  bool destroy_system(SystemId system);
  bool exists(SystemId system) const;
  double depth(SystemId system) const;
  void set_automatic(SystemId system, bool update, bool draw);
  bool updates_automatically(SystemId system) const;
  bool draws_automatically(SystemId system) const;
  int particle_count(SystemId system) const;
  // A copy of the live particles, in birth order.
  std::vector<Particle> particles(SystemId system) const;
  std::vector<SystemId> systems() const;  // live ones, in creation order

  void update(SystemId system);
  // Watched by default. Watching again brings every system up to date.
  void set_watched(bool watched);
  // All live particles as one batch of lines per blend mode (normal first,
  // then additive); the facade's shared state is neither used nor changed.
  void draw(SystemId system, Drawing& drawing) const;

  ParticleTypeId create_type(const ParticleType& settings);
  const ParticleType* type(ParticleTypeId type) const;
  // Removes the type's live particles and stops the streams of it.
  bool destroy_type(ParticleTypeId type);

  EmitterId create_emitter(SystemId system);  // kNoEmitter when the system is gone
  // The rectangle x1..x2, y1..y2, or the ellipse inside it; births are spread
  // evenly over its area.
  void region(EmitterId emitter, double x1, double x2, double y1, double y2, RegionShape shape);
  // count births every step; 0 or below stops the stream.
  void stream(EmitterId emitter, ParticleTypeId type, int count);
  void burst(EmitterId emitter, ParticleTypeId type, int count);

 private:
  // Where a birth lies in its emitter's region, as drawn: the region and
  // the two draws, laid out by lay_out(). A rectangle's draws are the point.
  struct Spot {
    RegionShape shape = RegionShape::rectangle;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double u = 0, v = 0;
  };
  // A system's particles as one column per field, a row per particle, so
  // that a step over thousands of drops runs down plain arrays the compiler
  // vectorises. A particle that reaches its life stays as a dead row
  // (age == life) until dead rows make up over a quarter of the table, then
  // they all leave in one pass: removing each as it dies would move every
  // row after it in every column, every step.
  using ParticleColumns =
      Columns<Particle, &Particle::type, &Particle::age, &Particle::life, &Particle::x, &Particle::y, &Particle::size,
              &Particle::orientation, &Particle::speed, &Particle::direction, &Particle::shown_size,
              &Particle::shown_angle, &Particle::heading, &Particle::unit_x, &Particle::unit_y, &Particle::alpha,
              &Particle::colour>;
  struct Rows : ParticleColumns {
    std::vector<double> fraction;  // of life, for the step under way; not a field of the particles
    // Steps whose motion is left for later (see catch_up), and where the
    // births since the first of them lie: the last rows of the table.
    int behind = 0;
    std::vector<Spot> unplaced;
    int dead = 0;
    std::size_t fresh = 0;  // rows born since the last step, at the end of the table
    // The one type of every row, or kNoParticleType once types are mixed.
    ParticleTypeId only_type = kNoParticleType;

    std::size_t size_of() const { return rows(); }
    bool live(std::size_t i) const { return column<&Particle::age>()[i] < column<&Particle::life>()[i]; }
    void push(const Particle& p);
    void compact();
  };
  struct System {
    double depth = 0;
    bool auto_update = true;
    bool auto_draw = true;
    Rows rows;
  };
  struct Emitter {
    SystemId system = kNoSystem;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    RegionShape shape = RegionShape::rectangle;
    ParticleTypeId stream_type = kNoParticleType;
    int stream_count = 0;
  };

  void emit(const Emitter& emitter, ParticleTypeId type, int count);
  Particle born(const ParticleType& type, ParticleTypeId id);
  Spot birth_spot(const Emitter& emitter);
  static void lay_out(const Spot& spot, double& x, double& y);
  static void age(Rows& rows);
  static void advance_steady(Rows& rows, const ParticleType& type, std::size_t n, std::size_t first_fresh);
  void catch_up(Rows& rows) const;
  const Rows& caught_up(const Rows& rows, Rows& copy) const;
  void advance(Rows& rows, std::size_t i, const ParticleType& type);
  void draw_batch(const Rows& rows, bool additive, Drawing& drawing) const;
  double at_birth(const ParticleRange& range) { return random_.range(range.min, range.max); }
  double wiggle(double amount) { return amount == 0 ? 0 : random_.range(-amount, amount); }

  Random& random_;
  bool watched_ = true;
  std::vector<std::optional<System>> systems_;
  std::vector<std::optional<ParticleType>> types_;
  std::vector<std::optional<Emitter>> emitters_;
};

}  // namespace engine
