#include <latch>

#include "framework/framework_fixture.h"
#include "framework/scenes/scene_helper.h"
#include "framework/tasks/coroutine_task_manager.h"
#include "framework/tasks/runable_task.h"
#include "support/log_capture.h"

namespace BaseFramework {
namespace {

using CoroutineTaskExtension::Delay;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Tasks : public FrameworkTest {
 protected:
  Tasks() {
    world.scenes().set_source([this](const std::string&) { return Parse("<Object/>"); });
    world.scenes().LoadAsync("First");
    Step();
    panel = engine::Object::Create("Panel").AddComponent<engine::Behaviour>();
  }

  CoroutineTask& NewTask() { return TaskHelper::Create<CoroutineTask>().SetBehaviour(panel); }

  engine::Ref<engine::Behaviour> panel;
};

TEST_F(Tasks, StepsRunInOrderAndFinishNoEarlierThanTheMinimum) {
  bool open = false;
  NewTask()
      .SetMin(1)
      .OnStart(Note("("))
      .OnFinish(Note(")"))
      .Do(Note("a"))
      .Delay(0.19f)
      .Next(Note("b"))
      .Do(Note("c"))
      .Delay([&] { return open; })
      .Next(Note("d"))
      .Execute();
  Step(11);
  EXPECT_EQ(trace, "(a");
  Step();
  EXPECT_EQ(trace, "(abc");
  open = true;
  Step(47);
  EXPECT_EQ(trace, "(abcd");
  Step(2);
  EXPECT_EQ(trace, "(abcd)");
}

TEST_F(Tasks, AStaleHandleCannotCancelTheTasksNextUse) {
  CoroutineTask& task = NewTask();
  const TaskHandle stale = task.Delay().Execute();
  Step();
  ASSERT_EQ(&NewTask(), &task);
  const TaskHandle fresh = task.Delay().Next(Note("ran")).OnCancel(Note("cancelled")).Execute();
  stale.Cancel();
  EXPECT_TRUE(fresh.IsExecuting());
  Step();
  EXPECT_EQ(trace, "ran");
}

TEST_F(Tasks, AStepMayCancelItsTaskAndTakeItAgain) {
  for (const bool waitFirst : {false, true}) {
    trace.clear();
    CoroutineTask& task = NewTask();
    if (waitFirst) task.Delay();
    const auto restart = [&, handle = task.handle()] {
      handle.Cancel();
      Delay(panel.get(), 0.1f, Note("new"));
    };
    task.Do({this, restart}).Next(Note("old")).OnCancel(Note("cancel,")).OnFinish(Note("finish")).Execute();
    Step(3);
    EXPECT_EQ(trace, "cancel,");
    Step(10);
    EXPECT_EQ(trace, "cancel,new");
  }
}

TEST_F(Tasks, MoreThanThePoolHoldsAllRun) {
  for (int i = 0; i < 120; ++i) Delay(panel.get(), 0, Note("x"));
  EXPECT_EQ(trace, "");
  Step(3);
  EXPECT_EQ(trace.size(), 120u);
}

TEST_F(Tasks, AStoppedTaskIsRecycledSilentlyAtTheNextUnload) {
  const LogCapture lines(engine::LogType::Log);
  const TaskHandle stopped = Delay(panel.get(), 0.5f, Note("stopped"));
  TaskHelper::Create<CoroutineTask>().Delay(1.5f).Next(Note("lasting")).Execute();
  panel->object().SetActive(false);
  Step(60);
  EXPECT_TRUE(stopped.IsExecuting());
  world.scenes().LoadAsync("Second");
  Step(60);
  EXPECT_FALSE(stopped);
  EXPECT_EQ(trace, "lasting");
  EXPECT_THAT(lines.lines(), Contains(HasSubstr("Recycle coroutine task [Panel-delay-0.5]")));
}

TEST_F(Tasks, WithoutAutoRecycleAFinishedTaskStaysOutAndOnlyWarnsWhenCancelled) {
  const LogCapture warnings(engine::LogType::Warning);
  auto& task = TaskHelper::Create<SimpleTask>().AutoRecycle(false);
  task.OnFinish(Note("c")).Do(Note("b")).OnStart(Note("a")).OnCancel(Note("!")).Execute().Cancel();
  task.Finish();
  EXPECT_EQ(trace, "abc");
  EXPECT_FALSE(task.isRecycled());
  EXPECT_THAT(warnings.lines(), ElementsAre(HasSubstr("current status is Done")));
}

TEST_F(Tasks, ABackgroundTaskStopsBetweenActionsAndIsRecycledOnTheMainThread) {
  static std::atomic<int> steps;
  const auto step = [] { steps += engine::IsMainThread() ? 100 : 1; };
  steps = 0;
  const TaskHandle finishing = TaskHelper::Create<RunableTask>().Do(step).OnFinish(step).Execute();
  ASSERT_TRUE(engine::BackgroundWork::WaitUntilIdle(20));
  EXPECT_TRUE(finishing);
  Step();
  EXPECT_FALSE(finishing);

  std::latch begun(1), cancelled(1);
  const auto block = engine::Callback<>::Unowned([&] {
    begun.count_down();
    cancelled.wait();
  });
  const TaskHandle busy = TaskHelper::Create<RunableTask>().Do(block).Do(step).OnFinish(step).Execute();
  begun.wait();
  busy.Cancel();
  cancelled.count_down();
  TaskHelper::Create<RunableTask>().Delay(600).Do(step).OnCancel(Note("cancelled")).Execute().Cancel();
  Settle();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(trace, "cancelled");
}

TEST_F(Tasks, ASceneChangeKeepsItsOrderAndItsMinimumTime) {
  SceneHelper& scenes = SceneHelper::instance();
  scenes.beforeSceneChange.Add(
      this, [&](const std::string& last, const std::string& next) { trace += last + ">" + next; });
  scenes.afterSceneChange.Add(this, [&](const std::string&, const std::string&) { trace += " after"; });
  scenes.LoadScene("Second", 0.79f, Note(" start"), Note(" end"));
  EXPECT_EQ(trace, "First>Second start");
  Step(47);
  scenes.LoadScene("Ignored");
  Step();
  EXPECT_EQ(trace, "First>Second start after end");
  EXPECT_EQ(scenes.currentSceneName(), "First");
  Step();
  EXPECT_EQ(scenes.currentSceneName(), "Second");

  engine::Callback<> proceed;
  scenes.LoadScene("First", 0, {}, {}, {this, [&](engine::Callback<> next) { proceed = next; }});
  Step(10);
  EXPECT_EQ(scenes.currentSceneName(), "Second");
  proceed();
  Step(3);
  EXPECT_EQ(scenes.currentSceneName(), "First");
  EXPECT_EQ(scenes.GetSceneCount("First"), 2);
}

TEST_F(Tasks, AChangeThatIsOvertakenEndsWithTheLaterOne) {
  SceneHelper& scenes = SceneHelper::instance();
  scenes.LoadScene("Second", 0, {}, Note("1"));
  scenes.LoadScene("Third", 0.5f, {}, Note("2"));
  Advance(0.4);
  EXPECT_EQ(trace, "");
  Advance(0.2);
  EXPECT_EQ(trace, "21");
  EXPECT_EQ(scenes.currentSceneName(), "Third");
  EXPECT_EQ(scenes.GetSceneCount("Second"), 0);
}

}  // namespace
}  // namespace BaseFramework
