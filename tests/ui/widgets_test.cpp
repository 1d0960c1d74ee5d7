/*
 * Tests the toolkit's smaller widgets: sliding panels, the wait overlay, the note mask, three
 * progress bars, swipes, flying copies and anchor presets. Show puts a widget on a canvas and
 * returns it, the test calls it and advances the clock, and then compares positions, sizes or the
 * events list. Note and NoteFull make callbacks that write to that list, so a callback that should
 * stay silent is caught by its absence there. TearDown fails a test that logged an exception.
 */
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/text/localization.h"
#include "support/world_test.h"
#include "ui/components.h"
#include "ui/messages/move_view.h"
#include "ui/messages/note_text_mask.h"
#include "ui/messages/waiting_mask.h"
#include "ui/progress/progress_bar.h"
#include "ui/progress/progress_fill_bar.h"
#include "ui/progress/progress_sliced_bar.h"
#include "ui/widgets/fly.h"
#include "ui/widgets/input_scroll_help.h"
#include "ui/widgets/layout_util.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Starts with no width and no fill, so what a test measures later was set by the bar.
const std::string kBarImage = R"(<Object name="ProgressImg" size="0,20"><Image fillAmount="0"/></Object>)";

class WidgetsTest : public WorldTest {
 protected:
  WidgetsTest() { RegisterToolkitComponents(); }
  void TearDown() override { EXPECT_THAT(exceptions.lines(), ElementsAre()); }

  /// Shows the elements in an object of 200 by 100, in the middle of the screen.
  template <class T>
  T& Show(const std::string& inside) {
    // Components named directly in the text belong to the 200 by 100 object itself, while nested
    // elements become its children.
    return *ShowCanvas(R"(<Object size="200,100">)" + inside + "</Object>").GetComponentInChildren<T>();
  }

  Callback<> Note(const std::string& event) {
    return {&owner, [=, this] { events.push_back(event); }};
  }
  Callback<bool> NoteFull() {
    return {&owner, [this](bool full) { events.push_back(full ? "full" : "not full"); }};
  }

  Referable owner;
};

TEST_F(WidgetsTest, APanelSlidesAfterItsDelayAndOnlyLeavesWithItsToken) {
  auto& view = Show<MoveView>(R"(<MoveView moveOffset="0,-100" moveTime="0.5" delay="0.2"/>)");
  view.PlayIn(Note("replaced"));
  // Replaces the call before it, whose callback is never heard. The delay given here overrides the
  // 0.2 s of the XML: at 0.4 s the panel has not started, and at 0.6 s it is sliding.
  view.PlayIn(Note("in"), 0.5f);
  Advance(0.4);
  EXPECT_EQ(view.status, MoveView::Status::Out);
  Advance(0.2);
  EXPECT_EQ(view.status, MoveView::Status::Inning);
  view.set_hasToken(false);
  // Without the token the panel finishes sliding in and stays at its offset, and the refused
  // callback is dropped, not kept until the token returns.
  view.PlayOut(Note("refused"));
  Advance(1);
  EXPECT_THAT(view.object().anchoredPosition(), IsAt(0, -100));
  view.set_hasToken(true);
  view.PlayOut(Note("out"));
  // Long enough for the 0.2 s delay and the 0.5 s slide together.
  Advance(0.8);
  EXPECT_THAT(view.object().anchoredPosition(), IsAt(0, 0));
  EXPECT_THAT(events, ElementsAre("in", "out"));
}

TEST_F(WidgetsTest, TheWaitOverlayCountsDotsAndGetsItsFullTimeAtEachShowing) {
  BaseFramework::Localization::instance().Init("key,en\ndlg_shop_wait,Wait\n", "en");
  auto& mask = Show<WaitingMask>("<WaitingMask/><Text/>");
  mask.Show();
  Advance(3.2);
  EXPECT_EQ(mask.object().GetComponent<Text>()->text(), "Wait...");
  mask.Hide();
  // The overlay lasts about 5 s from this call. Had the first showing's timer gone on, with 3.2 s
  // used up, it would vanish 1.8 s from here.
  mask.Show();
  Advance(4.9);
  EXPECT_TRUE(mask.object().activeSelf());
  Advance(0.2);
  EXPECT_FALSE(mask.object().activeSelf());
}

TEST_F(WidgetsTest, ATapCompletesAnUnrollingNoteAndOnlyTheNextEndsTheStep) {
  auto& note = Show<NoteTextMask>(R"(<NoteTextMask tapTextGo="#hint"/><Object name="hint"/>)");
  note.onShowed.Add(Note("shown"));
  note.onTapClick.Add(Note("tapped"));
  note.DoShow();
  // Hiding at once cancels the unrolling, so this DoShow adds no shown event.
  note.Hide();
  Advance(1);
  EXPECT_THAT(note.object().localScale(), IsAt(0, 0));

  note.DoShow();
  Advance(0.2);
  EXPECT_LT(note.object().size().y, 100);
  // The first tap jumps to the full size and raises shown, the second raises tapped, and the third
  // does nothing.
  note.OnTapClick();
  EXPECT_THAT(note.object().size(), IsAt(200, 100));
  EXPECT_TRUE(note.tapTextGo->activeSelf());
  note.OnTapClick();
  note.OnTapClick();
  note.DoShow(/*showTapText=*/false);
  Advance(0.7);
  EXPECT_FALSE(note.tapTextGo->activeSelf());
  EXPECT_THAT(events, ElementsAre("shown", "tapped", "shown"));
}

TEST_F(WidgetsTest, TheCommonBarIsMeasuredLateKeepsItsMinimumAndNeverGoesBack) {
  auto& bar = Show<ProgressBar>(R"(<ProgressBar contentMinWidth="20" dtWidth="10"/>)" + kBarImage);
  bar.UpdateProgress(0, 0.2f);
  // The bar is resized after its first update, so the full width must come from this size: 410
  // less the dtWidth of 10 is 400. Zero progress still shows the minimum of 20.
  bar.object().set_size({410, 100});
  Advance(0.3);
  EXPECT_FLOAT_EQ(bar.GetCurrentWidth(), 20);
  // 0.6 of 400 is 240, the step back to 0.4 leaves it at 240, and 1.3 is capped at 400. Only the
  // update that fills the bar calls back.
  for (const auto& [progress, width] : {std::pair(0.6f, 240), {0.4f, 240}, {1.3f, 400}}) {
    bar.UpdateProgress(progress, 0.2f, "", Note(std::to_string(width)));
    Advance(0.3);
    EXPECT_FLOAT_EQ(bar.GetCurrentWidth(), width);
  }
  EXPECT_THAT(events, ElementsAre("400"));
}

TEST_F(WidgetsTest, TheCommonBarCanBeMovedBeforeItWasMeasured) {
  auto& bar = Show<ProgressBar>("<ProgressBar/>" + kBarImage);
  bar.object().set_size({400, 100});
  // Half of the new width of 400 is 200; a bar measured at its original 200 would give 100.
  bar.Progress(0.5f, 0.2f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(bar.GetCurrentWidth(), 200);
}

TEST_F(WidgetsTest, TheSlicedAndFillBarsAlwaysSayWhetherTheyAreFull) {
  auto& sliced = Show<ProgressSlicedBar>(R"(<ProgressSlicedBar contentMinWidth="20"/>)" + kBarImage);
  auto& filled = Show<ProgressFillBar>("<ProgressFillBar/>" + kBarImage);
  // 0.05 of the 200 wide bar is 10, below the sliced bar's minimum of 20, and its image is then
  // switched off instead of being squeezed. The fill bar has no such limit.
  for (const float progress : {0.05f, 1.f}) {
    sliced.UpdateProgress(progress, 0.2f, {}, NoteFull());
    filled.UpdateProgress(progress, 0.2f, 0, {}, NoteFull());
    Advance(0.3);
    EXPECT_EQ(sliced.object().GetComponentInChildren<Image>()->enabled(), progress == 1);
    EXPECT_FLOAT_EQ(filled.object().GetComponentInChildren<Image>()->fillAmount(), progress);
  }
  EXPECT_THAT(events, ElementsAre("not full", "not full", "full", "full"));
}

TEST_F(WidgetsTest, OnlyAQuickSidewaysSwipeTurnsThePage) {
  auto& swipes = Show<InputScrollHelp>(R"(<InputScrollHelp offsetTime="0.11"/>)");
  swipes.SetLeftAndRightAction(Note("left"), Note("right"));
  const auto drag = [&](Vec2 travel) {
    const Vec2 start{360, 640};
    Touch(TouchPhase::Began, start);
    // Seven moves of one frame each take about 0.117 s, just over the offsetTime of 0.11.
    for (int frame = 1; frame <= 7; ++frame) Touch(TouchPhase::Moved, start + travel * (frame / 7.f));
    Touch(TouchPhase::Ended, start + travel);
  };
  // Input is not in use yet, so this swipe must leave no event.
  drag({-100, 0});
  swipes.set_UseInput(true);
  // Only the first and fourth turn a page: 60 is too short, the diagonal is not sideways enough,
  // and the upward one sets the current vector without calling an action. A swipe to the left
  // calls the right action.
  for (const Vec2 travel : {Vec2(-100, 0), {-60, 0}, {-100, 100}, {100, 0}, {0, 100}}) drag(travel);
  EXPECT_THAT(events, ElementsAre("right", "left"));
  EXPECT_EQ(swipes.CurrentVector(), SlideVector::up);
}

TEST_F(WidgetsTest, AFlownCopyLandsAndIsRemovedWithItsCanvas) {
  const Object& source = Show<Image>("<Image/>").object();
  Ref<Object> copy;
  // The flight takes 1 s and the added interval holds the copy until 1.5 s, so it can be checked
  // at 1.2 s and must be gone, with its canvas, at 1.7 s.
  FlyMoveHelper::FlyACopyToTarget(source, copy, {1, 2}, 2, 1, Note("landed")).AppendInterval(0.5f);
  Advance(1.2);
  EXPECT_THAT(copy->position(), IsAt(1, 2));
  Advance(0.5);
  EXPECT_THAT(events, ElementsAre("landed"));
  EXPECT_FALSE(copy || Object::FindActive("FlyAnimCanvas"));
}

TEST_F(WidgetsTest, AnchorPresetsBringTheirPivots) {
  using namespace BaseFramework::UI::LayoutUtil;
  using enum LayoutAnchorType;
  // Each row gives the preset, then the expected minimum anchor, maximum anchor and pivot. The
  // last row casts 99 and expects the middle for all three.
  const std::tuple<LayoutAnchorType, Vec2, Vec2, Vec2> presets[] = {
      {TopRight, {1, 1}, {1, 1}, {1, 1}},
      {BottomStretch, {0, 0}, {1, 0}, {0.5, 0}},
      {StretchLeft, {0, 0}, {0, 1}, {0, 0.5}},
      {LayoutAnchorType(99), {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}},
  };
  // One box serves all the rows, so a preset that left a value unset would show the one from the
  // row before.
  Object& box = Object::Create("box");
  for (const auto& [preset, min, max, pivot] : presets) {
    ChangeAnchorAndPivot(&box, preset);
    EXPECT_EQ(std::tuple(box.anchorMin(), box.anchorMax(), box.pivot()), std::tuple(min, max, pivot));
  }
}

}  // namespace
