/*
 * Drives a quiz from question to question. Init stores the record and the first question, then
 * DoStart presents it; a tap reaches OnAnswerClickedHandler, which records the result. A right
 * answer is paid and leads to UpdateQuiz, which calls DoStart again or closes, while a wrong one
 * closes after the angel's animation. `_isAnswered` bars further taps and closing from the tap
 * until the next question. The tutorial is woven in through `_shouldGuide` for this opening and
 * the stored guide step. The ways out restore the screen below.
 */
#include "story/quiz/quiz_dialog.h"

#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "framework/event_manager.h"
#include "framework/extensions/string_extension.h"
#include "framework/text/localization.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "story/angel_ani.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_menu.h"
#include "story/quiz/quiz_analytics.h"
#include "story/quiz/quiz_answer_item.h"
#include "story/quiz/quiz_guide_dialog.h"
#include "story/quiz/quiz_manager.h"
#include "story/quiz/quiz_medal_manager.h"
#include "story/quiz/quiz_medal_panel.h"
#include "story/quiz/quiz_panel.h"
#include "story/quiz/story_quiz.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/move_view.h"
#include "ui/progress/progress_bar.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using namespace engine;
using AniType = AngelAni::AniType;
using QuizAnalytics::LogGuideStep;

namespace {

constexpr float kFirstFillSeconds = 0.2f, kFillSeconds = 0.5f;
constexpr float kQuestionStartScale = 0.1f, kQuestionSeconds = 0.5f;
// The last of four answers starts after 0.7 + 3 * 0.1 = 1 second.
constexpr float kAnswersDelay = 0.7f, kAnswerStagger = 0.1f;
constexpr float kHintedWidth = 1.1f;
constexpr float kNextQuestionDelay = 1, kGuideDelay = 1, kFanfareDelay = 0.2f;

/// The tutorial has explained the bar, and has only its farewell left.
bool IsTutorialOpenEnded() {
  return PlayerData::quizInfo().quizGuideStep() == QuizGuideDialog::kProgressStep;
}

// The flag is set only when the event is sent, so on later days it is left as it was.
void LogOnceOnFirstDay(Stored<bool>& isLogged, std::string_view event) {
  if (!PlayerData::timeInfo().isFirstDay || isLogged()) return;
  isLogged = true;
  AnalyticsUtil::LogGrowthEvent(event);
}

/// Gives the screen below back whatever the quiz and its tutorial took from it.
void RestoreScreen() {
  // The archive reader comes first. With neither screen present there is nothing to restore.
  if (auto* reader = ArchiveDetailController::GetInstance()) return reader->ShowQuiz();
  const auto* scene = StoryDetailController::GetInstance();
  if (!scene) return;
  scene->storyMenu->playPanelView->object().SetActive(true);
  scene->quizPanel().button().set_enabled(true);
  scene->storyQuizPanel->UpdateQuizPanel(true);
}

void AnnounceMedal() {
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_MAP_QUIZ_MASTER);
  EventManager::instance().RegistEvent<QuizMedalEvent>([](const QuizMedalEvent&) {
    if (!PlayerData::guideInfo().isQuizMasterGuideDone())
      DialogManager::instance().Open(Const::Dialog::QUIZ_MASTER_GUIDE);
  });
}

}  // namespace

void QuizDialog::Init(QuizInfo::Record quizInfoBean, const QuizBean* quizBean, int /*storyIndex*/,
                      int unlockSectionIndex) {
  _quizInfoBean = std::move(quizInfoBean);
  _quizBean = quizBean;
  _unLockSectionIndex = unlockSectionIndex;
  // Without a question the dialog removes itself, and everything below may rely on `_quizBean`.
  if (!quizBean) {
    object().Destroy();
    return RestoreScreen();
  }
  // With an unlock index of 4, stories 0 to 3 count as finished and story 4 does not.
  _isStoryFinish = _quizInfoBean->storyIndex < PlayerData::storyInfo().unlockStoryIndex();
  for (int i = 0; i < QuizBean::kAnswerCount; ++i) {
    answerItems[i]->Init({this, &QuizDialog::OnAnswerClickedHandler}, i);
    answerItems[i]->SetText(quizBean->quizAnswers[i], true);
  }
  // These two read the question and the record, so they must follow the assignments above.
  ShowMedal();
  UpdateProgressBar(kFirstFillSeconds);
  DoStart();

  // Only one particular question starts the tutorial: the one tied to the tutorial's own story and
  // chip count, and about that chip.
  _shouldGuide = quizBean->storyIndex == QuizGuideDialog::kStory &&
                 quizBean->unlockIndex == QuizGuideDialog::kChips && quizBean->isRelative;
  if (_shouldGuide) Invoke(kGuideDelay, {this, &QuizDialog::GuideToAnswer});
}

void QuizDialog::ShowMedal() {
  // The panel is fetched once and kept for OnDestroy to dispose of. When there is none, the dialog
  // goes on without a medal.
  if (!_medalAnim) _medalAnim = QuizMedalManager::instance().GetQuizMedalPanel();
  if (!_medalAnim) return;
  _medalAnim->PlaceUnder(*medalNode);
  _medalAnim->PlayAnimation(QuizMedalPanel::AnimType::HOLDON_MASTER,
                            QuizMedalPanel::SkinOf(_quizBean->storyIndex), true);
}

void QuizDialog::DoStart() {
  angelAnimation->PlayAnimation(AniType::Introduce, AniType::Idle);
  LogQuestion(COMMON::SHOW);
  // Each blank is drawn as the text's first inline sprite.
  SetQuestionText(StringExtension::Replace(_quizBean->quizTitle, "_", "<sprite=0>"));
  for (int i = 0; i < QuizBean::kAnswerCount; ++i) {
    const bool isHinted = StatusManager::instance().isHintQuiz && i == _quizBean->rightIndex;
    // Only stored for now. After an earlier question, answer i is still leaving until 0.1 * i +
    // 0.5 seconds, and its next slide starts at 0.1 * i + 0.7, so the words change in the gap.
    answerItems[i]->SetText(_quizBean->quizAnswers[i], false);
    answerItems[i]->object().set_localScale({isHinted ? kHintedWidth : 1, 1});
    answerItems[i]->Show(kAnswersDelay + kAnswerStagger * i);
  }
}

void QuizDialog::SetQuestionText(std::string_view text) {
  questionText->SetText(text);
  questionText->object().set_localScale(kQuestionStartScale);
  tween::Scale(questionText->object(), 1.f, kQuestionSeconds).SetEase(Ease::OutBack);
}

void QuizDialog::UpdateProgressBar(float during) {
  const int right = static_cast<int>(_quizInfoBean->rightIndexes.size());
  const int total = QuizManager::instance().GetQuizCount(_quizInfoBean->storyIndex);
  // Three right out of eight fill the bar to 0.375. The lower bound of 1 avoids a division by zero
  // when the story has no questions.
  progressBar->UpdateProgress(static_cast<float>(right) / std::max(total, 1), during,
                              Localize(Const::TextKey::DLG_STORY_QUIZ_PROGRESS, right, total));
}

void QuizDialog::LogQuestion(std::string_view action) const {
  // The event counts from one: story index 0 with question index 2 is logged as 1 and 3.
  AnalyticsUtil::LogEvent(DLG_STORY_QUIZ::NAME, action,
                          Format(COMMON::QUIZ_X_, _quizBean->storyIndex + 1, _quizBean->indexInStory + 1));
}

void QuizDialog::OnAnswerClickedHandler(QuizAnswerItem& item) {
  // The exchange lets only the first tap through; UpdateQuiz clears the flag for the next
  // question.
  if (std::exchange(_isAnswered, true)) return;
  LogOnceOnFirstDay(PlayerData::quizInfo().isAnsweredQuiz, GRT_1R_FINISH::GRT_1R_FINISH_1QUIZ_1D);
  closeByBack = false;
  item.id() == _quizBean->rightIndex ? OnRightAnswer(item) : OnWrongAnswer(item);
}

void QuizDialog::OnWrongAnswer(QuizAnswerItem& item) {
  if (IsTutorialOpenEnded()) LogGuideStep(4, "wrong");
  LogQuestion("click_wrong");
  _quizInfoBean->Error(_quizBean->indexInStory);
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_GAME_WRONG);
  item.SetResult(false);
  // DoClose receives false from PlayWrongAnimation, and only once the sad animation is over.
  PlayWrongAnimation({this, &QuizDialog::DoClose});
}

void QuizDialog::OnRightAnswer(QuizAnswerItem& item) {
  QuestAchieveMessager::SendEvent(GameTasks::kQuizAnswered);
  // Recorded before the animation starts, since the bar's refill and the choice of the next
  // question read the record later.
  _quizInfoBean->Answer(_quizBean->indexInStory);
  item.SetResult(true);
  PlayCorrectAnimation(item, {this, &QuizDialog::UpdateQuiz});
  if (IsTutorialOpenEnded()) LogGuideStep(4, "correct");
  if (StoryQuiz* quiz = StoryQuiz::OfOpenPicture()) quiz->UpdateQuizPanel(true);
  LogQuestion("click_correct");
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_QUIZ_CORRECT);
  LogOnceOnFirstDay(PlayerData::quizInfo().isAnsweredRightQuiz, GRT_1R_FINISH::GRT_1R_CORRECT_1QUIZ_1D);
}

void QuizDialog::PlayCorrectAnimation(QuizAnswerItem& item, Callback<> completed) {
  // Runs when the coins have landed, whether or not the smile is over. In an opening that began
  // with the tutorial's question, the first right answer leads to the note on the bar, and
  // `completed` waits for that note to close. Otherwise it follows after one second. The bar fills
  // in either case.
  const auto paid = [this, completed] {
    if (_shouldGuide && !std::exchange(_progressGuide, true)) {
      GuideToProgress(completed);
    } else {
      Invoke(kNextQuestionDelay, completed);
    }
    UpdateProgressBar(kFillSeconds);
  };
  angelAnimation->PlayAnimation(AniType::Smile, false);
  item.PlayGemsCountAnimation({this, paid});
}

void QuizDialog::PlayWrongAnimation(Callback<bool> completed) {
  angelAnimation->PlayAnimation(AniType::Sad, false, {this, [completed] { completed(false); }});
}

void QuizDialog::UpdateQuiz() {
  const int story = _quizInfoBean->storyIndex;
  // The record is fetched anew, so that the completion check and the next question rest on the
  // player's current data.
  _quizInfoBean = PlayerData::quizInfo().GetQuizInfoByStoryIndex(story);
  const QuizBean* next =
      _quizInfoBean->isComplete ? nullptr : _quizInfoBean->GetCurrentQuizBean(story, _unLockSectionIndex);
  // No question may be left although the quiz is incomplete, when the rest need more chips than
  // the player holds. The dialog closes then too.
  if (!next) return DoClose(true);
  _quizBean = next;
  _isAnswered = false;
  // The old answers leave one after another while DoStart already schedules their return with new
  // text.
  for (int i = 0; i < QuizBean::kAnswerCount; ++i) answerItems[i]->Hide(kAnswerStagger * i);
  DoStart();
}

// `isRight` only picks the tutorial's farewell. The medal depends on the record alone.
void QuizDialog::DoClose(bool isRight) {
  Close();
  if (_quizInfoBean->isComplete) PresentMedal();
  if (IsTutorialOpenEnded() && isRight) {
    EndTutorial("correct", Localize("dlg_quiz_guide_5"));
  } else if (IsTutorialOpenEnded()) {
    const int nextChipLevel = LevelUtil::GetTotalLevelCount(_quizInfoBean->storyIndex, _unLockSectionIndex);
    // After a wrong answer the farewell differs by whether the story is finished, and the level
    // count is passed to either text.
    EndTutorial("wrong",
                Localize(_isStoryFinish ? "dlg_quiz_guide_4_2" : "dlg_quiz_guide_4_1", nextChipLevel));
  }
  RestoreScreen();
}

void QuizDialog::PresentMedal() const {
  StoryAnalytics::LogStory(DLG_QUIZ_MASTER::NAME, COMMON::SHOW, _quizInfoBean->storyIndex);
  AnalyticsUtil::LogEvent(DLG_QUIZ_MASTER::NAME, COMMON::SHOW_FROM, DLG_QUIZ_MASTER::QUIZ);
  QuestAchieveMessager::SendEvent(GameTasks::kQuizMedal);
  // The delayed fanfare is invoked on the medal dialog, because this one is already closing.
  DialogManager::instance().Open(Const::Dialog::QUIZ_MASTER,
                                 [](Dialog& medal) { medal.Invoke(kFanfareDelay, &AnnounceMedal); });
}

void QuizDialog::OnCloseClickedHandler() {
  // Once an answer is given, its own animation leads on or closes, so a close here would run the
  // ending twice. Taps during opening or closing are ignored as well.
  if (_isAnswered || dialogStatus != UI::DialogStatus::Opened) return;
  if (IsTutorialOpenEnded()) LogGuideStep(4, "close");
  LogQuestion("close");
  // Leaving by the close button ends the tutorial for an opening that began with its question,
  // whatever step is stored.
  if (_shouldGuide) EndTutorial("close", Localize("dlg_quiz_guide_6"));
  Close();
  RestoreScreen();
}

void QuizDialog::GuideToAnswer() {
  // A second has passed since Init, and the player may have closed the dialog in it.
  if (dialogStatus != UI::DialogStatus::Opened) return;
  closeByBack = false;
  QuizGuideDialog::Show({this, [this](QuizGuideDialog& guide) {
                           QuizAnswerItem& item = *answerItems[_quizBean->rightIndex];
                           guide.Step2(item.rewardStartPosition());
                           guide.Lift(angelAnimation->object(), QuizGuideDialog::kOverAll);
                           guide.Lift(*questionText->object().parent(), QuizGuideDialog::kOverGuide);
                           // Of the lifted objects only the right answer takes touches, so the
                           // player is led to tap it. That tap answers the question through the
                           // listener from Init and closes the guide through the one appended
                           // below.
                           guide.Lift(item.object(), QuizGuideDialog::kOverGuide, /*takesTouches=*/true);
                           item.AppendListener({&guide, &QuizGuideDialog::Close});
                         }});
}

void QuizDialog::GuideToProgress(Callback<> completed) {
  // The next question waits for this, so it does not start beneath the note. The back button works
  // again from here.
  const auto goOn = [this, completed](Dialog&) {
    closeByBack = true;
    completed();
  };
  QuizGuideDialog::Show({this, [this, goOn](QuizGuideDialog& guide) {
                           guide.Step3(questionText->object().position());
                           guide.Lift(*progressBar->object().parent(), QuizGuideDialog::kOverNote);
                           guide.Lift(angelAnimation->object(), QuizGuideDialog::kOverNote);
                           angelAnimation->PlayAnimation(AniType::Introduce, AniType::Idle);
                           guide.OnClose({this, goOn});
                         }});
}

void QuizDialog::EndTutorial(std::string_view outcome, std::string farewell) const {
  LogGuideStep(5, outcome);
  QuizGuideDialog::Show(
      Callback<QuizGuideDialog&>::Unowned([farewell, isStoryFinish = _isStoryFinish](QuizGuideDialog& guide) {
        guide.Step4(farewell, isStoryFinish);
      }));
}

void QuizDialog::OnEnable() {
  BaseDialog::OnEnable();
  _openTime = Time::time();
}

void QuizDialog::OnDisable() {
  BaseDialog::OnDisable();
  // The time from enabling to disabling is handed to whichever screens exist, as this dialog will
  // not be there to ask.
  const auto seconds = static_cast<float>(Time::time() - _openTime);
  if (auto* reader = ArchiveDetailController::GetInstance()) reader->quizDialogOpenTime = seconds;
  if (auto* scene = StoryDetailController::GetInstance()) scene->quizDialogOpenTime = seconds;
}

void QuizDialog::OnDestroy() {
  BaseDialog::OnDestroy();
  // The panel came from the medal manager and is released here, if one was ever obtained.
  if (_medalAnim) _medalAnim->Dispose();
}

void QuizDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("questionText", questionText)("answerItems", answerItems)("progressBar", progressBar);
  fields("angelAnimation", angelAnimation)("medalNode", medalNode);
}

void QuizDialog::Validate() const {
  // Init, DoStart and UpdateQuiz index the items from 0 to 3 without checking, so a layout with
  // another number is refused here.
  if (answerItems.size() != QuizBean::kAnswerCount) throw std::invalid_argument("a quiz has four answers");
}
