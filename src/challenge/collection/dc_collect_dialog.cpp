/*
 * Switches the collection between its list and one picture's reading view by activating one object
 * and deactivating the other. The list's active flag is the sole record of which one shows; the
 * back button and the closing report both read it. Rows and the reading view reach the dialog
 * through `instance`.
 */
#include "challenge/collection/dc_collect_dialog.h"

#include "challenge/collection/dc_collect_menu.h"
#include "challenge/collection/dc_collect_story.h"
#include "core/const/analytics.h"
#include "core/status_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "services/analytics/analytics_util.h"

using namespace Const::Analytics;
using AnalyticsUtil::LogEvent;

namespace QRN2::DC {

void DCCollectDialog::Awake() {
  BaseDialog::Awake();
  instance = this;
}

bool DCCollectDialog::IsMenuShown() const { return collectMenu->object().activeSelf(); }

void DCCollectDialog::ShowMenu() {
  LogEvent(DLG_DAILY_CHALLENGE_COLLECTION::NAME, COMMON::SHOW_FROM,
           StatusManager::instance().dcCollectShowFrom);
  collectMenu->object().SetActive(true);
  collectStory->object().SetActive(false);
}

void DCCollectDialog::ShowStory(int month, int index) {
  LogEvent(DLG_DAILY_CHALLENGE_PIC_DETAIL::NAME, COMMON::SHOW_FROM,
           StatusManager::instance().dcPicDetailShowFrom);
  collectMenu->object().SetActive(false);
  collectStory->object().SetActive(true);
  // Init reads the month's bean without a check, so the month must be loaded by now; the row that
  // was tapped did so in its own Init.
  collectStory->Init(month, index);
}

// Back leads from a picture to the list, and from the list out of the dialog.
void DCCollectDialog::OnBackClick() { IsMenuShown() ? Close() : collectStory->OnBackClick(); }

void DCCollectDialog::OnDestroy() {
  LogEvent(IsMenuShown() ? DLG_DAILY_CHALLENGE_COLLECTION::NAME : DLG_DAILY_CHALLENGE_PIC_DETAIL::NAME,
           COMMON::CLOSE);
  BaseDialog::OnDestroy();
}

void DCCollectDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("collectMenu", collectMenu)("collectStory", collectStory);
}

}  // namespace QRN2::DC
