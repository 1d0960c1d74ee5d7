/*
 * Tests how the dialog manager loads, opens, prepares and closes dialogs. The fixture ships three
 * small dialog templates, each a full canvas with a raycast background and a touchable panel, and
 * opens them as resources before a test starts. Open, back presses and taps drive the manager,
 * Settle lets loads finish and Advance runs the animations. Callbacks write to the shared events
 * list, whose order the tests compare, and a Ref that turns empty shows that its dialog was
 * destroyed.
 */
#include "engine/ui/canvas.h"
#include "resources/loading_test_base.h"
#include "support/log_capture.h"
#include "ui/components.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/loading_dialog.h"

using namespace engine;
using BaseFramework::UI::Dialog;
using BaseFramework::UI::DialogStatus;
using testing::ElementsAre;

namespace {

class DialogTest : public LoadingTestBase {
 protected:
  DialogTest() {
    RegisterToolkitComponents();
    Ship("Loading", R"(<LoadingDialog imgTrans="#ContentPanel" playOpenAnimation="false"/>)");
    Ship("NetError", R"(<NetErrorDialog closeByClickBlank="true"/>)");
    Ship("Kept", R"(<BaseDialog destroyOnClose="false" playCloseAnimation="true"/>)");
    shipped.Open();
  }

  // The folder takes the name in lower case and the entry takes it with a suffix: NetError ships
  // as NetErrorDialog under dialog/neterror.
  void Ship(const std::string& name, const std::string& component) {
    const std::string xml =
        R"(<Object><Canvas/><CanvasScaler/><GraphicRaycaster/><Image raycastTarget="true"/>)" + component +
        R"(<Object name="ContentPanel" size="200" scale="0.9"><TouchArea/></Object></Object>)";
    shipped.Add("dialog/" + BaseFramework::StringExtension::ToLower(name),
                {{EntryOf<Template>(name + "Dialog"), xml}});
  }

  /// Opens a dialog, and waits for its template if need be.
  Ref<Dialog> Open(const std::string& name) {
    Ref<Dialog> opened;
    dialogs.Open(name, {&owner, [&](Dialog& dialog) { opened = dialog; }});
    if (!opened) Settle();
    return opened;
  }

  void PressBack() {
    Input::PushBack();
    Step();
  }

  DialogManager& dialogs = DialogManager::instance();
};

TEST_F(DialogTest, TheSpinnerStandsInWhileATemplateLoadsAndARepeatedOpenIsDropped) {
  const auto record = [this](std::string what) {
    return [=, this](Dialog& dialog) { events.push_back(what + dialog.dialogName()); };
  };
  // The spinner's own template must be loaded before it can stand in for another. The observers
  // are added after that, so events holds just what the NetError request causes.
  dialogs.Load("Loading", {});
  Settle();
  dialogs.onDialogOpen.Add(&owner, record("open "));
  dialogs.onDialogClose.Add(&owner, record("close "));
  dialogs.Open<NetErrorDialog>("NetError", {&owner, record("after ")});
  // This request comes while the first is still loading, so its callback must not appear in
  // events.
  dialogs.Open("NetError", Note<Dialog&>("dropped"));
  Settle();
  // The requester's callback runs before the observers of onDialogOpen hear of the same dialog.
  EXPECT_THAT(events, ElementsAre("open LoadingDialog", "close LoadingDialog", "after NetErrorDialog",
                                  "open NetErrorDialog"));
  // Open takes the short name, but a shown dialog is known by the name of its template.
  EXPECT_TRUE(dialogs.IsDialogShowing("NetErrorDialog"));
  EXPECT_FALSE(dialogs.IsDialogShowing("NetError"));
}

TEST_F(DialogTest, AMissingTemplateIsAFaultThatLeavesNoSpinnerAndNobodyWaiting) {
  const LogCapture faults(LogType::Fault);
  std::string heard;
  dialogs.Open("Missing", {&owner, [&](Dialog&) { heard += "opened"; }},
               {&owner, [&] { heard += "nothing"; }});
  Settle();
  EXPECT_EQ(heard, "nothing");
  EXPECT_THAT(faults.lines(), ElementsAre("there is no dialog Missing"));
  EXPECT_FALSE(dialogs.IsDialogShowing());
}

TEST_F(DialogTest, ClosesByBackOrBackgroundButOnlyOnceOpened) {
  // One frame after opening, the dialog is still animating, and a back press in that state is
  // ignored rather than kept for later.
  const Ref<Dialog> first = Open("NetError");
  PressBack();
  EXPECT_EQ(first->dialogStatus, DialogStatus::Opening);
  Advance(0.5);
  // The middle of the 720 by 1280 screen lies on the panel, so this tap must not count as one on
  // the blank background; 10,10 lies outside the panel.
  Tap({360, 640});
  EXPECT_EQ(first->dialogStatus, DialogStatus::Opened);
  first->SetIgnoreRaycaster(true);
  Tap({10, 10});
  EXPECT_TRUE(dialogs.IsDialogShowing());
  // With its raycaster ignored the dialog is still showing, but not for a caller who asks about
  // raycasts too.
  EXPECT_FALSE(dialogs.IsDialogShowing("", /*checkRaycast=*/true));
  first->SetIgnoreRaycaster(false);
  Tap({10, 10});
  EXPECT_FALSE(first);

  const Ref<Dialog> second = Open("NetError");
  Advance(0.6);
  PressBack();
  EXPECT_FALSE(second);
}

TEST_F(DialogTest, ADialogClosedAndOpenedInOneFrameShows) {
  Open("NetError");
  Advance(0.6);
  // No frame runs between the close and the next open, so the closing dialog must not take the new
  // one with it.
  dialogs.Close<NetErrorDialog>();
  const Ref<Dialog> again = Open("NetError");
  Step();
  EXPECT_TRUE(again);
  EXPECT_TRUE(dialogs.IsDialogShowing("NetErrorDialog"));
}

TEST_F(DialogTest, APreparedOrKeptDialogReopensAtItsAuthoredScale) {
  Ref<Dialog> prepared;
  dialogs.PrepareDialog("Kept", 0.2f, {&owner, [&](Dialog& dialog) { prepared = dialog; }});
  Settle();
  EXPECT_FALSE(prepared->object().GetComponent<Canvas>()->enabled());
  Advance(1);
  EXPECT_EQ(prepared->dialogStatus, DialogStatus::Disable);

  // The first round opens the prepared dialog and the second the one that was closed and kept.
  // Both must be the same object, with the panel back at 0.9 after the animations have changed its
  // scale.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(Open("Kept"), prepared);
    // Registered anew in each round and heard once in each: a callback that outlived its round
    // would make three events, not two.
    prepared->OnOpend(Note<Dialog&>("opened"));
    Advance(0.6);
    EXPECT_TRUE(prepared->object().GetComponent<Canvas>()->enabled());
    EXPECT_FLOAT_EQ(prepared->object().Find("ContentPanel")->localScale().x, 0.9f);
    prepared->Close();
    // The dialog stops counting as showing at once, though its status turns to Closed only when
    // the close animation is over.
    EXPECT_FALSE(dialogs.IsDialogShowing());
    Advance(0.3);
    EXPECT_EQ(prepared->dialogStatus, DialogStatus::Closed);
  }
  EXPECT_THAT(events, ElementsAre("opened", "opened"));
}

TEST_F(DialogTest, ALoadRoutineEndsWithALoadAlreadyUnderWay) {
  dialogs.Load("Kept", {});
  // The first load is still running, so this routine has to join it and end when it does.
  const RoutineHandle load = dialogs.StartRoutine(dialogs.Load("Kept"));
  EXPECT_TRUE(load.IsRunning());
  Settle();
  EXPECT_FALSE(load.IsRunning());
}

}  // namespace
