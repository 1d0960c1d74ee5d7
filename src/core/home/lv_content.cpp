/*
 * Runs the level button and the faces that replace its label while the current story's pack is
 * missing. Init picks the starting state from the player's records; OnLevelClick then leads to the
 * quiz lesson, the download dialog, the story screen or the level, in that order of precedence.
 * Dialog and button share the download's callbacks, and _showDownloadDialog tells whether a finish
 * should go on to the story or only bring the label back.
 */
#include "core/home/lv_content.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/download/download_dialog.h"
#include "core/home/loading_controller.h"
#include "core/levels/level_manager.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/text/text.h"
#include "engine/ui/selectable.h"
#include "services/analytics/analytics_util.h"
#include "story/story_manager.h"
#include "story/story_progress.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/message_manager.h"
#include "ui/progress/progress_bar.h"
#include "ui/transition/scene_transition_manager.h"

using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;

namespace {

constexpr std::string_view kAllPassedNotice =
    "You have successfully repaired this Bible Story. You can tap to <color=#008209>read it</color> and "
    "<color=#008209>play Bible quizzes</color> at any time.";
constexpr float kNoticeSeconds = 2.5f;
constexpr float kDownloadBarSeconds = 0.5f;
/// The first chip is earned here, and the story screen teaches the quiz before play goes on.
constexpr int kQuizGuideLevel = 2;

int CurrentStory() { return PlayerData::storyInfo().unlockStoryIndex(); }

/// Brings a story record that has strayed from the levels back to them. One that only waits for its last chip
/// is left to the story screen.
void MoveStoryToCurrentLevel() {
  const LevelUtil::LevelStructInfo level = LevelUtil::GetCurrentLevelStructInfo();
  StoryInfo& stories = PlayerData::storyInfo();
  // Nothing is written while the record agrees or a chip is waiting. Otherwise both indices move
  // together: with story 3 on record and a level in story 4, the record becomes 4 with that
  // level's section, since a section means nothing without its story.
  if (stories.unlockStoryIndex() == level.storyIndex || StoryProgress::IsChipWaiting(level)) return;
  stories.unlockStoryIndex = level.storyIndex;
  stories.unlockSectionIndex = level.sectionIndexInStory;
}

void OpenStory(std::string_view from) {
  StatusManager::instance().storyShowFrom = from;
  PlayerData::storyInfo().currentStoryIndex = CurrentStory();
  SceneTransitionManager::ChangeScene(Const::Scene::STORY, SceneTransitionManager::kUsualMinSeconds,
                                      StoryManager::instance().LoadStoryByIndex(CurrentStory()));
}

}  // namespace

void LVContent::Awake() { retryBtn->onClick.Add(this, &LVContent::OnRetryClick); }

void LVContent::Init() {
  Show(Face::Label);
  // With the last level passed but its chip still waiting, the level button stays, because it is
  // the way to the story screen.
  if (LevelManager::instance().IsAllPass() && !StoryProgress::IsChipWaiting()) return ShowAllPassed();
  MoveStoryToCurrentLevel();
  // The index counts from zero: 11 gives \"Lv 12\".
  const std::string number = std::to_string(PlayerData::levelInfo().unlockIndex() + 1);
  lvTmp->SetText("Lv " + number);
  // A download begun earlier, perhaps on another visit, is taken up again with its bar on the
  // button.
  if (StoryManager::IsDownloading()) return Load();
  LogEvent("src_home", COMMON::SHOW, number);
}

// Exactly one of label, bar and retry is visible, and the level button reacts only with its label
// on. Changing faces anywhere else would break that pairing.
void LVContent::Show(Face face) {
  SetBtnEnable(face == Face::Label);
  lvTmp->object().SetActive(face == Face::Label);
  progressBar->object().SetActive(face == Face::Progress);
  retryBtn->object().SetActive(face == Face::Retry);
}

void LVContent::ShowAllPassed() {
  Stored<bool>& isTold = PlayerData::guideInfo().isAllPassDone;
  if (!isTold()) MessageManager::instance().ShowCenterMessage(kAllPassedNotice, kNoticeSeconds);
  // The notice is shown once per player record, but the swap to the story button below is made on
  // each visit.
  isTold = true;
  lvBtn->object().SetActive(false);
  storyBtn->object().SetActive(true);
}

void LVContent::SetBtnEnable(bool enable) { lvBtn->set_interactable(enable); }

void LVContent::OnLevelClick() {
  StatusManager& status = StatusManager::instance();
  // Index 2 means two levels passed and \"Lv 3\" on the button. This test comes before the one for
  // the pack, so the lesson is not held up by a download offer.
  if (PlayerData::levelInfo().unlockIndex() == kQuizGuideLevel &&
      !PlayerData::guideInfo().isQuizGuideDone()) {
    status.storyShowFrom = COMMON::LOADING;
    return SceneTransitionManager::ChangeScene(Const::Scene::STORY);
  }
  // Tested before both ways on, as the story screen and the level each load this story.
  if (!StoryManager::IsStoryEnable(CurrentStory())) {
    status.downloadShowFrom = "home";
    return DialogManager::instance().Open<DownloadDialog>(Const::Dialog::DOWNLOAD,
                                                          {this, &LVContent::SetUpDialog});
  }
  LogEvent(SCR_HOME::NAME, COMMON::CLICK_BTN_PLAY, LevelUtil::AanlyticsLevelName());
  // A waiting chip is collected on the story screen before the next level can be played.
  if (StoryProgress::IsChipWaiting()) return OpenStory(COMMON::GAME);
  status.gameShowFrom = "home";
  LoadingController::GetInstance()->LoadScene();
}

void LVContent::SetUpDialog(DownloadDialog& dialog) {
  // Stays set while the dialog is open, so that a finish in that time opens the story.
  _showDownloadDialog = true;
  dialog.Init(StoryManager::IsDownloading(), CurrentStory(), {this, &LVContent::OnDialogClosed},
              {this, &LVContent::OnDownloadFinish}, /*isStory=*/true, {}, {this, &LVContent::ShowProgress},
              {this, &LVContent::OnDownloadFail});
}

void LVContent::OnDialogClosed(bool isDownload) {
  // Cleared before the calls below: a player who closed the dialog gets the label back and is not
  // taken to the story.
  _showDownloadDialog = false;
  if (!isDownload) return;
  // A pack that is already there settles the matter. Only then does a running download get its
  // bar, and what remains is a failure.
  if (StoryManager::IsStoryEnable(CurrentStory())) return OnDownloadFinish();
  if (StoryManager::IsDownloading()) return Load();
  OnDownloadFail();
}

void LVContent::OnRetryClick() {
  LogEvent(DLG_STORY_DOWNLOAD::NAME, "click_btn_retry", LevelUtil::AnalyticsStoryName(CurrentStory()));
  Load();
}

void LVContent::Load() {
  const auto finish = [this](bool success) {
    // OnDownloadFail unregisters by itself, so UnRegisterAll is reached on either outcome.
    if (!success) return OnDownloadFail();
    StoryManager::UnRegisterAll();
    OnDownloadFinish();
  };
  // The bar is put up before the request, so that an immediate result can still replace it.
  Show(Face::Progress);
  StoryManager::Download(CurrentStory(), {this, [this](auto, auto, float share) { ShowProgress(share); }},
                         {this, finish});
}

void LVContent::ShowProgress(float share) {
  progressBar->UpdateProgress(share, kDownloadBarSeconds, "Download");
}

void LVContent::OnDownloadFinish() {
  Show(Face::Label);
  // Taking the flag also clears it, so a second report of the same finish does not open the story
  // again.
  if (!std::exchange(_showDownloadDialog, false)) return;
  StatusManager::instance().gameShowFrom = "story_pass";
  OpenStory(ACT_STORY_PLAY::FINISH_STORY);
}

void LVContent::OnDownloadFail() {
  StoryManager::UnRegisterAll();
  // This face leaves the level button deaf, so the retry button is the way on; it starts Load
  // directly, without the dialog.
  Show(Face::Retry);
}

void LVContent::Describe(Fields& fields) {
  fields("progressBar", progressBar)("lvTmp", lvTmp)("lvBtn", lvBtn)("storyBtn", storyBtn)("retryBtn",
                                                                                           retryBtn);
  fields.Action("OnLevelClick", this, &LVContent::OnLevelClick);
}
