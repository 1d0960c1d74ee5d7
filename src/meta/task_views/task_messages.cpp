/*
 * Fills and plays the toasts. Each Init writes the task's data into the widgets at once, so a
 * queued toast keeps the numbers of the moment it was made. Show runs later and plays it in, then
 * out.
 */
#include "meta/task_views/task_messages.h"

#include "meta/achievements/achievement_item.h"
#include "meta/achievements/achievement_limit_item.h"
#include "ui/messages/move_view.h"

using namespace engine;

void TaskMessage::Show(float duration, Callback<> onComplete) {
  object().SetActive(true);
  moveView->PlayIn({this, [=, this] { moveView->PlayOut(onComplete, duration); }});
}

void TaskMessage::Describe(Fields& fields) {
  Message::Describe(fields);
  DescribeFace(fields);
  fields("graphicComplete", graphicComplete)("moveView", moveView);
}

void QuestMessage::Init(const DailyTask::DailyTaskItem& task) {
  ShowQuest(task);
  graphicComplete->SetActive(task.IsCanClaim());
}

void AchieveMessage::InitNormalAchieve(const Achievement::AchievementItem& achieve) {
  const int reached = achieve.GetCurrentLevel();
  // A claimable achievement describes the level just finished: with 3 reached, the text and the
  // need are those of level 2.
  const int level = achieve.IsCanClaim() ? reached - 1 : reached;
  // With 0 reached this passes -1, which ShowEmblem clamps to the first frame.
  ShowEmblem(achieve.Image, reached - 1);
  ShowProgress(achieve.GetDescribeByLevel(level), achieve.GetFinishCnt(), achieve.GetLevelNeedCnt(level));
  graphicComplete->SetActive(achieve.IsCanClaim());
}

void AchieveMessage::InitLimitAchieve(const Achievement::AchievementLimitItem& limitAchieve) {
  const auto* step = limitAchieve.GetSubTaskByIndex(limitAchieve.stepOnShow());
  // Without a step on show the widgets stay as they were.
  if (!step) return;
  ShowEmblem(limitAchieve.imageId, limitAchieve.stepOnShow());
  ShowProgress(step->describe, step->GetFinishCnt(), step->GetNeedCnt());
  graphicComplete->SetActive(step->IsCanClaim());
}
