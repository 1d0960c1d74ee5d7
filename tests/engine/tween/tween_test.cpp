/*
 * Runs tweens and sequences on one box and checks its place, scale and turn at chosen moments,
 * together with the order in which their callbacks fire.
 */
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public WorldTest {
 protected:
  Callback<> Noting(std::string what) {
    return {&box, [this, what] { events.push_back(what); }};
  }

  Object& box = Object::Create("box");
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEasesOut) {
  tween::LocalMove(box, {200, 0}, 1)
      .SetDelay(0.5f)
      .OnStart(Noting("start"))
      .OnComplete(Noting("end"))
      .OnKill(Noting("kill"));
  Advance(0.25);
  box.set_localPosition({100, 0});
  Advance(0.75);
  // 100 is read as the start when the delay ends at 0.5 s. Half a second later the quadratic
  // ease-out has covered 1 - 0.5 times 0.5 = 0.75 of the way: 100 + 75 = 175.
  EXPECT_THAT(box.localPosition(), IsAt(175, 0));
  Advance(0.5);
  EXPECT_THAT(events, ElementsAre("start", "end", "kill"));
}

TEST_F(TweenTest, ASequenceRepeatsItsTweensAndCalls) {
  Sequence(&box)
      .Append(tween::LocalMoveX(box, 100, 0.5f).SetEase(Ease::Linear))
      .Join(tween::Scale(box, 3, 0.25f).SetLoops(2, LoopType::Yoyo))
      .AppendCallback(Noting("middle"))
      .AppendInterval(0.5f)
      .InsertCallback(0, Noting("first"))
      .SetLoops(2)
      .OnComplete(Noting("end"));
  // One pass lasts 1 s, half of it moving and half interval. At 1.25 s the second pass is 0.25 s
  // old, so the move is halfway again and the scale is at its turning point.
  Advance(1.25);
  EXPECT_THAT(box.localPosition(), IsAt(50, 0));
  EXPECT_THAT(box.localScale(), IsAt(3, 3));
  Advance(0.75);
  EXPECT_THAT(box.localScale(), IsAt(1, 1));
  EXPECT_THAT(events, ElementsAre("first", "middle", "first", "middle", "end"));
}

TEST_F(TweenTest, AYoyoSequenceComesBackThroughEachStep) {
  Sequence(&box)
      .Append(tween::LocalMoveX(box, 100, 0.5f))
      .Append(tween::LocalMoveY(box, 100, 0.5f))
      .SetLoops(2, LoopType::Yoyo);
  Advance(1.5);
  // Half a second into the way back, the move along y is undone while x has yet to start.
  EXPECT_THAT(box.localPosition(), IsAt(100, 0));
  Advance(0.5);
  EXPECT_THAT(box.localPosition(), IsAt(0, 0));
}

TEST_F(TweenTest, KillingStopsOrCompletesAndATweenMadeInThePassWaitsAFrame) {
  tween::LocalMoveX(box, 100, 1).OnComplete(Noting("completed")).Kill(true);
  tween::LocalMoveY(box, 100, 1).OnComplete(Noting("never")).OnKill(Noting("killed")).Kill();
  // Runs inside the tween pass of the first step. The tween it makes has no duration but still
  // waits for the second step.
  tween::Delay(&box, 0, {&box, [this] { tween::Scale(box, 2, 0); }});
  Step();
  EXPECT_THAT(box.localScale(), IsAt(1, 1));
  Step();
  EXPECT_THAT(box.localScale(), IsAt(2, 2));
  EXPECT_THAT(box.localPosition(), IsAt(100, 0));
  EXPECT_THAT(events, ElementsAre("completed", "killed"));
}

TEST_F(TweenTest, PathsKeepAnEvenPaceShakesSettleAndUnscaledTimeGoesOn) {
  Time::set_timeScale(0);
  tween::Scale(box, 2, 0.1f);
  tween::LocalPath(box, {{30, 0}, {30, 0}, {30, 90}}, 1).SetEase(Ease::Linear).SetUnscaled();
  tween::ShakeRotation(box, 0.4f, 20, 20).SetUnscaled();
  Step(3);
  EXPECT_GT(std::abs(box.localRotation()), 5);
  Step(27);
  // The path is 30 + 0 + 90 = 120 long. After 30 frames, half a second, the box stands at 60: past
  // the first 30 and 30 up the last leg.
  EXPECT_THAT(box.localPosition(), IsAt(30, 30));
  EXPECT_EQ(box.localRotation(), 0);
  EXPECT_THAT(box.localScale(), IsAt(1, 1));
}

}  // namespace
}  // namespace engine
