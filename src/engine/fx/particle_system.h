#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Sparks, confetti and the like, born anywhere in its object's rectangle. Lengths are in the object's units;
/// a `Vec2` named as a range is the least and the most, between which each particle draws its own value.
class ParticleSystem : public Graphic {
 public:
  AssetPtr<Sprite> sprite;
  /// Plays whenever it becomes active.
  bool playOnAwake = true;
  /// Emits until stopped, rather than for `duration`.
  bool loop = false;
  float duration = 1;
  int burst = 0;   ///< Particles at the start of each `duration`.
  float rate = 0;  ///< Particles a second.

  Vec2 lifetime{0.6f, 1};  ///< A range, in seconds.
  Vec2 speed{60, 160};     ///< A range.
  Vec2 size{16, 32};       ///< A range of widths.
  Vec2 spin{0};            ///< A range, in degrees a second.
  float direction = 90;    ///< Degrees counter-clockwise from the right.
  float spread = 360;      ///< The whole angle about `direction`.
  float gravity = 0;       ///< Pulls down.
  float drag = 0;          ///< How fast speed dies away, per second.
  float endScale = 1;
  std::vector<Color> colors;  ///< Each particle takes one; `color` tints them.
  /// Particles stay behind when the object moves, and so make a trail.
  bool worldSpace = false;
  /// Particles add their light to what is behind them.
  bool additive = false;

  /// Starts emitting afresh.
  void Play();
  /// Stops emitting; the particles live out their time.
  void Stop() { _emitting = false; }
  void Clear() { _particles.clear(); }
  void Emit(int count);

  bool isEmitting() const { return _emitting; }
  bool isPlaying() const { return _emitting || !_particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }

  void Draw(Painter& painter, const Color& tint) override;
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 birthplace;  ///< The object's world position at the time.
    Vec2 position, velocity;
    float size, angle, spin, lifetime;
    Color color;
    float age = 0;
  };

  void Animate() override;
  void EmitOver(float seconds);
  float Within(Vec2 range) { return _random.Range(range.x, range.y); }

  std::vector<Particle> _particles;
  RandomGenerator _random{0};
  bool _emitting = false;
  float _elapsed = 0;
  float _owed = 0;
};

}  // namespace engine
