#pragma once

#include <map>

#include "core/common_status.h"
#include "core/levels/level_util.h"
#include "engine/scene/behaviour.h"
#include "level/board/answer_type.h"
#include "level/board/board_layout.h"
#include "level/board/row_progress.h"

class AbsProps;
class ComboPanel;
class MenuFitPanel;
class SelectedPanel;
class StickAngel;
class Word;
struct LevelBean;

/// The board: a row for each answer. It judges the swiped words, lets the props reveal letters, keeps its
/// progress saved, and tells the screen when the last row is full.
class WordContent : public engine::Behaviour {
 public:
  BoardSpacing spacing;
  /// Words and props count only while it is `Enable`.
  CommonStatus commonStatus = CommonStatus::Disable;

  /// Only the first call with a level does anything.
  void Init(const LevelBean* levelBean);
  void RecycleItems();
  /// In board order.
  std::vector<std::string> UnansweredWords() const;

  AnswerType CheckAnswer(const std::string& answer);
  /// After any reveal: saves the board or, if it is full, passes the level as soon as play is enabled.
  void CheckComplete();
  void SaveLevelProgress() const;
  void ClearLevelProgress() const;
  void RestoreLevelProgress();

  /// The buttons' actions, which take the price first.
  void OnHintClick();
  void OnStickClick();
  /// Each reveals for nothing, and says whether it could.
  bool Hint();
  bool Stick();
  /// The fixed reveal of the stick's tutorial.
  void GuideStick();
  /// True until the angel of the last stick has gone.
  bool isSticking() const { return _stickTask.IsRunning(); }

  /// Lifts the finished rows above a tutorial's background and returns the other answers.
  std::vector<std::string> GetGuideWords();
  /// Lift one row, lift the bonus rows, and put all back.
  void ChangeToGuideCanvas(std::string_view word);
  void ChangeToBounsGuide();
  void ChangeWordToNormalBg();

  void Describe(engine::Fields& fields) override;

 private:
  static MenuFitPanel& menus();

  engine::Routine Build();
  void CreateRow(const std::string& answer, float cellSize, engine::Vec2 position);
  Word* FindRow(std::string_view answer) const;
  std::vector<RowProgress> Progress() const;

  AnswerType TakeBoardWord(Word& row);
  AnswerType TakeExtraWord(const std::string& word);
  AnswerType RefuseWord(const std::string& word);
  engine::Routine Complete();
  void ReportWords() const;

  void CreatWaitStickTask();
  engine::Routine WaitForStick();
  void SendAngel();
  void AfterProp();

  engine::Ref<Word> _wordTemplate;
  engine::Ref<ComboPanel> _comboPanel;
  engine::Ref<SelectedPanel> _selectedPanel;
  engine::Ref<StickAngel> _stickAngelTemplate;
  engine::Ref<engine::Object> _stickEffectStart, _angelLeft, _angelRight;

  const LevelBean* _levelBean = nullptr;
  LevelUtil::LevelStructInfo _levelStructInfo{};
  std::vector<engine::Ref<Word>> _words;
  int _failedCount = 0;
  std::map<std::string, int> _failedWords;
  engine::RoutineHandle _stickTask;
};
