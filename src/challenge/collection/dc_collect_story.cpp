/*
 * Shows one picture with its title and verse in a scroll view, and leads back to the list. Init
 * can run again for another picture, so it sets the texts, the sprite, the content's height and
 * the scroll state each time.
 */
#include "challenge/collection/dc_collect_story.h"

#include "challenge/collection/dc_collect_dialog.h"
#include "challenge/dc_manager.h"
#include "core/const/analytics.h"
#include "core/status_manager.h"
#include "engine/scene/fields.h"
#include "services/analytics/analytics_util.h"

using namespace Const::Analytics;
using namespace engine;

namespace QRN2::DC {

namespace {

/// The picture, and the room about it and the text.
constexpr float kHeightBesideText = 535;

}  // namespace

void DCCollectStory::Init(int month, int index) {
  const DCBean& bean = *DCManager::instance().GetDCBean(month);
  titleText->SetText(bean.GetStoryTitle(index));
  verseText->SetText(bean.GetVerse(index));
  picImage->set_sprite(DCManager::instance().GetSprite(month, index));

  Object& content = *scrollView->content;
  // Measured after the text is set and at its present width, since wrapping decides the height: a
  // text 400 high gives a content height of 935.
  const float textHeight = verseText->PreferredSize(verseText->object().size().x).y;
  content.set_size({content.size().x, textHeight + kHeightBesideText});
  // Clears the offset and the speed that scrolling through an earlier picture may have left.
  content.set_anchoredPosition(Vec2(0));
  scrollView->velocity = Vec2(0);
}

void DCCollectStory::OnBackClick() {
  AnalyticsUtil::LogEvent(DLG_DAILY_CHALLENGE_PIC_DETAIL::NAME, COMMON::CLICK_BTN_BACK);
  // Must precede ShowMenu, which reports this value as the place the list was opened from.
  StatusManager::instance().dcCollectShowFrom = DLG_DAILY_CHALLENGE_COLLECTION::PIC_DETAIL;
  DCCollectDialog::instance->ShowMenu();
  AnalyticsUtil::LogEvent(DLG_DAILY_CHALLENGE_PIC_DETAIL::NAME, COMMON::CLOSE);
}

void DCCollectStory::Describe(Fields& fields) {
  fields("titleText", titleText)("verseText", verseText)("picImage", picImage)("scrollView", scrollView);
  fields.Action("OnBackClick", this, &DCCollectStory::OnBackClick);
}

}  // namespace QRN2::DC
