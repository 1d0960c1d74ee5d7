#pragma once

#include "challenge/dc_props.h"
#include "core/records/stored.h"
#include "framework/singleton.h"
#include "level/props/hint_props.h"
#include "level/props/stick_props.h"

/// The props of the level screen and of the daily challenge.
class PropsInfo : public BaseFramework::Singleton<PropsInfo> {
 public:
  HintProps hint;
  StickProps stick;
  DCRemoveProps remove;
  DCChangeProps change;

  Stored<int> shuffleUseCount{"SHUFFLE_USE_COUNT"};

  /// Pays out what was earned and never landed.
  void FlushCache() {
    for (AbsProps* props : std::initializer_list<AbsProps*>{&hint, &stick, &remove, &change})
      props->FlushCache();
  }

 private:
  void OnSingletonInit() override { FlushCache(); }
};
