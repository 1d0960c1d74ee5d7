/*
 * Counts frames for the testers' display and carries out a full reset that ends the game. `Start`
 * creates the label that `Update` refreshes, and `ClearAllDataAndQuit` leaves a flag for
 * `OnApplicationQuit`, which then repeats the deletion.
 */
#include "core/debug/debug_info.h"

#include "core/debug/debug_actions.h"
#include "core/home/quit_util.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "resources/resources_manager.h"

using namespace engine;

namespace {

constexpr float kUpdateSeconds = 0.5f;
constexpr float kQuitAfterClearSeconds = 0.5f;

}  // namespace

void DebugInfo::Start() {
  _lastUpdateShowTime = Time::realtimeSinceStartup();
  _display = ResourcesManager::instance().Load<Template>("Debug/FrameRate")->Instantiate(&object());
}

void DebugInfo::Update() {
  _display->SetActive(isShowFPS);
  ++_frameUpdate;
  const double elapsed = Time::realtimeSinceStartup() - _lastUpdateShowTime;
  if (elapsed < kUpdateSeconds) return;
  // An average over the whole interval, cut to an integer: 31 frames in 0.52 seconds show as 59.
  _display->GetComponentInChildren<Text>()->SetText("FPS: " +
                                                    std::to_string(static_cast<int>(_frameUpdate / elapsed)));
  _frameUpdate = 0;
  // Moves the mark to the moment measured above, so no time falls between two intervals.
  _lastUpdateShowTime += elapsed;
}

void DebugInfo::ClearAllDataAndQuit() {
  // Has to be set before the delayed quit, or the second deletion would not run.
  _isClearing = true;
  DebugActions::ClearAllData();
  Invoke(kQuitAfterClearSeconds, &QuitUtil::Quit);
}

void DebugInfo::OnApplicationQuit() {
  // Screens save as the game pauses, which would leave a scrap of the old player behind.
  if (_isClearing) DebugActions::ClearAllData();
}
