#pragma once

#include "core/const/prefs_key.h"
#include "level/props/abs_props.h"

/// Granted sticks have unlocked the stick.
struct StickEvent {};

/// The stick, which is locked until its tutorial's level or until the player is given one.
class StickProps : public AbsProps {
 public:
  StickProps();

  /// The tutorial's free sticks have been granted.
  Stored<bool> isGetStickGuideFreeCount{Const::PrefsKey::IS_GET_STICK_GUIDE_FREECOUNT};

  bool isUnlock() const;
  void set_isUnlock(bool unlock) { _isUnlock = unlock; }

  void set_freeCount(int count) override;
  void Clear() override;

 private:
  Stored<bool> _isUnlock{Const::PrefsKey::IS_STICK_UNLOCK};
};
