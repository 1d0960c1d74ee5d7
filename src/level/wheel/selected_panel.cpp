/*
 * Shows the letters of a swipe as pooled blocks on a background, colours them by the verdict and
 * then takes them away. SetResult stores the verdict that StartRemoveAllDelayTask reads, so it has
 * to be called first. The clearing waits in `_tween` or `_clearTask`, and a new word must stop
 * both through ImmediatelyClear.
 */
#include "level/wheel/selected_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "framework/tasks/coroutine_task.h"

using namespace engine;
using namespace BaseFramework;

namespace {

constexpr float kPulseScale = 1.3f, kPulseSeconds = 0.15f;
constexpr float kClearDelay = 0.1f;

}  // namespace

void SelectedBlock::Letter(char letter) {
  _letter = letter;
  // The length is given because a lone char has no terminator.
  text().SetText({&letter, 1});
}

void SelectedPanel::Awake() { Clear(); }

std::vector<Vec2> SelectedPanel::GetBlockPositions() const {
  // Lays the blocks out now, so that letters just added are read at their proper places.
  RebuildLayout(object());
  std::vector<Vec2> positions;
  for (const auto& block : _selectedLetters) positions.push_back(block->object().position());
  return positions;
}

void SelectedPanel::AddLetter(char letter) {
  SelectedBlock& block = PoolHelper::Create(*_blockTemplate);
  block.Letter(letter);
  block.text().set_color(_normalColor);
  block.object().set_name(_blockTemplate->object().name() + '_' + letter);
  block.object().SetParent(&object());
  block.object().SetActive(true);
  _selectedLetters.push_back(block);
  _bgImage->set_enabled(true);
}

void SelectedPanel::RemoveLast() {
  if (_selectedLetters.empty()) return;
  _selectedLetters.back()->Dispose();
  _selectedLetters.pop_back();
}

void SelectedPanel::SetResult(AnswerType result) {
  _result = result;
  _bgImage->set_sprite(result == AnswerType::Answer          ? _rightSprite
                       : result == AnswerType::Error         ? _errorSprite
                       : result == AnswerType::InvalidAnswer ? _reRightSprite
                                                             : _extraSprite);
  for (const auto& block : _selectedLetters) block->text().set_color(_resultColor);
}

void SelectedPanel::StartRemoveAllDelayTask() {
  // The verdict is used once and reset to Error. A single tapped letter gets no verdict, and would
  // otherwise pulse if the word before it was an extra one.
  if (std::exchange(_result, AnswerType::Error) != AnswerType::Extra) return ClearSoon();
  _tween.Kill();
  // Two loops of 0.15 seconds go up to 1.3 and back, and the clear follows 0.1 seconds later,
  // about 0.4 in all.
  _tween = tween::Scale(object(), kPulseScale, kPulseSeconds)
               .SetLoops(2, LoopType::Yoyo)
               .OnComplete({this, &SelectedPanel::ClearSoon})
               .OnKill({this, [this] { object().set_localScale(1); }});
}

void SelectedPanel::ClearSoon() {
  _clearTask = CoroutineTaskExtension::Delay(this, kClearDelay, &SelectedPanel::Clear);
}

void SelectedPanel::ImmediatelyClear() {
  _tween.Kill();
  _clearTask.Cancel();
  Clear();
}

void SelectedPanel::Clear() {
  while (!_selectedLetters.empty()) RemoveLast();
  _bgImage->set_sprite(_normalSprite);
  _bgImage->set_enabled(false);
}

void SelectedPanel::Describe(Fields& fields) {
  fields("block", _blockTemplate)("bgImage", _bgImage);
  fields("normalSprite", _normalSprite)("rightSprite", _rightSprite)("errorSprite", _errorSprite);
  fields("extraSprite", _extraSprite)("reRightSprite", _reRightSprite);
  fields("normalColor", _normalColor)("resultColor", _resultColor);
}
