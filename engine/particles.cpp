#include "engine/particles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <type_traits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/drawing.h"

namespace engine {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The live entry at id, or null; works for const and mutable tables alike.
template <class Slots>
auto* entry(Slots& slots, int id) {
  bool live = id >= 0 && id < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(id)];
  return live ? &*slots[static_cast<std::size_t>(id)] : nullptr;
}

template <class T>
int append(std::vector<std::optional<T>>& slots, T value) {
  slots.emplace_back(std::move(value));
  return static_cast<int>(slots.size()) - 1;
}

// The unit vector at an angle, y down. Out of line: the draw loop calls it
// only for a line drawn at an angle other than its heading.
[[gnu::noinline]] void turned(double angle, double& ux, double& uy) {
  ux = std::cos(angle * kRadiansPerDegree);
  uy = -std::sin(angle * kRadiansPerDegree);
}

void aim(double& heading, double& unit_x, double& unit_y, double to) {
  if (to == heading) return;
  heading = to;
  turned(to, unit_x, unit_y);
}

// Without wiggles, gravity or a turning direction a step needs no random
// draw and no trigonometry: the whole table can go in straight loops.
bool steady(const ParticleType& t) {
  return t.size.wiggle == 0 && t.orientation.wiggle == 0 && t.speed.wiggle == 0 && t.direction.wiggle == 0 &&
         t.gravity == 0 && t.direction.increment == 0;
}

// Gravity adds to the velocity, so speed and direction change together.
void pull(double& speed, double& direction, const ParticleType& t) {
  double d = direction * kRadiansPerDegree;
  double g = t.gravity_direction * kRadiansPerDegree;
  double vx = speed * std::cos(d) + t.gravity * std::cos(g);
  double vy = speed * std::sin(d) + t.gravity * std::sin(g);  // upward positive
  speed = std::hypot(vx, vy);
  direction = std::atan2(vy, vx) / kRadiansPerDegree;
}

}  // namespace

SystemId Particles::create_system(double depth) { return append(systems_, System{depth, true, true, {}}); }

bool Particles::destroy_system(SystemId system) {
  if (!entry(systems_, system)) return false;
  systems_[static_cast<std::size_t>(system)].reset();
  for (auto& emitter : emitters_) {
    if (emitter && emitter->system == system) emitter.reset();
  }
  return true;
}

bool Particles::exists(SystemId system) const { return entry(systems_, system) != nullptr; }

double Particles::depth(SystemId system) const {
  const System* s = entry(systems_, system);
  return s ? s->depth : 0;
}

void Particles::set_automatic(SystemId system, bool update, bool draw) {
  if (System* s = entry(systems_, system)) {
    s->auto_update = update;
    s->auto_draw = draw;
  }
}

bool Particles::updates_automatically(SystemId system) const {
  const System* s = entry(systems_, system);
  return s && s->auto_update;
}

bool Particles::draws_automatically(SystemId system) const {
  const System* s = entry(systems_, system);
  return s && s->auto_draw;
}

int Particles::particle_count(SystemId system) const {
  const System* s = entry(systems_, system);
  return s ? static_cast<int>(s->rows.size_of()) - s->rows.dead : 0;
}

std::vector<Particle> Particles::particles(SystemId system) const {
  std::vector<Particle> live;
  const System* s = entry(systems_, system);
  if (!s) return live;
  Rows copy;
  const Rows& rows = caught_up(s->rows, copy);
  for (std::size_t i = 0; i < rows.size_of(); ++i)
    if (rows.live(i)) live.push_back(rows.row(i));
  return live;
}

std::vector<SystemId> Particles::systems() const {
  std::vector<SystemId> ids;
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i]) ids.push_back(static_cast<SystemId>(i));
  }
  return ids;
}

void Particles::update(SystemId system) {
  System* s = entry(systems_, system);
  if (!s) return;
  Rows& rows = s->rows;
  age(rows);
  if (rows.dead * 4 > static_cast<int>(rows.size_of())) rows.compact();
  const ParticleType* only = entry(types_, rows.only_type);
  const std::size_t n = rows.size_of();
  if (rows.behind > 0 || (!watched_ && only && steady(*only))) {
    // This step's motion waits with the others, brought in at once if watched.
    ++rows.behind;
    if (watched_) catch_up(rows);
  } else if (only && steady(*only)) {
    advance_steady(rows, *only, n, n - std::min(n, rows.fresh));
  } else {
    for (std::size_t i = 0; i < rows.size_of(); ++i)
      if (rows.live(i)) advance(rows, i, *types_[static_cast<std::size_t>(rows.column<&Particle::type>()[i])]);
  }
  rows.fresh = 0;
  for (const auto& emitter : emitters_) {
    if (emitter && emitter->system == system) emit(*emitter, emitter->stream_type, emitter->stream_count);
  }
}

void Particles::set_watched(bool watched) {
  watched_ = watched;
  if (!watched) return;
  for (auto& s : systems_)
    if (s && s->rows.behind > 0) catch_up(s->rows);
}

// Runs the steps left for later: the births waiting since the first of them
// are laid out as they would have been then, and the steps run again, the
// oldest first, through the very loops of a step, so every bit comes out as
// if none had waited. A live row is behind by its age or the steps left,
// whichever is fewer, and the live rows are in birth order, oldest first:
// those a step run again moves lead the table. Rows wait only while all are
// of one steady type (emit() brings them in before another type joins).
void Particles::catch_up(Rows& rows) const {
  const std::size_t n = rows.size_of();
  const std::size_t first_unplaced = n - rows.unplaced.size();
  auto& x = rows.column<&Particle::x>();
  auto& y = rows.column<&Particle::y>();
  auto& heading = rows.column<&Particle::heading>();
  auto& unit_x = rows.column<&Particle::unit_x>();
  auto& unit_y = rows.column<&Particle::unit_y>();
  const auto& direction = rows.column<&Particle::direction>();
  for (std::size_t k = 0; k < rows.unplaced.size(); ++k) {
    std::size_t i = first_unplaced + k;
    lay_out(rows.unplaced[k], x[i], y[i]);
    aim(heading[i], unit_x[i], unit_y[i], direction[i]);
  }
  rows.unplaced.clear();
  const auto& ages = rows.column<&Particle::age>();
  auto behind = [&rows, &ages](std::size_t i) { return rows.live(i) ? std::min(ages[i], rows.behind) : 0; };
  int most = 0;
  for (std::size_t i = 0; i < n; ++i) most = std::max(most, behind(i));
  const ParticleType* only = entry(types_, rows.only_type);
  std::size_t moved = 0, next = 0;  // moved: the rows up to the last live one behind by the step's number
  for (int step = most; step >= 1 && only; --step) {
    for (; next < n && (!rows.live(next) || behind(next) >= step); ++next)
      if (rows.live(next)) moved = next + 1;
    // A zero increment changes a value in its first step only, so running
    // it again over every row is the same as over the fresh ones.
    advance_steady(rows, *only, moved, 0);
  }
  rows.behind = 0;
}

// The rows as they stand, or brought up to date in `copy` when steps wait.
const Particles::Rows& Particles::caught_up(const Rows& rows, Rows& copy) const {
  if (rows.behind == 0) return rows;
  copy = rows;
  catch_up(copy);
  return copy;
}

void Particles::age(Rows& rows) {
  auto& ages = rows.column<&Particle::age>();
  const auto& lives = rows.column<&Particle::life>();
  int dead = 0;
  for (std::size_t i = 0; i < rows.size_of(); ++i) {
    int& age = ages[i];
    age += age < lives[i] ? 1 : 0;
    dead += age < lives[i] ? 0 : 1;
  }
  rows.dead = dead;
}

// The step of advance() for a steady type over the first n rows, column by
// column and over dead rows too (what they hold is never read), so that the
// loops have no branch and vectorise: the type's values are copied out
// first, as a store into a column could otherwise change them for all the
// compiler knows. The + 0.0 stand for the wiggles advance() adds, so that
// both give the same bits. Rows from first_fresh on are those not yet stepped.
void Particles::advance_steady(Rows& rows, const ParticleType& t, std::size_t n, std::size_t first_fresh) {
  const double grow = t.size.increment, turn = t.orientation.increment;
  const double speed_up = t.speed.increment, steer = t.direction.increment;
  double* size = rows.column<&Particle::size>().data();
  double* orientation = rows.column<&Particle::orientation>().data();
  double* speed = rows.column<&Particle::speed>().data();
  double* direction = rows.column<&Particle::direction>().data();
  double* x = rows.column<&Particle::x>().data();
  double* y = rows.column<&Particle::y>().data();
  const double* unit_x = rows.column<&Particle::unit_x>().data();
  const double* unit_y = rows.column<&Particle::unit_y>().data();
  double* shown_size = rows.column<&Particle::shown_size>().data();
  double* shown_angle = rows.column<&Particle::shown_angle>().data();
  // A zero increment changes a value only in its first step (-0 + 0 is +0),
  // so with one the loop runs over the rows born since the last step alone:
  // the tail of the table, as rows are in birth order.
  const std::size_t growing_from = grow == 0 ? first_fresh : 0;
  for (std::size_t i = growing_from; i < n; ++i) {
    size[i] += grow;
    shown_size[i] = size[i] + 0.0;
  }
  for (std::size_t i = 0; i < n; ++i) {
    speed[i] += speed_up;
    double moved = speed[i] + 0.0;
    x[i] += moved * unit_x[i];
    y[i] += moved * unit_y[i];
  }
  // The heading of the step is the direction, equal to the heading kept, so
  // aim() would change nothing.
  const std::size_t turning_from = turn == 0 && steer == 0 ? first_fresh : 0;
  auto turn_all = [=](auto relative) {
    for (std::size_t i = turning_from; i < n; ++i) {
      orientation[i] += turn;
      direction[i] += steer;
      shown_angle[i] = orientation[i] + 0.0 + (relative ? direction[i] + 0.0 : 0);
    }
  };
  if (t.orientation_relative) turn_all(std::true_type{});
  else turn_all(std::false_type{});

  const int* age = rows.column<&Particle::age>().data();
  const int* life = rows.column<&Particle::life>().data();
  double* alpha = rows.column<&Particle::alpha>().data();
  rows.fraction.resize(n);
  double* fraction = rows.fraction.data();
  const double alpha_start = t.alpha_start, alpha_change = t.alpha_end - t.alpha_start;
  for (std::size_t i = 0; i < n; ++i) {
    fraction[i] = static_cast<double>(age[i]) / life[i];
    alpha[i] = alpha_start + alpha_change * fraction[i];
  }

  // mix() a channel at a time, and only the channels that change: a fade
  // of one channel alone costs that channel only. The fraction lies in 0..1 (age <= life), so the
  // clamp has nothing to do, and a channel the colours share is x + 0 * f = x.
  Colour* colour = rows.column<&Particle::colour>().data();
  std::fill_n(colour, n, t.colour_start);
  for (int shift : {0, 8, 16}) {
    const int from = static_cast<int>((t.colour_start >> shift) & 255);
    const int to = static_cast<int>((t.colour_end >> shift) & 255);
    if (from == to) continue;
    const Colour keep = ~(Colour{255} << shift);
    for (std::size_t i = 0; i < n; ++i)
      colour[i] = (colour[i] & keep) | (static_cast<Colour>(mix_channel(from, to, fraction[i])) << shift);
  }
}

void Particles::advance(Rows& r, std::size_t i, const ParticleType& t) {
  double& size = r.column<&Particle::size>()[i];
  double& orientation = r.column<&Particle::orientation>()[i];
  double& speed = r.column<&Particle::speed>()[i];
  double& direction = r.column<&Particle::direction>()[i];
  double& unit_x = r.column<&Particle::unit_x>()[i];
  double& unit_y = r.column<&Particle::unit_y>()[i];
  size += t.size.increment;
  orientation += t.orientation.increment;
  speed += t.speed.increment;
  direction += t.direction.increment;
  if (t.gravity != 0) pull(speed, direction, t);
  double heading = direction + wiggle(t.direction.wiggle);
  aim(r.column<&Particle::heading>()[i], unit_x, unit_y, heading);
  double moved = speed + wiggle(t.speed.wiggle);
  r.column<&Particle::x>()[i] += moved * unit_x;
  r.column<&Particle::y>()[i] += moved * unit_y;
  r.column<&Particle::shown_size>()[i] = size + wiggle(t.size.wiggle);
  r.column<&Particle::shown_angle>()[i] =
      orientation + wiggle(t.orientation.wiggle) + (t.orientation_relative ? heading : 0);
  double f = static_cast<double>(r.column<&Particle::age>()[i]) / r.column<&Particle::life>()[i];
  r.column<&Particle::alpha>()[i] = t.alpha_start + (t.alpha_end - t.alpha_start) * f;
  r.column<&Particle::colour>()[i] = mix(t.colour_start, t.colour_end, f);
}

void Particles::draw(SystemId system, Drawing& drawing) const {
  const System* s = entry(systems_, system);
  if (!s) return;
  Rows copy;
  const Rows& rows = caught_up(s->rows, copy);
  draw_batch(rows, false, drawing);
  draw_batch(rows, true, drawing);
}

namespace {

double half_length(double shown_size) { return std::max(0.0, shown_size) * kLineLength / 2; }

// The columns that say whether a particle's line is drawn.
struct Placed {
  const int* age;
  const int* life;
  const double* x;
  const double* y;
  const double* shown_size;
};

// Alive, and its line not wholly beyond an edge of the area whatever its angle.
bool shown(const Placed& rows, std::size_t i, const Box& area) {
  double x = rows.x[i], y = rows.y[i], half = half_length(rows.shown_size[i]);
  bool beyond = (x + half < area.left) | (x - half > area.right) | (y + half < area.top) | (y - half > area.bottom);
  return (rows.age[i] < rows.life[i]) & !beyond;
}

// shown() of every row into `out`, two rows at a time where SSE2 is there:
// the same comparisons, so the same answers, NaN included.
void mark_shown(const Placed& rows, std::size_t n, const Box& area, std::uint8_t* out) {
  std::size_t i = 0;
#ifdef __SSE2__
  const __m128d zero = _mm_setzero_pd(), length = _mm_set1_pd(kLineLength), halve = _mm_set1_pd(0.5);
  const __m128d left = _mm_set1_pd(area.left), right = _mm_set1_pd(area.right), top = _mm_set1_pd(area.top),
                bottom = _mm_set1_pd(area.bottom);
  for (; i + 2 <= n; i += 2) {
    // max(size, 0) is 0 for a NaN size, as std::max(0.0, size) is.
    __m128d half = _mm_mul_pd(_mm_mul_pd(_mm_max_pd(_mm_loadu_pd(&rows.shown_size[i]), zero), length), halve);
    __m128d x = _mm_loadu_pd(&rows.x[i]), y = _mm_loadu_pd(&rows.y[i]);
    __m128d beyond_x = _mm_or_pd(_mm_cmplt_pd(_mm_add_pd(x, half), left), _mm_cmpgt_pd(_mm_sub_pd(x, half), right));
    __m128d beyond_y = _mm_or_pd(_mm_cmplt_pd(_mm_add_pd(y, half), top), _mm_cmpgt_pd(_mm_sub_pd(y, half), bottom));
    __m128d beyond = _mm_or_pd(beyond_x, beyond_y);
    __m128i ages = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&rows.age[i]));
    __m128i lives = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&rows.life[i]));
    __m128i alive32 = _mm_cmplt_epi32(ages, lives);
    __m128d alive = _mm_castsi128_pd(_mm_unpacklo_epi32(alive32, alive32));
    int both = _mm_movemask_pd(_mm_andnot_pd(beyond, alive));
    out[i] = static_cast<std::uint8_t>(both & 1);
    out[i + 1] = static_cast<std::uint8_t>(both >> 1);
  }
#endif
  for (; i < n; ++i) out[i] = shown(rows, i, area);
}

}  // namespace

// A line centred on each live particle that can reach the screen, at its
// shown size and angle. It runs for every particle, every frame, and
// most of a large system may be out of view: a first plain loop down the columns
// keeps the rows to draw, and only those are laid out. A row is left out
// when its line lies wholly beyond an edge of line_area() whatever its
// angle, so never one that the backend would draw.
void Particles::draw_batch(const Rows& rows, bool additive, Drawing& drawing) const {
  const ParticleType* only = entry(types_, rows.only_type);
  if (only && only->additive != additive) return;
  const std::size_t n = rows.size_of();
  const double* x = rows.column<&Particle::x>().data();
  const double* y = rows.column<&Particle::y>().data();
  const double* shown_size = rows.column<&Particle::shown_size>().data();
  const Box area = drawing.line_area();
  // Which rows to draw, without a branch; then their numbers, skipping eight
  // rows at a go where none is drawn, as most are not.
  const Placed placed{rows.column<&Particle::age>().data(), rows.column<&Particle::life>().data(), x, y, shown_size};
  // Left uninitialised, for they are written whole: n + 8 so that the last
  // group of eight can be read as one.
  std::unique_ptr<std::uint8_t[]> shows(new std::uint8_t[n + 8]);
  std::fill_n(shows.get() + n, 8, std::uint8_t{0});
  const auto& type = rows.column<&Particle::type>();
  if (only) {
    mark_shown(placed, n, area, shows.get());
  } else {
    for (std::size_t i = 0; i < n; ++i)
      shows[i] = shown(placed, i, area) && types_[static_cast<std::size_t>(type[i])]->additive == additive;
  }
  std::unique_ptr<std::uint32_t[]> kept(new std::uint32_t[n]);
  std::uint32_t* next = kept.get();
  for (std::size_t i = 0; i < n; i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, shows.get() + i, 8);
    // Each shown row is a set bit: the lowest one's byte is its place.
    for (; eight != 0; eight &= eight - 1)
      *next++ = static_cast<std::uint32_t>(i + static_cast<std::size_t>(std::countr_zero(eight) / 8));
  }
  if (next == kept.get()) return;
  const double* unit_x = rows.column<&Particle::unit_x>().data();
  const double* unit_y = rows.column<&Particle::unit_y>().data();
  const double* shown_angle = rows.column<&Particle::shown_angle>().data();
  const double* heading = rows.column<&Particle::heading>().data();
  const Colour* colour = rows.column<&Particle::colour>().data();
  const double* alpha = rows.column<&Particle::alpha>().data();
  std::vector<LineSegment> segments;
  segments.reserve(static_cast<std::size_t>(next - kept.get()));
  for (const std::uint32_t* k = kept.get(); k != next; ++k) {
    std::size_t i = *k;
    double half = half_length(shown_size[i]);
    double ux = unit_x[i];
    double uy = unit_y[i];
    if (shown_angle[i] != heading[i]) [[unlikely]]
      turned(shown_angle[i], ux, uy);
    segments.push_back({x[i] - half * ux, y[i] - half * uy, x[i] + half * ux, y[i] + half * uy, colour[i], alpha[i]});
  }
  drawing.lines(std::move(segments), additive ? Blend::additive : Blend::normal);
}

ParticleTypeId Particles::create_type(const ParticleType& settings) { return append(types_, settings); }

const ParticleType* Particles::type(ParticleTypeId type) const { return entry(types_, type); }

bool Particles::destroy_type(ParticleTypeId type) {
  if (!entry(types_, type)) return false;
  types_[static_cast<std::size_t>(type)].reset();
  for (auto& system : systems_) {
    if (!system) continue;
    Rows& rows = system->rows;
    auto& ages = rows.column<&Particle::age>();
    const auto& lives = rows.column<&Particle::life>();
    const auto& types = rows.column<&Particle::type>();
    for (std::size_t i = 0; i < rows.size_of(); ++i)
      if (types[i] == type) ages[i] = std::max(ages[i], lives[i]);
    rows.compact();
  }
  for (auto& emitter : emitters_) {
    if (emitter && emitter->stream_type == type) emitter->stream_count = 0;
  }
  return true;
}

EmitterId Particles::create_emitter(SystemId system) {
  if (!entry(systems_, system)) return kNoEmitter;
  Emitter emitter;
  emitter.system = system;
  return append(emitters_, emitter);
}

void Particles::region(EmitterId emitter, double x1, double x2, double y1, double y2, RegionShape shape) {
  if (Emitter* e = entry(emitters_, emitter)) {
    e->x1 = std::min(x1, x2);
    e->x2 = std::max(x1, x2);
    e->y1 = std::min(y1, y2);
    e->y2 = std::max(y1, y2);
    e->shape = shape;
  }
}

void Particles::stream(EmitterId emitter, ParticleTypeId type, int count) {
  if (Emitter* e = entry(emitters_, emitter)) {
    e->stream_type = type;
    e->stream_count = count;
  }
}

void Particles::burst(EmitterId emitter, ParticleTypeId type, int count) {
  if (const Emitter* e = entry(emitters_, emitter)) emit(*e, type, count);
}

void Particles::emit(const Emitter& emitter, ParticleTypeId type, int count) {
  const ParticleType* t = entry(types_, type);
  if (!t || count <= 0) return;
  Rows& rows = entry(systems_, emitter.system)->rows;
  if (rows.behind > 0 && type != rows.only_type) catch_up(rows);
  for (int i = 0; i < count; ++i) {
    Spot spot = birth_spot(emitter);
    Particle p = born(*t, type);
    if (rows.behind > 0) {
      rows.unplaced.push_back(spot);  // laid out and aimed by catch_up()
    } else {
      lay_out(spot, p.x, p.y);
      aim(p.heading, p.unit_x, p.unit_y, p.direction);
    }
    rows.push(p);
  }
}

Particles::Spot Particles::birth_spot(const Emitter& e) {
  Spot spot{e.shape, e.x1, e.x2, e.y1, e.y2};
  if (e.shape == RegionShape::rectangle) {
    spot.u = random_.range(e.x1, e.x2);
    spot.v = random_.range(e.y1, e.y2);
  } else {
    spot.u = random_.random(1);
    spot.v = random_.random(2 * std::numbers::pi);
  }
  return spot;
}

// An ellipse is filled evenly by area: the radius fraction is the square
// root of a uniform draw.
void Particles::lay_out(const Spot& s, double& x, double& y) {
  if (s.shape == RegionShape::rectangle) {
    x = s.u;
    y = s.v;
    return;
  }
  double r = std::sqrt(s.u);
  x = (s.x1 + s.x2) / 2 + (s.x2 - s.x1) / 2 * r * std::cos(s.v);
  y = (s.y1 + s.y2) / 2 + (s.y2 - s.y1) / 2 * r * std::sin(s.v);
}

// Where it lies and its heading's unit vector are left to the caller.
Particle Particles::born(const ParticleType& t, ParticleTypeId id) {
  Particle p;
  p.type = id;
  int low = std::max(1, std::min(t.life_min, t.life_max));
  int high = std::max(low, std::max(t.life_min, t.life_max));
  p.life = low + random_.below(high - low + 1);
  p.size = p.shown_size = at_birth(t.size);
  p.orientation = at_birth(t.orientation);
  p.speed = at_birth(t.speed);
  p.direction = at_birth(t.direction);
  p.heading = std::nan("");
  p.shown_angle = p.orientation + (t.orientation_relative ? p.direction : 0);
  p.alpha = t.alpha_start;
  p.colour = t.colour_start;
  return p;
}

// Out of line, so that a burst's loop keeps the birth itself inline.
[[gnu::noinline]] void Particles::Rows::push(const Particle& p) {
  ++fresh;
  only_type = size_of() == 0 || p.type == only_type ? p.type : kNoParticleType;
  ParticleColumns::push(p);
}

// Keeps the live rows in their order.
void Particles::Rows::compact() {
  std::vector<char> keep(size_of());
  for (std::size_t i = 0; i < keep.size(); ++i) keep[i] = live(i) ? 1 : 0;
  // Every row is written and only the kept advance: which rows died follows
  // no pattern a branch could predict.
  auto squeeze = [&keep](auto& column) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < keep.size(); ++i) {
      column[kept] = column[i];
      kept += static_cast<std::size_t>(keep[i]);
    }
    column.resize(kept);
  };
  each(squeeze);
  // The births waiting to be laid out lead to the end of the table.
  std::size_t waiting = 0;
  for (std::size_t k = 0; k < unplaced.size(); ++k) {
    unplaced[waiting] = unplaced[k];
    waiting += static_cast<std::size_t>(keep[keep.size() - unplaced.size() + k]);
  }
  unplaced.resize(waiting);
  dead = 0;
  const auto& type = column<&Particle::type>();
  bool one = !type.empty() && std::all_of(type.begin(), type.end(), [&type](ParticleTypeId t) { return t == type[0]; });
  only_type = one ? type[0] : kNoParticleType;
}

}  // namespace engine
