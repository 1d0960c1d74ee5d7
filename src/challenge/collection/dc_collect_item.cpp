/*
 * Fills a month's row with its title and pictures and answers taps on them. The number of finished
 * pictures decides both which sprites are shown and which taps open the reading view; the others
 * call the menu's note. A picture only passes its index back to the row.
 */
#include "challenge/collection/dc_collect_item.h"

#include "challenge/collection/dc_collect_dialog.h"
#include "challenge/dc_manager.h"
#include "challenge/records/dc_info.h"
#include "core/const/analytics.h"
#include "core/status_manager.h"
#include "engine/scene/fields.h"
#include "services/analytics/analytics_util.h"

using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;

namespace QRN2::DC {

void DCCollectItemPic::Init(int index, Callback<int> onClick, AssetPtr<Sprite> sprite) {
  _index = index;
  _onClick = std::move(onClick);
  storyImg->object().SetActive(sprite != nullptr);
  storyImg->set_sprite(std::move(sprite));
}

void DCCollectItemPic::Describe(Fields& fields) {
  fields("storyImg", storyImg).Action("OnClick", this, &DCCollectItemPic::OnClick);
}

void DCCollectItem::Init(int month, Callback<> showNoCollectView) {
  // Leaves the row untouched; the menu filters out such months before it builds rows.
  if (!DCManager::IsDCEnable(month)) return;
  DCManager& content = DCManager::instance();
  content.LoadDefaultData({}, month);
  const DCBean* bean = content.GetDCBean(month);

  _month = month;
  _showNoCollectView = std::move(showNoCollectView);
  _collectStory = bean ? DCInfo::instance().GetStoryIndex(month) : 0;
  titleText->SetText(bean ? bean->title : "");
  // Pictures count as finished from the first on: with 2 finished, indices 0 and 1 get sprites and
  // the rest get null, which hides their image. Without a bean the count is 0.
  for (int i = 0; i < std::ssize(pics); ++i)
    pics[i]->Init(i, {this, &DCCollectItem::OnClick},
                  i < _collectStory ? content.GetSprite(month, i) : nullptr);
}

void DCCollectItem::OnClick(int index) {
  using Collection = DLG_DAILY_CHALLENGE_COLLECTION;
  if (index >= _collectStory) {
    _showNoCollectView();
    return LogEvent(Collection::NAME, Collection::CLICK_PIC_LOCKED);
  }
  // Set before ShowStory, which reports it.
  StatusManager::instance().dcPicDetailShowFrom = DLG_DAILY_CHALLENGE_PIC_DETAIL::COLLECTION;
  DCCollectDialog::instance->ShowStory(_month, index);
  LogEvent(Collection::NAME, Collection::CLICK_PIC);
  LogEvent(Collection::NAME, COMMON::CLOSE);
}

void DCCollectItem::Describe(Fields& fields) { fields("titleText", titleText)("pics", pics); }

}  // namespace QRN2::DC
