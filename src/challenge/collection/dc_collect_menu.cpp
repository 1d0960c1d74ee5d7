/*
 * Lists the collected months that are enabled and shows a passing note when a locked picture is
 * tapped. Start fixes the months once, and the list view then asks GetItem for rows by index. The
 * note is timed by a routine whose handle is kept so that it can be stopped.
 */
#include "challenge/collection/dc_collect_menu.h"

#include "challenge/collection/dc_collect_item.h"
#include "challenge/dc_manager.h"
#include "challenge/records/dc_info.h"
#include "engine/scene/fields.h"
#include "ui/messages/move_view.h"

using namespace engine;

namespace QRN2::DC {

namespace {

constexpr float kRowHeight = 281;
constexpr float kNoteSeconds = 2;

}  // namespace

void DCCollectMenu::Start() {
  _months = DCInfo::instance().collectMonth();
  std::erase_if(_months, [](int month) { return !DCManager::IsDCEnable(month); });
  listView->Init(
      static_cast<int>(_months.size()), this, [this](int index) { return GetItem(index); }, kRowHeight);
  emptyNote->SetActive(_months.empty());
}

Object* DCCollectMenu::GetItem(int index) {
  if (index < 0 || index >= std::ssize(_months)) return nullptr;
  Object& item = listView->NewItem();
  item.GetComponent<DCCollectItem>()->Init(_months[index], {this, &DCCollectMenu::ShowNoCollectView});
  return &item;
}

void DCCollectMenu::ShowNoCollectView() {
  // A second tap restarts the wait; otherwise the first tap's routine would hide the note too
  // early.
  _noteRoutine.Stop();
  _noteRoutine = StartRoutine(PlayNote());
}

Routine DCCollectMenu::PlayNote() {
  noCollectView->object().SetActive(true);
  noCollectView->PlayIn();
  // The time of the slide in is added, so the note rests for 2 seconds once it has arrived.
  co_await Seconds(noCollectView->moveTime + kNoteSeconds);
  HideNote();
}

void DCCollectMenu::HideNote() {
  noCollectView->PlayOut({this, [this] { noCollectView->object().SetActive(false); }});
}

void DCCollectMenu::OnDisable() {
  // A stopped routine never reaches HideNote, so a note still on show is sent out here.
  _noteRoutine.Stop();
  if (noCollectView->object().activeSelf()) HideNote();
}

void DCCollectMenu::Describe(Fields& fields) {
  fields("listView", listView)("emptyNote", emptyNote)("noCollectView", noCollectView);
}

}  // namespace QRN2::DC
