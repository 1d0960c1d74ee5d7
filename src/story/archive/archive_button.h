#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class RigGraphic;
}

/// The level screen's way into the archive. It appears once the first story is finished, and beckons while a
/// quiz is ready.
class ArchiveButton : public engine::Behaviour {
 public:
  /// Its object takes the taps.
  engine::Ref<engine::RigGraphic> archiveSkeleton;
  std::string animNormal, animFirstIn, animPointed;

  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  engine::Routine PlayEffect(float delay);
  void PlayArchiveNormal();
  void PlayArchivePointed();
  void PlayArchiveFirstIn();
  void OnClickArchive();

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
};
