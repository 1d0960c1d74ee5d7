#include "story/archive/story_archive_item.h"

#include "core/const/asset_bundle.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/fx/image_effect.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "story/archive/story_archive_controller.h"
#include "story/quiz/quiz_medal_manager.h"
#include "story/quiz/quiz_medal_panel.h"
#include "story/quiz/story_quiz.h"
#include "story/story_analytics.h"
#include "story/story_manager.h"
#include "ui/audio/sound_manager.h"

using namespace engine;
using AnimType = QuizMedalPanel::AnimType;

namespace {

/// The grid has found its place by then.
constexpr float kPresentDelay = 0.05f;

}  // namespace

void StoryArchiveItem::Awake() { mapItemBtn->onClick.Add(this, &StoryArchiveItem::OnStoryMapItemClick); }

void StoryArchiveItem::Init(int storyIndex) {
  StoryManager& stories = StoryManager::instance();
  const StoryBean* story = stories.GetStory(storyIndex);
  if (!story || storyIndex >= PlayerData::storyInfo().unlockStoryIndex()) return object().SetActive(false);
  _storyIndex = storyIndex;
  contentImg->set_sprite(stories.GetStoryMapIcon(storyIndex));
  titileText->SetText(BaseFramework::Format("{0}. {1}", story->index + 1, story->storyName));
  if (StatusManager::instance().isNeedQuizEffect) quizMedalCircelImg->PlayShine();
  InitQuiz();
}

void StoryArchiveItem::InitQuiz() {
  const QuizInfoBean& record = *PlayerData::quizInfo().GetQuizInfoByStoryIndex(_storyIndex);
  StopAllRoutines();
  storyQuiz->Init(_storyIndex);
  storyQuiz->UpdateQuizPanel(record.IsReady());
  record.isComplete ? ShowMedal() : ReturnMedal();
}

void StoryArchiveItem::ShowMedal() {
  if (!_quizMedalPanel) _quizMedalPanel = QuizMedalManager::instance().GetQuizMedalPanel();
  if (!_quizMedalPanel) return;
  _quizMedalPanel->PlaceUnder(*quizMedalNode);
  if (_storyIndex != PlayerData::quizInfo().quizMasterCollect()) return RestMedal();
  StartRoutine(PresentMedal());
}

Routine StoryArchiveItem::PresentMedal() {
  _quizMedalPanel->object().SetActive(false);
  co_await Seconds(kPresentDelay);
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_MAP_QUIZ_MASTER);
  PlayerData::quizInfo().quizMasterCollect = -1;
  _quizMedalPanel->object().SetActive(true);
  _quizMedalPanel->PlayAnimation(AnimType::MAP_COLLECT, QuizMedalPanel::SkinOf(_storyIndex), false,
                                 {this, &StoryArchiveItem::RestMedal});
}

void StoryArchiveItem::RestMedal() {
  _quizMedalPanel->PlayAnimation(AnimType::MAP_NORMAL, QuizMedalPanel::SkinOf(_storyIndex), true);
}

void StoryArchiveItem::ReturnMedal() {
  if (const auto medal = std::exchange(_quizMedalPanel, {})) medal->Dispose();
}

void StoryArchiveItem::OnStoryMapItemClick() {
  using Const::Analytics::SCR_MAP;
  StoryAnalytics::LogStory(StoryAnalytics::kArchive, "click_btn_story", _storyIndex);
  StoryAnalytics::LogStory(SCR_MAP::NAME, SCR_MAP::CLICK_STORY_FINISHED, _storyIndex);
  if (auto* archive = StoryArchiveController::GetInstance()) archive->OpenStory(_storyIndex);
}

void StoryArchiveItem::Describe(Fields& fields) {
  fields("mapItemBtn", mapItemBtn)("contentImg", contentImg)("titileText", titileText);
  fields("quizMedalCircelImg", quizMedalCircelImg)("quizMedalNode", quizMedalNode)("storyQuiz", storyQuiz);
}
