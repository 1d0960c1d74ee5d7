/*
 * Shows the archive button on the level screen after a delay and opens the archive when it is
 * tapped. Start decides whether the button appears at all, and PlayEffect then reveals it and
 * picks its animation. The first showing is recorded in the player's guide data, so its entrance
 * plays once.
 */
#include "story/archive/archive_button.h"

#include "core/coins/coin_panel.h"
#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "engine/rig/rig_graphic.h"
#include "level/screen/game_controller.h"
#include "story/archive/story_archive_controller.h"
#include "ui/messages/move_view.h"

using namespace engine;

namespace {

/// The levels of the first story.
constexpr int kFirstShownAt = 4;
constexpr float kFirstDelay = 2, kUsualDelay = 1.3f;
// The entrance has a track of its own, so the normal or pointed animation started right after it
// does not replace it.
constexpr int kEntranceTrack = 1;

bool IsFirstShowing() {
  return PlayerData::levelInfo().unlockIndex() == kFirstShownAt &&
         !PlayerData::guideInfo().isArchiveButtonShowed();
}

}  // namespace

void ArchiveButton::Start() {
  // With an unlock index of 3 the button is hidden; at 4 it waits 2 seconds the first time, and
  // otherwise 1.3.
  if (PlayerData::levelInfo().unlockIndex() < kFirstShownAt) return Hide();
  StartRoutine(PlayEffect(IsFirstShowing() ? kFirstDelay : kUsualDelay));
}

Routine ArchiveButton::PlayEffect(float delay) {
  // Only the skeleton's object is switched off, and as that takes the taps, the button cannot be
  // pressed during the wait.
  archiveSkeleton->object().SetActive(false);
  co_await Seconds(delay);
  archiveSkeleton->object().SetActive(true);
  if (IsFirstShowing()) {
    // Set as the entrance starts, so the next visit at the same unlock index takes the usual
    // delay.
    PlayerData::guideInfo().isArchiveButtonShowed = true;
    PlayArchiveFirstIn();
  }
  LevelUtil::IsQuizAvailable() ? PlayArchivePointed() : PlayArchiveNormal();
}

void ArchiveButton::PlayArchiveNormal() { archiveSkeleton->Play(animNormal); }

void ArchiveButton::PlayArchivePointed() { archiveSkeleton->Play(animPointed, true); }

void ArchiveButton::PlayArchiveFirstIn() {
  archiveSkeleton->player().SetAnimation(kEntranceTrack, animFirstIn, false);
}

void ArchiveButton::OnClickArchive() {
  if (GameController::IsBusy()) return;
  // Both the level and the coin panel can be absent, and each is told to leave only if it is
  // there.
  if (GameController* level = GameController::GetInstance()) level->PrepareLeaveGameScene();
  if (CoinPanel* coins = CoinPanelManager::instance().coinPanel()) coins->moveView->PlayOut();
  StoryArchiveController::LogEntry(Const::Analytics::SCR_GAME::NAME,
                                   PlayerData::storyInfo().unlockStoryIndex() > 0);
  StoryArchiveController::Enter(Const::Scene::GAME);
}

void ArchiveButton::Describe(Fields& fields) {
  fields("archiveSkeleton", archiveSkeleton)("animNormal", animNormal)("animFirstIn", animFirstIn);
  fields("animPointed", animPointed).Action("OnClickArchive", this, &ArchiveButton::OnClickArchive);
}
