#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/pools/pool_helper.h"
#include "framework/tasks/task_handle.h"
#include "level/board/answer_type.h"

/// A letter of the word being spelled.
class SelectedBlock : public BaseFramework::MonoRecycleItem<SelectedBlock> {
 public:
  char letter() const { return _letter; }
  void Letter(char letter);
  engine::Text& text() const { return *object().GetComponentInChildren<engine::Text>(); }

 private:
  char _letter = 0;
};

/// The word being spelled, above the wheel. It takes the colour of the verdict and then clears itself.
class SelectedPanel : public engine::Behaviour {
 public:
  const std::vector<engine::Ref<SelectedBlock>>& selectedLetters() const { return _selectedLetters; }
  /// In world units.
  std::vector<engine::Vec2> GetBlockPositions() const;

  void AddLetter(char letter);
  void RemoveLast();
  void SetResult(AnswerType result);
  /// Clears in a moment; after an extra word it pulses first.
  void StartRemoveAllDelayTask();
  void ImmediatelyClear();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void ClearSoon();
  void Clear();

  engine::Ref<SelectedBlock> _blockTemplate;
  engine::Ref<engine::Image> _bgImage;
  engine::AssetPtr<engine::Sprite> _normalSprite, _rightSprite, _errorSprite, _extraSprite, _reRightSprite;
  engine::Color _normalColor, _resultColor;

  std::vector<engine::Ref<SelectedBlock>> _selectedLetters;
  AnswerType _result = AnswerType::Error;
  engine::Tween _tween;
  BaseFramework::TaskHandle _clearTask;
};
