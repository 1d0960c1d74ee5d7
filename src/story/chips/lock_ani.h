#pragma once

#include <string>

#include "engine/rig/rig_graphic.h"

/// The padlock on a chip whose section is still ahead.
class LockAni : public engine::Behaviour {
 public:
  engine::Ref<engine::RigGraphic> skeletonGraphic;
  std::string aniName;

  /// Shows it closed.
  void Clear();
  /// Springs it open, and then hides it.
  void Unlock(engine::Callback<> finish);

  void Describe(engine::Fields& fields) override {
    fields("skeletonGraphic", skeletonGraphic)("aniName", aniName);
  }
};
