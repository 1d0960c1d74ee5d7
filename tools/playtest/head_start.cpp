#include "playtest/head_start.h"

#include "engine/storage/prefs.h"
#include "playtest/session.h"

namespace playtest {

using namespace engine;

void GiveHeadStart(int levelIndex) {
  if (Prefs::HasKey("AppVersion")) throw Failure("--level needs an empty data folder");
  Prefs::SetInt("UnlockLevelIndex", levelIndex);
}

}  // namespace playtest
