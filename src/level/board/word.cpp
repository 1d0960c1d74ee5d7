/*
 * Runs one row of cells, which it builds from pooled boxes, and keeps beside them a `RowProgress`
 * whose positions match the cells. A reveal starts the cell's animation and marks the letter in
 * the same call, so the caller can save the row or test whether it is complete straight after.
 * `Dispose` lets go of the cells at once but returns the row itself later, and `OnRecycle` then
 * undoes what was changed on the row's object.
 */
#include "level/board/word.h"

#include "core/const/screens.h"
#include "engine/ui/layout.h"
#include "framework/extensions/object_extension.h"
#include "framework/log.h"

using namespace engine;
using namespace BaseFramework;

namespace {

constexpr float kLetterInterval = 0.1f;
constexpr float kRecycleDelay = 0.6f;

}  // namespace

Word& Word::Spacing(float ratio) {
  _horizontalLayout->spacing = ratio * object().size().y;
  return *this;
}

Word& Word::Height(float size) {
  _height = size;
  // The row is scaled, not resized: a size of 200 and a wanted height of 100 give a scale of 0.5.
  object().set_localScale(size / object().size().y);
  return *this;
}

Word& Word::SetBonus(bool isBonus) {
  _isBonus = isBonus;
  return *this;
}

void Word::Init(std::string word) {
  _word = std::move(word);
  ComponentExtension::ChangeCanvasUnsorting(object());
  InitLetterBox();
}

void Word::InitLetterBox() {
  // Starts with all letters hidden and as long as the list of cells made below, since both are
  // read with the same index.
  _progress = RowProgress(_word.size());
  for (const char letter : _word) {
    LetterBox& box = PoolHelper::Create(*_letterBoxTemplate);
    box.object().SetParent(&object());
    box.object().SetActive(true);
    _letterBoxes.push_back(box.SetBonus(_isBonus).Letter(letter).PlayScaleAnimation());
  }
  // Measured only now, when all the cells are children of the row and count towards its width.
  object().set_size(_horizontalLayout->PreferredSize());
  _horizontalLayout->Arrange();
}

void Word::ShowAnswer(std::span<const Vec2> froms, Callback<> onComplete) {
  const int count = _progress.length();
  for (int i = 0; i < count; ++i) {
    // When there are fewer start points than letters, the rest start from their own cells.
    const Vec2 from = i < std::ssize(froms) ? froms[i] : _letterBoxes[i]->object().position();
    // The starts are staggered, so the last of five letters begins after 0.4 seconds. Only that
    // last letter is given `onComplete`, so the caller is not told once per letter.
    _letterBoxes[i]->PlayShow(kLetterInterval * i, from, i == count - 1 ? onComplete : nullptr,
                              i == count - 2);
    _progress.Reveal(i);
  }
}

void Word::Answer() { SetProgress(std::string(_word.size(), '1')); }

bool Word::Hint(const PropFlight& flight) {
  const std::optional<int> index = _progress.FirstHidden();
  if (!index) return false;
  _letterBoxes[*index]->Hint(flight);
  _progress.Reveal(*index);
  return true;
}

void Word::Stick(std::span<const int> indexes, const PropFlight& flight) {
  for (const int index : indexes) {
    // A fixed list may be longer than the word: index 5 is passed over in a word of four letters.
    if (index >= _progress.length()) continue;
    _letterBoxes[index]->Stick(flight);
    _progress.Reveal(index);
  }
}

void Word::SetProgress(std::optional<std::string_view> text) {
  if (!text) return Log::W(this, "Set progress error, progress str is null");
  // The loop below uses one index for the text and the cells, so both must have the same length. A
  // refused text leaves the old progress in place.
  if (text->size() != _letterBoxes.size()) {
    return Log::W(this, "Set progress error, progress length not match, progress.Length:{0}, count:{1}",
                  text->size(), _letterBoxes.size());
  }
  _progress = RowProgress::Parse(*text);
  for (int i = 0; i < _progress.length(); ++i) {
    if (IsAnswered(i)) _letterBoxes[i]->Show();
  }
}

void Word::ChangeToGuideCanvas() {
  ComponentExtension::ChangeCanvasSorting(object(), Const::Canvas::Layer::GUIDE, 1);
  for (const auto& box : _letterBoxes) box->ChangeToGuideBg();
}

void Word::ChangeToNormalBg() {
  for (const auto& box : _letterBoxes) box->ChangeToNormalBg();
  ComponentExtension::ChangeCanvasUnsorting(object());
}

void Word::Shake() {
  for (const auto& box : _letterBoxes) box->Shake();
}

void Word::Dispose() {
  // The member is emptied here, so that the next `Init` fills the list from index 0 again.
  for (const auto& box : std::exchange(_letterBoxes, {})) box->Hide();
  // Otherwise the cells that remain would close ranks as the first ones leave.
  _horizontalLayout->set_enabled(false);
  // The base class is named because a plain `Dispose()` would call this override again and never
  // return the row.
  Invoke(kRecycleDelay, {this, [this] { MonoRecycleItem::Dispose(); }});
}

void Word::OnRecycle() {
  // `Dispose` switched the layout off, and a reused row needs it to arrange its new cells.
  _horizontalLayout->set_enabled(true);
  ComponentExtension::ChangeCanvasUnsorting(object());
  MonoRecycleItem::OnRecycle();
}

void Word::Describe(Fields& fields) { fields("letterBox", _letterBoxTemplate)("layout", _horizontalLayout); }
