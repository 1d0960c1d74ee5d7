#pragma once

#include <optional>
#include <span>

#include "level/board/letter_box.h"
#include "level/board/row_progress.h"

namespace engine {
class HorizontalLayoutGroup;
}

/// A row of the board: a cell for each letter of one answer.
class Word : public BaseFramework::MonoRecycleItem<Word> {
 public:
  const std::string& word() const { return _word; }
  float height() const { return _height; }
  bool isBonus() const { return _isBonus; }
  const RowProgress& progress() const { return _progress; }
  bool isAnswered() const { return _progress.isAnswered(); }
  bool IsAnswered(int index) const { return _progress.IsAnswered(index); }

  /// Set these three before `Init`, which makes the cells. `ratio` is a share of a cell.
  Word& Spacing(float ratio);
  Word& Height(float size);
  Word& SetBonus(bool isBonus);
  void Init(std::string word);

  /// Flies the letters in one after another, each from its world position in `froms`.
  void ShowAnswer(std::span<const engine::Vec2> froms, engine::Callback<> onComplete = {});
  /// Reveals all the letters in their places.
  void Answer();
  /// Reveals the first hidden letter; false when there is none.
  bool Hint(const PropFlight& flight);
  /// Reveals `count` of the hidden letters at random, or those of `indexes` that the word has.
  void Stick(const PropFlight& flight, int count) { Stick(_progress.RandomHidden(count), flight); }
  void Stick(std::span<const int> indexes, const PropFlight& flight);

  const std::string& GetProgress() const { return _progress.text(); }
  /// A text that is missing or of another length changes nothing.
  void SetProgress(std::optional<std::string_view> text);

  /// Lifts the row above a tutorial's dimmed background, and puts it back.
  void ChangeToGuideCanvas();
  void ChangeToNormalBg();
  void Shake();

  /// The cells shrink away before the row goes back to its pool.
  void Dispose() override;
  void OnRecycle() override;
  void Describe(engine::Fields& fields) override;

 private:
  void InitLetterBox();

  engine::Ref<LetterBox> _letterBoxTemplate;
  engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayout;

  std::string _word;
  float _height = 0;
  bool _isBonus = false;
  RowProgress _progress;
  std::vector<engine::Ref<LetterBox>> _letterBoxes;
};
