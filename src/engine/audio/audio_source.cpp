/*
 * Holds one optional voice for the source's own clip and a list of voices for one-shots. Volume,
 * mute and both kinds of pause are stored first and then pushed to the live voices by
 * `UpdateVoices`.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {

void AudioSource::set_clip(AssetPtr<AudioClip> clip) {
  if (clip != _clip) _voice.reset();
  _clip = std::move(clip);
}

void AudioSource::set_volume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  UpdateVoices();
}

void AudioSource::set_mute(bool mute) {
  _mute = mute;
  UpdateVoices();
}

bool AudioSource::isPlaying() const {
  if (_paused) return false;
  return (_voice && !_voice->ended()) ||
         std::ranges::any_of(_oneShots, [](const OneShot& shot) { return !shot.voice.ended(); });
}

void AudioSource::Play() {
  if (!_clip) return;
  // Replacing the voice destroys the old one and so stops it. `UnPause` then also passes on an
  // application pause that is still in force.
  _voice.emplace(_clip, _loop, gain());
  UnPause();
}

void AudioSource::PlayOneShot(const AssetPtr<AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  _oneShots.remove_if([](const OneShot& shot) { return shot.voice.ended(); });
  _oneShots.emplace_back(clip, gain(), volumeScale);
  // A new voice starts unpaused, so this holds it back at once if the source is paused.
  UpdateVoices();
}

void AudioSource::Stop() {
  _voice.reset();
  _oneShots.clear();
  _paused = false;
}

void AudioSource::Pause() {
  _paused = true;
  UpdateVoices();
}

void AudioSource::UnPause() {
  _paused = false;
  UpdateVoices();
}

void AudioSource::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields("loop", _loop)("volume", _volume)("mute", _mute);
}

void AudioSource::OnApplicationPause(bool paused) {
  _applicationPaused = paused;
  UpdateVoices();
}

void AudioSource::UpdateVoices() {
  const auto update = [this](Voice& voice, float volumeScale) {
    voice.set_gain(gain() * volumeScale);
    // Either flag suffices, so returning to the application does not resume a source the game
    // paused.
    voice.set_paused(_paused || _applicationPaused);
  };
  if (_voice) update(*_voice, 1);
  for (OneShot& shot : _oneShots) update(shot.voice, shot.volumeScale);
}

}  // namespace engine
