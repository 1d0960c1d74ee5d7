/*
 * Simulates and draws a capped set of particles. Each frame `Animate` lets `EmitOver` add those
 * that are due, then ages and moves them all and drops the expired. `Draw` works out fade and size
 * from age alone and changes no particle. `Play` restarts the emission counters but leaves living
 * particles be.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 500;
// Fractions of a particle's life.
constexpr float kFadeIn = 0.1f, kFadeOut = 0.4f;

}  // namespace

void ParticleSystem::Play() {
  _emitting = true;
  _elapsed = _owed = 0;
}

// Stops silently at the cap: asking an empty system for 600 makes 500.
void ParticleSystem::Emit(int count) {
  for (; count > 0 && _particles.size() < kMostParticles; --count) {
    const float heading = direction + spread * _random.Range(-0.5f, 0.5f);
    _particles.push_back({
        .birthplace = object().position(),
        .position = object().rect().At({Within({0, 1}), Within({0, 1})}),
        .velocity = Affine::From(Vec2(0), heading, Vec2(Within(speed))).x,
        .size = Within(size),
        .angle = spin == Vec2(0) ? 0 : Within({0, 360}),
        .spin = Within(spin),
        .lifetime = Within(lifetime),
        .color = colors.empty() ? Color::White() : colors[_random.Range(0, static_cast<int>(colors.size()))],
    });
  }
}

void ParticleSystem::Draw(Painter& painter, const Color& tint) {
  // The frame is one unit wide and keeps the sprite's proportions, so a particle's `size` is its
  // width.
  const Rect frame = Rect::Around(Vec2(0), sprite ? sprite->size / sprite->size.x : Vec2(1));
  const Patches shape = sprite ? Patches::Stretched(*sprite, frame) : Patches::Plain(frame);
  Affine space = object().localToWorld();
  Brush brush{.texture = sprite ? sprite->texture.get() : nullptr, .additive = additive};
  for (const Particle& particle : _particles) {
    // A lifetime of 0 counts as fully lived, which avoids the division and makes the particle
    // invisible.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    Color color = particle.color * tint;
    // Alpha is half at life 0.05, full from 0.1 to 0.6, and half again at 0.8.
    color.a *= std::min({life / kFadeIn, 1.f, (1 - life) / kFadeOut});
    // Only the origin is frozen at birth; rotation and scale still follow the object.
    if (worldSpace) space.origin = particle.birthplace;
    brush.toWorld = space * Affine::From(particle.position, particle.angle,
                                         Vec2(particle.size * Lerp(1, endScale, life)));
    painter.Draw(brush, shape, color);
  }
}

void ParticleSystem::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("sprite", sprite)("colors", colors)("additive", additive)("worldSpace", worldSpace);
  fields("playOnAwake", playOnAwake)("loop", loop)("duration", duration)("burst", burst)("rate", rate);
  fields("lifetime", lifetime)("speed", speed)("size", size)("spin", spin)("endScale", endScale);
  fields("direction", direction)("spread", spread)("gravity", gravity)("drag", drag);
}

// Seeded without the game's own generator, so that decoration never changes what a seed plays.
void ParticleSystem::Awake() {
  _random = RandomGenerator(std::hash<std::string>()(object().path()) + object().siblingIndex() +
                            Time::frameCount());
  // A burst of 10 and a rate of 20 with lives up to 1 second reserve 60. Negative results are
  // raised to 0 before the cast to an unsigned type.
  const float most = (burst + rate * lifetime.y) * 2;
  _particles.reserve(std::min(static_cast<std::size_t>(std::max(most, 0.f)), kMostParticles));
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Animate() {
  const float seconds = Time::deltaTime();
  // Without this stop at zero game time, `_elapsed` would stay 0 and the burst would repeat every
  // frame.
  if (!isPlaying() || seconds <= 0) return;
  if (_emitting) EmitOver(seconds);
  // The exponential makes drag independent of frame length: two half steps keep as much speed as
  // one whole step.
  const float speedKept = std::exp(-drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * speedKept - Vec2(0, gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOver(float seconds) {
  // Zero marks the start of a round, so the reset below makes a looping system burst again.
  if (_elapsed == 0) Emit(burst);
  // Carries fractions over: a rate of 25 at 0.02 seconds a frame owes 0.5, so a particle is born
  // every second frame.
  _owed += rate * seconds;
  Emit(static_cast<int>(_owed));
  _owed -= std::floor(_owed);
  _elapsed += seconds;
  if (_elapsed < duration) return;
  _elapsed = 0;
  _emitting = loop;
}

}  // namespace engine
