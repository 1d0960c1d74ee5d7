#pragma once

#include <functional>
#include <string_view>

#include "framework/mono_singleton.h"
#include "ui/audio/clip_library.h"

namespace engine {
class AudioSource;
}

/// Plays sound effects by clip name: any number once, on its object's first audio source, and one in a loop,
/// on the second.
class SoundManager : public BaseFramework::MonoSingleton<SoundManager> {
 public:
  /// The player's stored switch, read when the manager starts. Filled in by the application.
  static inline std::function<bool()> isSoundOn = [] { return true; };

  void Play(std::string_view clipName, float volumeScale = 1, bool loop = false, float delay = 0);
  /// One-shot effects always play to their end.
  void Stop(std::string_view clipName, bool isLoopClip);

  bool mute() const;
  void set_mute(bool mute);

  /// Each opens the bundle ahead of use.
  void LoadSound(engine::Callback<> finishAction) { _soundClips.Open(std::move(finishAction)); }
  engine::Routine Load() { return _soundClips.Load(); }

 private:
  void OnSingletonInit() override;
  engine::Routine PlayClip(ClipLibrary::Clip clip, float volumeScale, bool loop, float delay);

  ClipLibrary _soundClips{"sound", "SoundManager"};
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::AudioSource> _loopAudioSource;
  /// The looped effect asked for last; empty once it is stopped.
  std::string _loopClipName;
};

/// Gives the button on its object the click sound.
class PlayButtonSound : public engine::Behaviour {
 private:
  void Awake() override;
};
