#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/tween.h"
#include "framework/mono_singleton.h"
#include "ui/audio/clip_library.h"

namespace engine {
class AudioSource;
}

/// Plays one background track at a time, fading each in. Whatever was asked for last wins, however long the
/// tracks take to load.
class MusicManager : public BaseFramework::MonoSingleton<MusicManager> {
 public:
  /// The player's stored switch, read when the manager starts. Filled in by the application.
  static inline std::function<bool()> isMusicOn = [] { return true; };

  /// Asking again for the same track lets it play on.
  void Play(std::string_view clipName, float volumeScale = 1);
  /// Fades the track out.
  void Stop();

  bool mute() const;
  void set_mute(bool mute);
  bool pause() const;
  void set_pause(bool pause);

  /// Each opens the bundle ahead of use.
  void LoadMusic(engine::Callback<> finishAction) { _musicClips.Open(std::move(finishAction)); }
  engine::Routine Load() { return _musicClips.Load(); }

  void Describe(engine::Fields& fields) override { fields("duration", _duration); }

 private:
  void OnSingletonInit() override;
  void SwitchTo(const ClipLibrary::Clip& clip, float volumeScale);
  engine::Tween FadeTo(float volume);

  ClipLibrary _musicClips{"music", "MusicManager"};
  engine::Ref<engine::AudioSource> _audioSource;
  std::string _lastClipName;
  engine::Tween _tween;
  float _duration = 1;
  bool _isStoping = false;
};
