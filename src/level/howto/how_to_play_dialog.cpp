/*
 * Pages through the how-to-play items that the player has unlocked, with a row of dots that
 * mirrors the nearest page. Start filters the pages, connects the list's signals and only then
 * fills the list. Dots and flings merely ask the list to snap; the dots themselves change when the
 * list reports a new nearest page, which leads to ShowPoint.
 */
#include "level/howto/how_to_play_dialog.h"

#include "core/const/analytics.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/text/format.h"
#include "services/analytics/analytics_util.h"

using namespace engine;
using namespace Const::Analytics;

namespace {

/// A release any slower than this turns no page.
constexpr float kFlingSpeed = 50;

}  // namespace

void HowToPlayDialog::OnEnable() {
  BaseDialog::OnEnable();
  AnalyticsUtil::LogEvent(DLG_HOW_TO_PLAY::NAME, COMMON::SHOW);
}

void HowToPlayDialog::OnDisable() {
  AnalyticsUtil::LogEvent(DLG_HOW_TO_PLAY::NAME, COMMON::CLOSE);
  BaseDialog::OnDisable();
}

void HowToPlayDialog::Start() {
  std::ranges::copy_if(HowToPlayCore::kAll, std::back_inserter(_vaildCores),
                       [](const HowToPlayCore& page) { return page.isUnlock(); });
  _listView->scrollView().onEndDrag.Add(this, &HowToPlayDialog::OnEndDrag);
  _listView->onSnapNearestChanged.Add(this, &HowToPlayDialog::UpdateAllDots);
  _listView->Init(std::ssize(_vaildCores), this, [this](int index) { return OnGetItemByIndex(index); });
  ShowPoint(0);
  _listView->SnapTo(0);
  // Dots beyond the number of unlocked pages are hidden. The index is captured by value, so each
  // dot keeps its own.
  for (int i = 0; i < std::ssize(_pointBtns); ++i) {
    _pointBtns[i]->object().SetActive(i < _listView->count());
    _pointBtns[i]->onClick.Add(this, [this, i] { OnBtnClick(i); });
  }
}

Object* HowToPlayDialog::OnGetItemByIndex(int index) {
  Object& item = _listView->NewItem();
  // The position in the filtered list can differ from the page's own index, so the latter is
  // passed. If page 1 of 0, 1, 2 is locked, position 1 shows page 2.
  item.GetComponent<HowToPlayItem>()->Init(_vaildCores.at(index).index);
  return &item;
}

void HowToPlayDialog::ShowPoint(int index) {
  // A repeated index returns here, so a page is neither redrawn nor logged twice in a row.
  if (std::exchange(_lastShowIndex, index) == index) return;
  for (int i = 0; i < std::ssize(_pointBtns); ++i) {
    _pointBtns[i]->object().GetComponentInChildren<Image>()->set_sprite(i == index ? _showSprite
                                                                                   : _hideSprite);
  }
  AnalyticsUtil::LogEvent(DLG_HOW_TO_PLAY::NAME, DLG_HOW_TO_PLAY::SCROLL,
                          BaseFramework::Format(DLG_HOW_TO_PLAY::PAGE_X, index + 1));
}

void HowToPlayDialog::UpdateAllDots() { ShowPoint(_listView->nearestIndex()); }

void HowToPlayDialog::OnBtnClick(int index) {
  if (index != _lastShowIndex) OnDotClicked(index);
}

void HowToPlayDialog::OnDotClicked(int index) {
  const int nearest = _listView->nearestIndex();
  // Moves one page at most: from page 1, a click on dot 4 snaps to page 2.
  _listView->SnapTo(std::clamp(index, nearest - 1, nearest + 1));
}

void HowToPlayDialog::OnEndDrag() {
  const float speed = _listView->scrollView().velocity.x;
  int page = _listView->nearestIndex();
  // A fling counts only if it is fast enough and its direction does not oppose the page's distance
  // from the centre; otherwise the list settles on the nearest page.
  const bool leaving = std::abs(speed) >= kFlingSpeed && speed * _listView->DistanceToCenter(page) >= 0;
  // Positive speed goes back a page and negative goes on: at -80 from page 1, with a distance of
  // zero or less, the target is page 2. The clamp below holds the first and last pages in place.
  if (leaving) page += speed > 0 ? -1 : 1;
  _listView->SnapTo(std::clamp(page, 0, _listView->count() - 1));
}

void HowToPlayDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("listView", _listView)("pointBtns", _pointBtns)("hideSprite", _hideSprite)("showSprite",
                                                                                    _showSprite);
}
