/*
 * Runs the wheel from the dealing of the tiles to their recycling. Init waits for the glass to
 * move in, then Build hooks up the touch controller and deals the shuffled letters one by one. The
 * pointer handlers share `_swipe`, a list of tile numbers that index both `_letterBlocks` and
 * `_blockLocalPositions`, so those two must keep the same order. On release the word goes to the
 * guide to be judged, and the verdict is shown before the swipe is cleared, because showing it
 * still needs the tile numbers.
 */
#include "level/wheel/letter_content.h"

#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/levels/level_bean.h"
#include "core/records/player_data.h"
#include "engine/ui/screen.h"
#include "engine/ui/selectable.h"
#include "framework/extensions/list_extension.h"
#include "level/guides/wheel_guide.h"
#include "level/level_analytics.h"
#include "level/screen/game_controller.h"
#include "level/screen/menu_fit_panel.h"
#include "level/wheel/letter_block.h"
#include "level/wheel/line_controller.h"
#include "level/wheel/selected_panel.h"
#include "level/wheel/single_touch_controller.h"
#include "level/wheel/wheel_layout.h"
#include "services/analytics/analytics_util.h"
#include "ui/audio/sound_manager.h"
#include "ui/messages/move_view.h"

using namespace engine;
using namespace BaseFramework;
using namespace Const::AssetBundle::Name;
using TouchStatus = SingleTouchController::TouchStatus;

namespace {

constexpr float kBlockInterval = 0.1f;
constexpr float kMostTilt = 10;
// Seconds that the line stays after the finger lifts, so that the colour of the verdict can be
// seen.
constexpr float kLineClearDelay = 0.15f;
/// A player who only taps single tiles this often in a row is shown how to swipe.
constexpr int kTapsBeforeHelp = 3;
constexpr int kShufflesOfMilestone = 3;

void CountShuffle() {
  using namespace Const::Analytics;
  Stored<int>& count = PlayerData::proposInfo().shuffleUseCount;
  count += 1;
  // The count is raised first and compared for equality, so the event is logged at the third
  // shuffle and not again at the fourth.
  if (PlayerData::timeInfo().isFirstDay && count() == kShufflesOfMilestone) {
    AnalyticsUtil::LogGrowthEvent(GRT_1R_FINISH::GRT_1R_3SHUFFLE_1D);
  }
  LevelAnalytics::LogGameAction(SCR_GAME::CLICK_BTN_SHUFFLE);
}

}  // namespace

void LetterContent::Init(const LevelBean* levelBean) {
  if (!levelBean || _levelBean) return;
  _levelBean = levelBean;
  _commonStatus = CommonStatus::Ready;
  glassMoveView->PlayIn({this, [this] {
                           // RecycleItems may have run while the glass was moving. It leaves the
                           // status at Disable, and then no tiles are dealt.
                           if (_commonStatus == CommonStatus::Ready) StartRoutine(Build());
                         }});
  GameController::GetInstance()->menuFitPanel->shuffleButton()->onClick.Add(this,
                                                                            &LetterContent::OnShuffleClick);
}

Routine LetterContent::Build() {
  // Touches are taken before the first tile is out, so a swipe can already start on the early
  // tiles while the rest are still being dealt.
  touchController->Register({this, &LetterContent::OnPointerDown}, {this, &LetterContent::OnDrag},
                            {this, &LetterContent::OnPointerUp}, {this, &LetterContent::CancelSwipe});
  std::string letters = _levelBean->letters;
  ListExtension::Shuffle(letters);
  const auto layout =
      WheelLayout::Of(std::ssize(letters), object().size(), blockSizeProportion, blockMaxSize);
  Log::I(this, "letter content size:{0}, blockSize:{1}, radiusX:{2}, radiusY:{3}", layout.radius * 2.f,
         layout.fittedSize, layout.radius.x, layout.radius.y);
  // CreateBlock reads its place from here, so the places must be set before the first tile is
  // made.
  _blockLocalPositions = layout.slots;
  ClearLine();

  // One interval passes before the first pair of waits, so five letters are all out after about
  // 0.1 + 5 * 0.1 = 0.6 seconds.
  co_await Seconds(kBlockInterval);
  for (const char letter : letters) {
    co_await Seconds(kBlockInterval);
    CreateBlock(letter, layout.blockSize);
  }
  _commonStatus = CommonStatus::Enable;
  _guide->Check();
}

void LetterContent::CreateBlock(char letter, float size) {
  LetterBlock& block = PoolHelper::Create(*_blockTemplate);
  // The scale is relative to the template's width: a size of 150 on a template 200 wide gives
  // 0.75.
  block.Letter(letter).RandomAngle(kMostTilt).LocalScale(size / _blockTemplate->object().size().x);
  block.PlayShowAnimation();
  block.object().set_name(_blockTemplate->object().name() + '_' + letter);
  block.object().SetParent(&object());
  // The count before push_back is the number of the new tile, which puts tile i on place i. Adding
  // the tile to the list first would read one place too far.
  block.object().set_localPosition(_blockLocalPositions[_letterBlocks.size()]);
  block.object().SetActive(true);
  _letterBlocks.push_back(block);
}

std::vector<Vec2> LetterContent::PathOf(std::string_view word) const {
  std::string letters;
  for (const auto& block : _letterBlocks) letters += block->letter();
  const SwipePath path = SwipePath::Spelling(word, letters);
  std::vector<Vec2> points;
  // Uses the places rather than the tiles' current positions, so during a shuffle the path already
  // leads to where the tiles will land.
  for (const int tile : path.tiles()) points.push_back(object().TransformPoint(_blockLocalPositions[tile]));
  return points;
}

void LetterContent::OnPointerDown(Vec2 position) {
  if (_guide->isLevel1GuideIntroing()) return;
  _guide->GuideStop();
  // A clear still pending from the last word would otherwise wipe the new line within its first
  // moments.
  _clearLineTask.Stop();
  ClearLine();
  // Handled as a drag as well, so the tile under the finger counts at once, without any movement.
  OnDrag(position);
}

void LetterContent::OnDrag(Vec2 position) {
  if (_guide->isLevel1GuideIntroing()) return;
  const Vec2 finger = Screen::ToWorld(position);
  const auto touched = std::ranges::find_if(_letterBlocks, [&](const Ref<LetterBlock>& block) {
    const Object& tile = block->object();
    // A tile at scale 0 can't be touched, and its transform has no inverse to test the finger
    // with.
    return tile.localScale().x > 0 &&
           tile.rect().Scaled(blockTouchScale).Contains(tile.InverseTransformPoint(finger));
  });
  if (touched != _letterBlocks.end()) Reach(static_cast<int>(touched - _letterBlocks.begin()));
  if (_swipe.empty()) return;

  _linePositions.clear();
  for (const int tile : _swipe.tiles()) _linePositions.push_back(_letterBlocks[tile]->object().position());
  // The line runs through the reached tiles and ends at the finger, even between tiles: a swipe
  // over tiles 2 and 0 gives three points. It is rebuilt on each move, so an undone tile drops out
  // by itself.
  _linePositions.push_back(finger);
  lineController->DrawSmooth(_linePositions);
}

void LetterContent::Reach(int tile) {
  // Read before `_swipe.Reach`, which takes the last tile off when the finger goes back. With the
  // path 3, 1, 4 and the finger on 1 again, tile 4 is the one to deselect. The value for an empty
  // path isn't used, since an undo needs at least two tiles.
  const int last = _swipe.empty() ? tile : _swipe.tiles().back();
  switch (_swipe.Reach(tile)) {
    case SwipePath::Step::Nothing:
      break;
    case SwipePath::Step::Undone:
      _letterBlocks[last]->set_isSelected(false);
      _selectedPanel->RemoveLast();
      break;
    case SwipePath::Step::Added:
      _letterBlocks[tile]->set_isSelected(true);
      // The number of the sound is the length of the path, so the first tile plays number 1, and a
      // tile added again after an undo repeats its number.
      SoundManager::instance().Play(SOUND_GAME_CONNECT + std::to_string(_swipe.tiles().size()));
      // The previous word may still be on the panel, waiting for its delayed clear. That clear
      // must be cancelled too, or it would take the new letters away.
      if (_swipe.tiles().size() == 1) _selectedPanel->ImmediatelyClear();
      _selectedPanel->AddLetter(_letterBlocks[tile]->letter());
      break;
  }
}

// Deselects the tiles and returns their letters in swipe order. `_swipe` itself stays filled, so
// the caller can still use the tile numbers and has to clear it afterwards.
std::string LetterContent::ReleaseBlocks() {
  std::string word;
  for (const int tile : _swipe.tiles()) {
    word += _letterBlocks[tile]->letter();
    _letterBlocks[tile]->set_isSelected(false);
  }
  return word;
}

void LetterContent::OnPointerUp() {
  if (_guide->isLevel1GuideIntroing()) return;
  if (_swipe.empty()) return _guide->Check();

  const std::string word = ReleaseBlocks();
  if (word.size() > 1) {
    _oneCharCheckCount = 0;
    // Must come before `_swipe.Clear`, as ShowResult goes through the tiles, and before
    // StartRemoveAllDelayTask, which uses up the verdict stored in the panel.
    ShowResult(_guide->CheckAnswer(word));
  } else {
    _letterBlocks[_swipe.tiles().front()]->Jelly();
    // A single tile is not judged. Only a longer word or the help itself sets this count back to
    // 0; a cancelled swipe leaves it as it is.
    ++_oneCharCheckCount;
  }
  _swipe.Clear();
  _selectedPanel->StartRemoveAllDelayTask();
  _clearLineTask = Invoke(kLineClearDelay, {this, &LetterContent::ClearLine});

  word.size() > 1 ? _guide->CheckAfterWord() : _guide->Check();
  if (_oneCharCheckCount == kTapsBeforeHelp) {
    _oneCharCheckCount = 0;
    _guide->StartReGuide();
  }
}

void LetterContent::ShowResult(AnswerType result) {
  _selectedPanel->SetResult(result);
  // An extra word leaves the line white and the tiles still; the panel alone shows it.
  if (result == AnswerType::Extra) return;
  const bool right = result == AnswerType::Answer, wrong = result == AnswerType::Error;
  lineController->SetGradient(right ? greenGradient : wrong ? redGradient : yellowGradient);
  for (const int tile : _swipe.tiles()) {
    if (right) _letterBlocks[tile]->Jelly();
    if (wrong) _letterBlocks[tile]->Shake();
  }
}

void LetterContent::CancelSwipe() {
  ReleaseBlocks();
  _swipe.Clear();
  _selectedPanel->ImmediatelyClear();
  ClearLine();
  _guide->Check();
}

void LetterContent::ClearLine() {
  lineController->Clear();
  lineController->SetGradient(whiteGradient);
}

void LetterContent::OnShuffleClick() {
  if (_letterBlocks.empty() || isSwiping()) return;
  _guide->GuideStop();
  CountShuffle();
  SoundManager::instance().Play(SOUND_GAME_SHUFFLE);

  // Shuffles the places and leaves the tiles in their order, so tile numbers stay valid. All
  // places are mixed, even while Build is still dealing, so the tiles to come take the places that
  // are left.
  ListExtension::Shuffle(_blockLocalPositions);
  // The touch controller starts a touch only when Idle, so no swipe can begin until a tile has
  // finished its flight.
  touchController->status = TouchStatus::Disable;
  for (std::size_t i = 0; i < _letterBlocks.size(); ++i) {
    _letterBlocks[i]
        ->Whirl(object().position(), _blockLocalPositions[i])
        .OnComplete({this, [this] { touchController->status = TouchStatus::Idle; }});
  }
}

void LetterContent::RecycleItems() {
  _commonStatus = CommonStatus::Disable;
  // Stops Build if it is still dealing, so that no tile appears after the wheel has been emptied.
  StopAllRoutines();
  touchController->UnRegister();
  CancelSwipe();
  // The list is emptied before the first Hide, so letterBlocks() no longer offers tiles that are
  // going away.
  for (const auto& block : std::exchange(_letterBlocks, {})) block->Hide();
  // Comes last because CancelSwipe ends with a guide check, and whatever that sets going has to
  // stop too.
  _guide->GuideStop();
}

void LetterContent::HiddenGlass(float delay, Callback<> finish) {
  Invoke(delay, {this, [this, finish] { glassMoveView->PlayOut(finish); }});
}

void LetterContent::Describe(Fields& fields) {
  fields("block", _blockTemplate)("selectedPanel", _selectedPanel)("guide", _guide);
  fields("glassMoveView", glassMoveView)("lineController", lineController)("touchController",
                                                                           touchController);
  fields("blockSizeProportion", blockSizeProportion)("blockMaxSize", blockMaxSize);
  fields("blockTouchScale", blockTouchScale);
  fields("whiteGradient", whiteGradient)("greenGradient", greenGradient);
  fields("yellowGradient", yellowGradient)("redGradient", redGradient);
}
