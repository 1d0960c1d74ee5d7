#pragma once

#include "core/common_status.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "level/board/answer_type.h"
#include "level/wheel/swipe_path.h"

class LetterBlock;
class LineController;
class MoveView;
class SelectedPanel;
class SingleTouchController;
class WheelGuide;
struct LevelBean;

/// The wheel: lays the level's letters out as tiles, turns a swipe across them into a word, has the word
/// judged and shows the verdict.
class LetterContent : public engine::Behaviour {
 public:
  using Gradient = std::vector<engine::Color>;

  /// A tile's size as a share of the wheel's, and its largest; and how much larger it is to the finger.
  float blockSizeProportion = 0.3f, blockMaxSize = 200, blockTouchScale = 1.1f;
  /// The line while swiping, and after a board word, a word found before and a wrong word.
  Gradient whiteGradient, greenGradient, yellowGradient, redGradient;
  engine::Ref<MoveView> glassMoveView;
  engine::Ref<LineController> lineController;
  engine::Ref<SingleTouchController> touchController;

  CommonStatus commonStatus() const { return _commonStatus; }
  const std::vector<engine::Ref<LetterBlock>>& letterBlocks() const { return _letterBlocks; }
  bool isSwiping() const { return !_swipe.empty(); }
  /// The world positions of the tiles that spell `word`.
  std::vector<engine::Vec2> PathOf(std::string_view word) const;

  /// Only the first call with a level does anything.
  void Init(const LevelBean* levelBean);
  void OnShuffleClick();
  /// Drops the swipe under way without judging it.
  void CancelSwipe();
  /// Takes the tiles away; the wheel takes no more touches.
  void RecycleItems();
  void HiddenGlass(float delay, engine::Callback<> finish);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine Build();
  void CreateBlock(char letter, float size);

  void OnPointerDown(engine::Vec2 position);
  void OnDrag(engine::Vec2 position);
  void OnPointerUp();
  void Reach(int tile);
  std::string ReleaseBlocks();
  void ShowResult(AnswerType result);
  void ClearLine();

  engine::Ref<LetterBlock> _blockTemplate;
  engine::Ref<SelectedPanel> _selectedPanel;
  engine::Ref<WheelGuide> _guide;

  CommonStatus _commonStatus = CommonStatus::Disable;
  const LevelBean* _levelBean = nullptr;
  /// Tile i stands on place i.
  std::vector<engine::Ref<LetterBlock>> _letterBlocks;
  std::vector<engine::Vec2> _blockLocalPositions;
  SwipePath _swipe;
  std::vector<engine::Vec2> _linePositions;
  engine::RoutineHandle _clearLineTask;
  int _oneCharCheckCount = 0;
};
