#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/audio_clip.h"
#include "engine/base/callback.h"
#include "engine/scene/routine.h"

/// The clips of one audio bundle, loaded on first use and then kept.
class ClipLibrary : public engine::Referable {
 public:
  using Clip = engine::AssetPtr<engine::AudioClip>;

  /// `kind` is "sound" or "music"; `owner` is who the log lines are from.
  ClipLibrary(std::string kind, std::string owner) : _kind(std::move(kind)), _owner(std::move(owner)) {}

  /// Hands over a kept clip at once and any other when it has loaded. A missing one is only logged.
  void Fetch(std::string_view clipName, engine::Callback<const Clip&> use);

  /// Each opens the bundle ahead of use.
  void Open(engine::Callback<> finishAction);
  engine::Routine Load();

 private:
  std::string path() const { return "audio/" + _kind; }

  std::string _kind;
  std::string _owner;
  std::map<std::string, Clip, std::less<>> _clips;
};
