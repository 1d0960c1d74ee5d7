/*
 * Keeps one audio source on the track asked for last. A request records the name and fetches the
 * clip, and the arriving clip is started only if that name still stands. Starting and stopping
 * share one volume tween, so a new fade replaces the one under way.
 */
#include "ui/audio/music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"

using namespace engine;

void MusicManager::OnSingletonInit() {
  MonoSingleton::OnSingletonInit();
  _audioSource = object().GetComponent<AudioSource>();
  set_mute(!isMusicOn());
}

void MusicManager::Play(std::string_view clipName, float volumeScale) {
  // Stop empties the name, so the same track can be started again afterwards.
  if (!_lastClipName.empty() && _lastClipName == clipName) return;
  _lastClipName = clipName;
  const auto arrive = [this, volumeScale](const ClipLibrary::Clip& clip) {
    // If A and then B are asked for and A arrives late, its name no longer matches and it is
    // ignored.
    if (_audioSource && clip->name() == _lastClipName) SwitchTo(clip, volumeScale);
  };
  _musicClips.Fetch(clipName, {this, arrive});
}

void MusicManager::SwitchTo(const ClipLibrary::Clip& clip, float volumeScale) {
  _isStoping = false;
  _audioSource->set_clip(clip);
  _audioSource->set_volume(0);
  FadeTo(volumeScale);
  _audioSource->Play();
}

void MusicManager::Stop() {
  _lastClipName.clear();
  if (_isStoping || !_audioSource) return;
  _isStoping = true;
  const auto finish = [this] {
    _audioSource->Stop();
    _isStoping = false;
  };
  FadeTo(0).OnComplete({this, finish});
}

Tween MusicManager::FadeTo(float volume) {
  _tween.Kill();
  // Starts from the present volume, so a fade-in cut short at 0.4 fades out from 0.4 without a
  // jump.
  return _tween = tween::Value(this, _audioSource->volume(), volume, _duration,
                               [this](float value) { _audioSource->set_volume(value); });
}

bool MusicManager::mute() const { return !_audioSource || _audioSource->mute(); }

void MusicManager::set_mute(bool mute) {
  if (_audioSource) _audioSource->set_mute(mute);
}

bool MusicManager::pause() const { return !_audioSource || !_audioSource->isPlaying(); }

void MusicManager::set_pause(bool pause) {
  if (_audioSource) pause ? _audioSource->Pause() : _audioSource->UnPause();
}
