/*
 * Answers each board word in a run with an animation and a sound, and from the second word on with
 * a banner. `ComboCounter` does the counting, and its result picks the entry of `comboAniNames`,
 * whose length is also the highest count. The first word after enough wrong ones uses
 * `inspireSkinName` instead and gets the banner too.
 */
#include "level/combo/combo_panel.h"

#include "core/const/asset_bundle.h"
#include "core/records/player_data.h"
#include "engine/rig/rig_graphic.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/text/localization.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "ui/audio/sound_manager.h"

using namespace engine;
using namespace Const::AssetBundle::Name;

namespace {

constexpr float kBannerInSeconds = 0.3f, kBannerHoldSeconds = 0.7f, kBannerOutSeconds = 0.2f;

// Fires on equal counts, not on reaching them. With four animations the count stays at 4, so the
// fifth word in a row sends `kComboAwesome` again.
void CountForQuests(int combo) {
  if (combo == 2) QuestAchieveMessager::SendEvent(GameTasks::kComboGreat);
  if (combo == 3) QuestAchieveMessager::SendEvent(GameTasks::kComboAmazing);
  if (combo == 4) QuestAchieveMessager::SendEvent(GameTasks::kComboAwesome);
}

}  // namespace

void ComboPanel::AddCombo() {
  // An empty list would cap the count at 0 and make the index below -1. In the first guide level
  // the words are not even counted.
  if (comboAniNames.empty() || PlayerData::levelInfo().unlockIndex() == Const::Value::GUIDE_LEVEL_1) return;
  const auto [combo, inspire] = _counter.AddCombo(std::ssize(comboAniNames));
  CountForQuests(combo);

  // Counts start at 1 and the list at 0, so a combo of 3 plays entry 2.
  const std::string& animation = inspire ? inspireSkinName : comboAniNames[combo - 1];
  _graphic->Play(animation);
  if (inspire || combo > 1) ShowBanner(animation);
  SoundManager::instance().Play(inspire ? SOUND_GAME_COMBO_SPECIAL
                                        : SOUND_GAME_COMBO + std::to_string(combo));
}

void ComboPanel::ShowBanner(const std::string& animation) {
  // A banner lasts 1.2 seconds. If the next word comes sooner, the old sequence would go on to
  // shrink and hide the new banner.
  _tween.Kill();
  _text->SetText(BaseFramework::Localize("scr_game_" + animation));
  _banner->set_localScale(0);
  _banner->SetActive(true);
  _tween = Sequence(this)
               .Append(tween::Scale(*_banner, 1, kBannerInSeconds).SetEase(Ease::OutBack))
               .AppendInterval(kBannerHoldSeconds)
               .Append(tween::Scale(*_banner, 0, kBannerOutSeconds).SetEase(Ease::InBack))
               .OnComplete({this, [this] { _banner->SetActive(false); }});
}

void ComboPanel::Describe(Fields& fields) {
  fields("comboAniNames", comboAniNames)("inspireSkinName", inspireSkinName);
  fields("graphic", _graphic)("banner", _banner)("text", _text);
}
