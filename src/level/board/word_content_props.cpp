/*
 * Turns the use of a prop into revealed letters. The click handlers first take a free use or the
 * price, then call `Hint` or `Stick`, which take no payment themselves. These ask `PropTargets`
 * where to strike, based on a copy of the rows' progress, while `GuideStick` uses a fixed list
 * instead. Once letters are revealed, `AfterProp` saves or completes the board.
 */
#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "engine/ui/selectable.h"
#include "level/board/word.h"
#include "level/board/word_content.h"
#include "level/level_analytics.h"
#include "level/motions.h"
#include "level/props/hint_button.h"
#include "level/props/stick_angel.h"
#include "level/props/stick_button.h"
#include "level/screen/menu_fit_panel.h"
#include "level/spin/spin_button.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/dialog_manager.h"

// What the hint and the stick do to the board.

using namespace engine;
using namespace Const::Analytics;
using namespace Const::Value;
using Const::AssetBundle::Name::SOUND_GAME_HINT;

namespace {

constexpr float kFlightSeconds = 0.4f;
constexpr float kStickDelay = 0.65f, kGuideStickDelay = 1;
constexpr float kStickButtonRest = 0.3f, kStickSeconds = 2;

/// Pays for a use in coins and counts it, or opens the shop.
bool Buy(AbsProps& props, std::string_view reason, int& boughtInLevel) {
  // The counter is passed by reference so that hint and stick can each count their own purchases,
  // and it moves only when the coins were really taken. Otherwise the shop opens and the prop is
  // not used: the player has to press again.
  if (PlayerData::coinInfo().CostCoins(props.price(), reason)) {
    ++boughtInLevel;
    return true;
  }
  StatusManager::instance().shopShowFrom = DLG_SHOP::NO_GEMS;
  DialogManager::instance().Open(Const::Dialog::SHOP);
  return false;
}

}  // namespace

void WordContent::OnHintClick() {
  if (commonStatus != CommonStatus::Enable) return;
  LevelAnalytics::LogGameAction(SCR_GAME::CLICK_BTN_HINT);
  HintProps& hint = PlayerData::proposInfo().hint;
  // The order matters, as `||` stops at the first way of paying that works: the buff, then a free
  // use, then coins. With one free use left, no coins are taken and the purchase count stays the
  // same.
  if (hint.CostBuffFreeCount() || hint.CostFreeCount(ACT_PROPS_COST::GAME_HINT) ||
      Buy(hint, ACT_GEMS_COST::COST_HINT, PlayerData::levelInfo().curLevelHintCount)) {
    Hint();
  }
}

void WordContent::OnStickClick() {
  if (commonStatus != CommonStatus::Enable) return;
  LevelAnalytics::LogGameAction(SCR_GAME::CLICK_BTN_STICK);
  StickProps& stick = PlayerData::proposInfo().stick;
  if (stick.CostFreeCount(ACT_PROPS_COST::GAME_STICK) ||
      Buy(stick, ACT_GEMS_COST::COST_STICK, PlayerData::levelInfo().curLevelStickCount)) {
    Stick();
  }
}

bool WordContent::Hint() {
  QuestAchieveMessager::SendEvent(GameTasks::kHintUsed);
  SoundManager::instance().Play(SOUND_GAME_HINT);
  // `Progress` lists the rows in board order, so the index that comes back can be used on `_words`
  // directly.
  const std::optional<int> row = PropTargets::HintRow(Progress());
  if (!row) return false;
  _words[*row]->Hint({CenterOf(menus().hintButton()->object()), kFlightSeconds});
  AfterProp();
  return true;
}

bool WordContent::Stick() {
  QuestAchieveMessager::SendEvent(GameTasks::kStickUsed);
  CreatWaitStickTask();
  SoundManager::instance().Play(SOUND_GAME_HINT);
  // All shares are worked out before any row changes, and `shares[i]` belongs to `_words[i]`. They
  // say only how many letters a row gets; the row itself picks which.
  const auto shares =
      PropTargets::StickShares(Progress(), Random::Range(STICK_MIN_COUNT, STICK_MAX_COUNT + 1));
  SendAngel();
  for (std::size_t i = 0; i < _words.size(); ++i) {
    _words[i]->Stick({CenterOf(*_stickEffectStart), kFlightSeconds, kStickDelay}, shares[i]);
  }
  AfterProp();
  return true;
}

// Unlike `Stick`, this does not start the stick task, so it has no effect on `isSticking` or on
// the button.
void WordContent::GuideStick() {
  SendAngel();
  // Stops at the shorter of the two lists, so rows without a fixed entry are left alone.
  for (std::size_t i = 0; i < std::min(_words.size(), STICK_GUIDE_INDEX.size()); ++i) {
    _words[i]->Stick(STICK_GUIDE_INDEX[i], {CenterOf(*_stickEffectStart), kFlightSeconds, kGuideStickDelay});
  }
  AfterProp();
}

void WordContent::AfterProp() {
  // Comes before `Prefs::Save`, so that the new progress is already recorded when that runs.
  CheckComplete();
  menus().spinButton()->WordFailedClear();
  Prefs::Save();
}

void WordContent::SendAngel() {
  BaseFramework::PoolHelper::Create(*_stickAngelTemplate).DoMove(*_angelRight, *_angelLeft);
}

void WordContent::CreatWaitStickTask() {
  // Only one wait may run. A second stick one second after the first starts the two seconds
  // afresh, and the old wait cannot end early for it.
  _stickTask.Stop();
  _stickTask = StartRoutine(WaitForStick());
}

Routine WordContent::WaitForStick() {
  menus().stickButton()->button().set_interactable(false);
  co_await Seconds(kStickButtonRest);
  menus().stickButton()->button().set_interactable(true);
  // Waits out the other 1.7 of the 2 seconds. Nothing follows, but the routine has to stay alive
  // because `isSticking` reports whether it is running.
  co_await Seconds(kStickSeconds - kStickButtonRest);
}
