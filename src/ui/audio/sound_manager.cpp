/*
 * Plays effects in two stages: the clip is fetched from the library, then a routine waits out the
 * delay and plays it on one of two audio sources. The name of the wanted loop is shared by playing
 * and stopping and is checked after the wait, so a loop that was stopped or replaced meanwhile
 * does not start. Button clicks enter by the same path.
 */
#include "ui/audio/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/selectable.h"

using namespace engine;

void SoundManager::OnSingletonInit() {
  MonoSingleton::OnSingletonInit();
  for (const auto& component : object().components()) {
    auto* source = dynamic_cast<AudioSource*>(component.get());
    // The first source found becomes `_audioSource`, the second `_loopAudioSource`, and later ones
    // are passed over.
    if (source && !_loopAudioSource) (_audioSource ? _loopAudioSource : _audioSource) = source;
  }
  set_mute(!isSoundOn());
}

void SoundManager::Play(std::string_view clipName, float volumeScale, bool loop, float delay) {
  // Recorded before the fetch, so that Stop can cancel a loop whose clip is still loading.
  if (loop) _loopClipName = clipName;
  const auto play = [=, this](const ClipLibrary::Clip& clip) {
    StartRoutine(PlayClip(clip, volumeScale, loop, delay));
  };
  _soundClips.Fetch(clipName, {this, play});
}

// The clip is taken by value because the routine can outlast the reference its caller was given.
Routine SoundManager::PlayClip(ClipLibrary::Clip clip, float volumeScale, bool loop, float delay) {
  if (!_audioSource) co_return;
  if (delay != 0) co_await Seconds(delay);
  if (!loop) {
    _audioSource->PlayOneShot(clip, volumeScale);
  } else if (_loopAudioSource && clip->name() == _loopClipName) {
    _loopAudioSource->set_clip(clip);
    _loopAudioSource->set_volume(volumeScale);
    _loopAudioSource->Play();
  }
}

void SoundManager::Stop(std::string_view clipName, bool isLoopClip) {
  if (isLoopClip && clipName == _loopClipName) _loopClipName.clear();
  const Ref<AudioSource> source = isLoopClip ? _loopAudioSource : _audioSource;
  if (source && source->clip() && source->clip()->name() == clipName) source->Stop();
}

// A missing source counts as muted, so this is false as soon as one existing source is not muted.
bool SoundManager::mute() const {
  if (_audioSource && !_audioSource->mute()) return false;
  return !_loopAudioSource || _loopAudioSource->mute();
}

void SoundManager::set_mute(bool mute) {
  if (_audioSource) _audioSource->set_mute(mute);
  if (_loopAudioSource) _loopAudioSource->set_mute(mute);
}

void PlayButtonSound::Awake() {
  if (auto* button = object().GetComponent<Button>()) {
    button->onClick.Add(this, [] { SoundManager::instance().Play("sound_button"); });
  }
}
