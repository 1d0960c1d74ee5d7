#pragma once

#include "core/const/prefs_key.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// For each first-time event, the highest story, section or level index that it has been sent for.
class FunnelInfo : public BaseFramework::Singleton<FunnelInfo> {
 public:
  Stored<int> unlockStory{Const::PrefsKey::F_UNLOCK_STORY};
  Stored<int> startStory{Const::PrefsKey::F_START_STORY, -1};
  Stored<int> finishStory{Const::PrefsKey::F_FINISH_STORY, -1};
  Stored<int> newStoryGuide{Const::PrefsKey::F_NEW_STORY_GUIDE};
  Stored<int> unlockFragment{Const::PrefsKey::F_UNLOCK_FRAGMENT};
  Stored<int> startFragment{Const::PrefsKey::F_START_FRAGMENT, -1};
  Stored<int> startFragmentDrag{Const::PrefsKey::F_START_FRAGMENT_DRAG, -1};
  Stored<int> playFragmentDrag{Const::PrefsKey::F_PLAY_FRAGMENT_DRAG, -1};
  Stored<int> startLevel{Const::PrefsKey::F_START_LEVEL, -1};
  Stored<int> playLevel{Const::PrefsKey::F_PLAY_LEVEL, -1};
};
