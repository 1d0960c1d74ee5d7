/*
 * Builds the board row by row in a routine, loads the saved progress into it, and looks up and
 * lists rows for the judging and the props. `Init` starts the routine, which sets `Enable` only
 * when all the rows exist. `_words` is in the order of the level's answers, and saved texts and
 * prop targets are matched to it by index, so that order must not change. `RecycleItems` closes
 * the board, stops its routines and gives the rows back.
 */
#include "level/board/word_content.h"

#include "core/levels/level_bean.h"
#include "core/records/player_data.h"
#include "level/board/word.h"
#include "level/combo/combo_panel.h"
#include "level/props/hint_button.h"
#include "level/props/stick_angel.h"
#include "level/props/stick_button.h"
#include "level/screen/game_controller.h"
#include "level/screen/menu_fit_panel.h"
#include "level/wheel/selected_panel.h"

// The rows and their saved progress. Judging is in word_content_answers.cpp, the props in
// word_content_props.cpp.

using namespace engine;

namespace {

constexpr float kRowInterval = 0.1f;

}  // namespace

MenuFitPanel& WordContent::menus() { return *GameController::GetInstance()->menuFitPanel; }

void WordContent::Init(const LevelBean* levelBean) {
  // This also keeps the button handlers below from being added twice. A null level is not
  // remembered, so a later call can still start the board.
  if (!levelBean || _levelBean) return;
  // Only the pointer is kept, so the level must outlive its use by the board and its routines.
  _levelBean = levelBean;
  _levelStructInfo = LevelUtil::GetCurrentLevelStructInfo();
  menus().hintButton()->onClick.Add(this, &WordContent::OnHintClick);
  menus().stickButton()->onClick.Add(this, &WordContent::OnStickClick);
  // `Ready` is not `Enable`, so swipes and button presses are turned away until `Build` has
  // finished.
  commonStatus = CommonStatus::Ready;
  StartRoutine(Build());
}

Routine WordContent::Build() {
  const LevelBean::Words& answers = _levelBean->answerList();
  const BoardLayout layout = BoardLayout::Of(answers, object().size(), spacing);
  co_await Seconds(kRowInterval);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // Together with the wait before the loop, this brings the first row after about 0.2 seconds,
    // the second after 0.3 and so on.
    co_await Seconds(kRowInterval);
    CreateRow(answers[i], layout.cellSize, layout.rows[i]);
  }
  commonStatus = CommonStatus::Enable;
  // Has to come after `Enable`: it ends in `CheckComplete`, which does nothing in any other
  // status, and a board that was saved full would then never pass.
  RestoreLevelProgress();
}

void WordContent::CreateRow(const std::string& answer, float cellSize, Vec2 position) {
  Word& row = BaseFramework::PoolHelper::Create(*_wordTemplate);
  row.Spacing(spacing.letterRatioSpacing).Height(cellSize).SetBonus(_levelBean->IsBonus(answer));
  row.object().set_name(_wordTemplate->object().name() + '_' + answer);
  row.object().SetParent(&object());
  row.object().set_anchoredPosition(position);
  row.object().SetActive(true);
  row.Init(answer);
  _words.push_back(row);
}

void WordContent::RecycleItems() {
  commonStatus = CommonStatus::Disable;
  // A `Build` that is still waiting would otherwise go on to add rows to the emptied board and
  // enable it again.
  StopAllRoutines();
  for (const auto& row : std::exchange(_words, {})) row->Dispose();
}

Word* WordContent::FindRow(std::string_view answer) const {
  // Compares whole words exactly. If two rows had the same answer, the upper one would be found.
  const auto found = std::ranges::find_if(_words, [&](const auto& row) { return row->word() == answer; });
  return found == _words.end() ? nullptr : found->get();
}

std::vector<RowProgress> WordContent::Progress() const {
  std::vector<RowProgress> progress;
  for (const auto& row : _words) progress.push_back(row->progress());
  return progress;
}

std::vector<std::string> WordContent::UnansweredWords() const {
  std::vector<std::string> words;
  for (const auto& row : _words) {
    if (!row->isAnswered()) words.push_back(row->word());
  }
  return words;
}

// Stores one text per row in board order, such as "101" for a word of three letters whose middle
// one is hidden.
void WordContent::SaveLevelProgress() const {
  std::vector<std::string> rows;
  for (const auto& row : _words) rows.push_back(row->GetProgress());
  PlayerData::levelInfo().SaveLevelBoxProgress(std::move(rows));
}

void WordContent::ClearLevelProgress() const { PlayerData::levelInfo().SaveLevelBoxProgress(); }

void WordContent::RestoreLevelProgress() {
  const std::vector<std::string>& saved = PlayerData::levelInfo().GetLevelBoxProgress();
  // With a different number of rows the texts cannot be matched by index, so none is loaded and
  // the stored progress is dropped.
  if (saved.size() != _words.size()) return ClearLevelProgress();
  for (std::size_t i = 0; i < _words.size(); ++i) _words[i]->SetProgress(saved[i]);
  // Passes a board that was saved full. Any other is saved again, which replaces a text that its
  // row refused with what the row really shows.
  CheckComplete();
}

std::vector<std::string> WordContent::GetGuideWords() {
  for (const auto& row : _words) {
    if (row->isAnswered()) row->ChangeToGuideCanvas();
  }
  return UnansweredWords();
}

void WordContent::ChangeToGuideCanvas(std::string_view word) {
  if (Word* row = FindRow(word)) row->ChangeToGuideCanvas();
}

void WordContent::ChangeToBounsGuide() {
  for (const auto& row : _words) {
    if (row->isBonus()) row->ChangeToGuideCanvas();
  }
}

void WordContent::ChangeWordToNormalBg() {
  // Covers all the rows, so the caller need not remember which ones it lifted.
  for (const auto& row : _words) row->ChangeToNormalBg();
}

void WordContent::Describe(Fields& fields) {
  fields("word", _wordTemplate)("comboPanel", _comboPanel)("selectedPanel", _selectedPanel);
  fields("stickAngel", _stickAngelTemplate)("stickEffectStart", _stickEffectStart);
  fields("angelLeft", _angelLeft)("angelRight", _angelRight);
  fields("wordVerticalRatioSpacing", spacing.wordVerticalRatioSpacing);
  fields("wordHorizontalRatioSpacing", spacing.wordHorizontalRatioSpacing);
  fields("letterRatioSpacing", spacing.letterRatioSpacing)("maxSize", spacing.maxSize);
}
