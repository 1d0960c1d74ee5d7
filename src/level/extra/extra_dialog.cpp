/*
 * Shows how far the stored extra words reach toward the next reward and pays out what they have
 * earned. RefreshStatus works out the payout and keeps it in _payout, and Claim pays exactly that,
 * so the sum on the label is the sum received. Claim then writes the new counts, refreshes, and
 * sends ExtraEvent for the book to redraw itself.
 */
#include "level/extra/extra_dialog.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "engine/text/text.h"
#include "framework/event_manager.h"
#include "framework/extensions/string_extension.h"
#include "framework/text/localization.h"
#include "level/extra/extra_button.h"
#include "level/level_analytics.h"
#include "level/motions.h"
#include "services/analytics/analytics_util.h"
#include "ui/progress/progress_bar.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using Const::Value::EXTRA_WORD_REWARD;

namespace {

constexpr float kFillSeconds = 0.5f;

}  // namespace

void ExtraDialog::Start() {
  const std::vector<std::string>& words = PlayerData::extraInfo().GetWords();
  _extraWordText->SetText(StringExtension::JoinAll(words, "  "));
  _noWordsNote->SetActive(words.empty());
  RefreshStatus(true);
}

void ExtraDialog::OnDisable() {
  AnalyticsUtil::LogEvent(DLG_EXTRA_WORD::NAME, COMMON::CLOSE);
  BaseDialog::OnDisable();
}

void ExtraDialog::RefreshStatus(bool sendLog) {
  const ExtraInfo& extras = PlayerData::extraInfo();
  const int current = extras.extraCurrentCount(), target = extras.extraTargetCount();
  // The cast keeps the fraction: 7 of 10 words give 0.7, where integer division would give 0. With
  // more words than the target it exceeds 1.
  const float progress = static_cast<float>(current) / target;
  _progressBar->UpdateProgress(progress, kFillSeconds, Format("{0}/{1}", current, target));
  if (sendLog) {
    AnalyticsUtil::LogEvent(DLG_EXTRA_WORD::NAME, COMMON::SHOW,
                            Format(DLG_EXTRA_WORD::PROGRESS_X, std::int64_t{current} * 100 / target));
  }

  // Several rewards can be due at once. If early rewards took 10 words, later ones 20, and one
  // early reward remained, 35 words would pay 2 rewards and leave 5.
  _payout = ExtraPayout::Of(current, extras.extraGetRewardCount());
  const bool ready = _payout.rewards > 0;
  _breathe.Kill();
  if (ready) _breathe = Motions::Breathe(*_claimBtn);
  // Claim and close are never offered together: while a reward is due, the claim button takes the
  // place of the close button.
  _claimBtn->SetActive(ready);
  _closeBtn->SetActive(!ready);
  _rewardText->SetText(ToText(ready ? _payout.coins() : EXTRA_WORD_REWARD));
  _hintText2->SetText(Localize(Const::TextKey::DLG_EXTRA_NOTE2, target, EXTRA_WORD_REWARD));
}

void ExtraDialog::Claim() {
  // A repeated tap pays nothing: the refresh below recomputes the payout from the leftover words,
  // which are too few for another reward.
  if (_payout.rewards == 0) return;
  CoinPanelManager::instance().AddCoin(_payout.coins(), CenterOf(*_coinFlyStart),
                                       ACT_GEMS_EARN::REWARD_EXTRA_WORD);
  // Both counts must change before the refresh and the event, as both lead to code that reads
  // them.
  PlayerData::extraInfo().extraCurrentCount = _payout.wordsLeft;
  PlayerData::extraInfo().extraGetRewardCount += _payout.rewards;
  RefreshStatus(false);
  EventManager::instance().DispatchEvent(ExtraEvent{});
  Close();
  LevelAnalytics::LogAtLevel(DLG_EXTRA_WORD::NAME, COMMON::CLICK_BTN_CLAIM);
}

void ExtraDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("progressBar", _progressBar)("extraWordText", _extraWordText)("noWordsNote", _noWordsNote);
  fields("hintText2", _hintText2)("rewardText", _rewardText)("coinFlyStart", _coinFlyStart);
  fields("claimBtn", _claimBtn)("closeBtn", _closeBtn);
  fields.Action("Claim", this, &ExtraDialog::Claim);
}
