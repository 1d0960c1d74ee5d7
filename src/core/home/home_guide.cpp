/*
 * Walks through two steps by moving an entry under the mask's own object and back again. Begin
 * lifts the first; a tap puts back what is lifted, then lifts the second or ends the guide.
 * _lifted names the current step, and null means that no step is running, so taps are ignored.
 */
#include "core/home/home_guide.h"

#include "core/const/analytics.h"
#include "core/records/player_data.h"
#include "engine/ui/selectable.h"
#include "services/analytics/analytics_util.h"

using namespace Const::Analytics;
using namespace engine;

namespace {

void EnableButtons(const Object& entry, bool enabled) {
  for (Button* button : entry.GetComponentsInChildren<Button>()) button->set_enabled(enabled);
}

}  // namespace

void HomeGuide::Begin() {
  object().SetActive(true);
  Lift(*storyEntry, *storyBg, "home1");
}

void HomeGuide::ClickMask() {
  if (!_lifted) return;
  // Read before PutBack, which clears _lifted.
  const bool wasFirstStep = _lifted == storyEntry;
  PutBack();
  if (wasFirstStep) return Lift(*levelEntry, *lvBg, "home2");
  object().SetActive(false);
  // Recorded only after the second step, so a guide broken off earlier does not count as done.
  PlayerData::guideInfo().isHomeGuideDone = true;
}

void HomeGuide::Lift(Object& entry, Object& note, std::string_view label) {
  AnalyticsUtil::LogEvent(DLG_GUIDE::NAME, COMMON::SHOW, label);
  _lifted = entry;
  // Noted before SetParent changes it, since PutBack needs the old parent.
  _liftedFrom = entry.parent();
  _note = note;
  entry.SetParent(&object(), /*worldPositionStays=*/true);
  // A tap on the lifted entry should move the guide on, not open the entry.
  EnableButtons(entry, false);
  note.SetActive(true);
}

void HomeGuide::PutBack() {
  _note->SetActive(false);
  _lifted->SetParent(_liftedFrom.get(), /*worldPositionStays=*/true);
  EnableButtons(*std::exchange(_lifted, nullptr), true);
}

void HomeGuide::Describe(Fields& fields) {
  fields("storyEntry", storyEntry)("levelEntry", levelEntry)("storyBg", storyBg)("lvBg", lvBg);
  fields.Action("ClickMask", this, &HomeGuide::ClickMask);
}
