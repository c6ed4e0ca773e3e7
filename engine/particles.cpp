#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

void aim(Particle& p, double heading) {
  if (heading == p.heading) return;
  p.heading = heading;
  p.unit_x = std::cos(heading * kRadiansPerDegree);
  p.unit_y = -std::sin(heading * kRadiansPerDegree);
}

// Gravity adds to the velocity, so speed and direction change together.
void pull(Particle& p, const ParticleType& t) {
  double d = p.direction * kRadiansPerDegree;
  double g = t.gravity_direction * kRadiansPerDegree;
  double vx = p.speed * std::cos(d) + t.gravity * std::cos(g);
  double vy = p.speed * std::sin(d) + t.gravity * std::sin(g);  // upward positive
  p.speed = std::hypot(vx, vy);
  p.direction = std::atan2(vy, vx) / kRadiansPerDegree;
}

LineSegment segment_of(const Particle& p) {
  double half = std::max(0.0, p.shown_size) * kLineLength / 2;
  double ux = p.unit_x;
  double uy = p.unit_y;
  if (p.shown_angle != p.heading) {
    ux = std::cos(p.shown_angle * kRadiansPerDegree);
    uy = -std::sin(p.shown_angle * kRadiansPerDegree);
  }
  return {p.x - half * ux, p.y - half * uy, p.x + half * ux, p.y + half * uy, p.colour, p.alpha};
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

int Particles::particle_count(SystemId system) const { return static_cast<int>(particles(system).size()); }

std::span<const Particle> Particles::particles(SystemId system) const {
  const System* s = entry(systems_, system);
  return s ? std::span<const Particle>(s->particles) : std::span<const Particle>();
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
  for (Particle& p : s->particles) {
    if (++p.age < p.life) advance(p, *types_[static_cast<std::size_t>(p.type)]);
  }
  std::erase_if(s->particles, [](const Particle& p) { return p.age >= p.life; });
  for (const auto& emitter : emitters_) {
    if (emitter && emitter->system == system) emit(*emitter, emitter->stream_type, emitter->stream_count);
  }
}

void Particles::advance(Particle& p, const ParticleType& t) {
  p.size += t.size.increment;
  p.orientation += t.orientation.increment;
  p.speed += t.speed.increment;
  p.direction += t.direction.increment;
  if (t.gravity != 0) pull(p, t);
  double heading = p.direction + wiggle(t.direction.wiggle);
  aim(p, heading);
  double speed = p.speed + wiggle(t.speed.wiggle);
  p.x += speed * p.unit_x;
  p.y += speed * p.unit_y;
  p.shown_size = p.size + wiggle(t.size.wiggle);
  p.shown_angle = p.orientation + wiggle(t.orientation.wiggle) + (t.orientation_relative ? heading : 0);
  double f = static_cast<double>(p.age) / p.life;
  p.alpha = t.alpha_start + (t.alpha_end - t.alpha_start) * f;
  p.colour = mix(t.colour_start, t.colour_end, f);
}

void Particles::draw(SystemId system, Drawing& drawing) const {
  const System* s = entry(systems_, system);
  if (!s) return;
  draw_batch(*s, false, drawing);
  draw_batch(*s, true, drawing);
}

void Particles::draw_batch(const System& system, bool additive, Drawing& drawing) const {
  std::vector<LineSegment> segments;
  for (const Particle& p : system.particles) {
    if (types_[static_cast<std::size_t>(p.type)]->additive != additive) continue;
    if (segments.empty()) segments.reserve(system.particles.size());
    segments.push_back(segment_of(p));
  }
  if (!segments.empty()) drawing.lines(std::move(segments), additive ? Blend::additive : Blend::normal);
}

ParticleTypeId Particles::create_type(const ParticleType& settings) { return append(types_, settings); }

const ParticleType* Particles::type(ParticleTypeId type) const { return entry(types_, type); }

bool Particles::destroy_type(ParticleTypeId type) {
  if (!entry(types_, type)) return false;
  types_[static_cast<std::size_t>(type)].reset();
  for (auto& system : systems_) {
    if (system) std::erase_if(system->particles, [type](const Particle& p) { return p.type == type; });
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
  auto& particles = entry(systems_, emitter.system)->particles;
  for (int i = 0; i < count; ++i) {
    double x = 0;
    double y = 0;
    birth_point(emitter, x, y);
    particles.push_back(born(*t, type, x, y));
  }
}

// An ellipse is filled evenly by area: the radius fraction is the square
// root of a uniform draw.
void Particles::birth_point(const Emitter& e, double& x, double& y) {
  if (e.shape == RegionShape::rectangle) {
    x = random_.range(e.x1, e.x2);
    y = random_.range(e.y1, e.y2);
    return;
  }
  double r = std::sqrt(random_.random(1));
  double a = random_.random(2 * std::numbers::pi);
  x = (e.x1 + e.x2) / 2 + (e.x2 - e.x1) / 2 * r * std::cos(a);
  y = (e.y1 + e.y2) / 2 + (e.y2 - e.y1) / 2 * r * std::sin(a);
}

Particle Particles::born(const ParticleType& t, ParticleTypeId id, double x, double y) {
  Particle p;
  p.type = id;
  p.x = x;
  p.y = y;
  int low = std::max(1, std::min(t.life_min, t.life_max));
  int high = std::max(low, std::max(t.life_min, t.life_max));
  p.life = low + random_.below(high - low + 1);
  p.size = p.shown_size = at_birth(t.size);
  p.orientation = at_birth(t.orientation);
  p.speed = at_birth(t.speed);
  p.direction = at_birth(t.direction);
  p.heading = std::nan("");
  aim(p, p.direction);
  p.shown_angle = p.orientation + (t.orientation_relative ? p.direction : 0);
  p.alpha = t.alpha_start;
  p.colour = t.colour_start;
  return p;
}

}  // namespace engine
