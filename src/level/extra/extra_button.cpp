/*
 * Turns the stored counts of extra words into the look of the button. A new word is recorded
 * first, then flown from its place on the board to the book, and the stage is redrawn when the
 * flight lands. The same redraw, without a flight, runs at start and on ExtraEvent, once a claim
 * has lowered the count. Flight, wobble and breathing all animate _content, so whichever starts
 * has to stop the others that could be running on it.
 */
#include "level/extra/extra_button.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "engine/rig/rig_graphic.h"
#include "engine/tween/tweens.h"
#include "framework/event_manager.h"
#include "level/level_analytics.h"
#include "level/motions.h"
#include "level/screen/game_controller.h"
#include "ui/dialogs/dialog_manager.h"

using namespace engine;

namespace {

constexpr int kStages = 5;
constexpr float kFirstShowSeconds = 0.4f, kHiddenX = -200;
constexpr float kFlySeconds = 0.5f, kGulpScale = 1.2f, kGulpSeconds = 0.1f;

}  // namespace

// Integer division gives whole stages: with a target of 10 a stage takes 2 words, so 7 words are
// stage 3 and 10 are stage 5. The count is not capped, so 12 words give 6, and callers must accept
// more than kStages.
int ExtraButton::GetIndex() {
  const ExtraInfo& extras = PlayerData::extraInfo();
  return extras.extraCurrentCount() / (extras.extraTargetCount() / kStages);
}

void ExtraButton::Start() {
  UpdateProgress(false);
  BaseFramework::EventManager::instance().RegistEvent<ExtraEvent>(this,
                                                                  [this](auto&) { UpdateProgress(false); });
  _graphic->player().onComplete.Add(this, &ExtraButton::PlayComplete);
}

void ExtraButton::OnClick() {
  if (!GameController::IsPlaying()) return;
  LevelAnalytics::LogGameAction(Const::Analytics::SCR_GAME::CLICK_BTN_EXTRA_WORD);
  DialogManager::instance().Open(Const::Dialog::EXTRA);
}

void ExtraButton::AddExtraWordAdd(std::string word, Vec2 flyStartPosition) {
  // The word is stored before the redraw because UpdateProgress and GetIndex read the counts that
  // this raises.
  PlayerData::extraInfo().AddWord(std::move(word));
  _flyStart = flyStartPosition;
  UpdateProgress(true);
}

void ExtraButton::UpdateProgress(bool playFly) {
  if (PlayerData::extraInfo().extraTotalCount() == 0) return;
  // The exchange lets the slide into view happen once per button, on the first update that finds a
  // word.
  if (!std::exchange(_showed, true)) {
    Show();
    ShowStage();
  }
  playFly ? Fly() : ShowStage();
}

void ExtraButton::ShowStage() {
  PlayAnimation(GetIndex());
  UpdateChristmasGraphic(GetIndex());
}

void ExtraButton::Fly() {
  _flight.Kill(true);
  // Wobble and breathing would fight the scaling below over _content. ShowStage brings the
  // breathing back at the end, if it is still due.
  _shake.Kill();
  _breathe.Kill();
  _flyEffect->set_position(_flyStart);
  _flyEffect->SetActive(true);
  _flight = Sequence(this)
                .Append(tween::Move(*_flyEffect, _flyTarget->position(), kFlySeconds))
                .AppendCallback({this, [this] { _flyEffect->SetActive(false); }})
                .Append(tween::Scale(*_content, kGulpScale, kGulpSeconds))
                .Append(tween::Scale(*_content, 1, kGulpSeconds))
                .OnComplete({this, &ExtraButton::ShowStage});
}

void ExtraButton::Show() {
  // AddWord has already counted the word, so a total of 1 means that the very first one has just
  // been found.
  const bool first = PlayerData::extraInfo().extraTotalCount() == 1;
  tween::AnchorPosX(object(), 0, first ? kFirstShowSeconds : moveTime).SetEase(Ease::OutBack);
}

void ExtraButton::Hide() { tween::AnchorPosX(object(), kHiddenX, moveTime).SetEase(Ease::OutBack); }

void ExtraButton::PlayAnimation(int index) {
  // Comes before the early return, so that breathing is brought up to date even when the stage is
  // unchanged.
  CheckPlayBreathe();
  if (index < 0 || index == _lastIndex) return;
  _lastIndex = index;
  // Past the last animation there is nothing to play, so the full effect goes on at once. At the
  // last one it stays off until PlayComplete hears that the animation has ended.
  const bool beyond = index >= std::ssize(extraAniNames);
  if (!beyond) _graphic->Play(extraAniNames[index]);
  _fullEffect->SetActive(beyond);
}

void ExtraButton::PlayComplete(std::string_view animation) {
  if (animation == extraAniNames.back()) _fullEffect->SetActive(true);
  CheckPlayBreathe();
}

void ExtraButton::UpdateChristmasGraphic(int index) {
  for (int i = 0; i < std::ssize(_christmasGraphics); ++i) _christmasGraphics[i]->SetActive(index >= i);
}

void ExtraButton::CheckPlayBreathe() {
  if (GetIndex() < kStages) return _breathe.Kill();
  // A breath already under way is left alone, since PlayBreathe would start it afresh on every
  // redraw.
  if (!_breathe.IsActive()) PlayBreathe();
}

void ExtraButton::PlayBreathe() {
  _breathe.Kill();
  _breathe = Motions::Breathe(*_content);
}

void ExtraButton::PlayShake() {
  _shake.Kill();
  _breathe.Kill();
  // Breathing resumes through the callback, and only if the book is still full by then.
  _shake = Motions::Wobble(*_content, {this, &ExtraButton::CheckPlayBreathe});
}

void ExtraButton::Describe(Fields& fields) {
  fields("moveTime", moveTime)("extraAniNames", extraAniNames)("graphic", _graphic);
  fields("christmasGraphics", _christmasGraphics)("content", _content)("fullEffect", _fullEffect);
  fields("flyEffect", _flyEffect)("flyTarget", _flyTarget);
  fields.Action("OnClick", this, &ExtraButton::OnClick);
}
