#pragma once

#include <list>
#include <optional>

#include "engine/audio/voice.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Plays its own clip, once or looped, and any number of one-shot clips over it. Volume, mute and pause act
/// on them all at once. It pauses with the application and stops when it is disabled.
class AudioSource : public Behaviour {
 public:
  const AssetPtr<AudioClip>& clip() const { return _clip; }
  /// Another clip stops the one that is playing.
  void set_clip(AssetPtr<AudioClip> clip);

  /// Takes effect at the next `Play`.
  bool loop() const { return _loop; }
  void set_loop(bool loop) { _loop = loop; }

  /// From 0 to 1.
  float volume() const { return _volume; }
  void set_volume(float volume);

  /// A muted source plays on unheard.
  bool mute() const { return _mute; }
  void set_mute(bool mute);

  /// Whether its own clip or a one-shot is under way. False between `Pause` and `UnPause`.
  bool isPlaying() const;

  /// Starts its own clip from the beginning, and ends a pause.
  void Play();
  void PlayOneShot(const AssetPtr<AudioClip>& clip, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();

  void Describe(Fields& fields) override;

 protected:
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

 private:
  struct OneShot {
    OneShot(const AssetPtr<AudioClip>& clip, float gain, float scale)
        : voice(clip, /*loop=*/false, gain * scale), volumeScale(scale) {}

    Voice voice;
    float volumeScale;
  };

  float gain() const { return _mute ? 0 : _volume; }
  void UpdateVoices();

  AssetPtr<AudioClip> _clip;
  std::optional<Voice> _voice;
  std::list<OneShot> _oneShots;
  float _volume = 1;
  bool _loop = false;
  bool _mute = false;
  bool _paused = false;
  bool _applicationPaused = false;
};

}  // namespace engine
