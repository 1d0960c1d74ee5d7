/*
 * Checks when component callbacks run and what may still happen around an object that is being
 * destroyed. A Witness adds a line to the fixture's events for its callbacks and routine steps,
 * and the tests compare that list in order. Witness::log is shared and used without a check, so
 * the fixture points it at events before a test creates its first witness. Registering the type
 * also lets parsed templates name it.
 */
#include "engine/scene/component_registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each of its callbacks.
class Witness : public Behaviour {
 public:
  static inline std::vector<std::string>* log = nullptr;

  // The function is taken by value, which keeps it alive in the coroutine's frame across the
  // waits. It runs between the two notes, so a test can act from inside the routine and tell from
  // a missing tock that it ended there.
  Routine Tick(std::function<void()> between) {
    co_await Seconds(0.1f);
    Note("tick");
    between();
    co_await NextFrame();
    Note("tock");
  }

  Routine Outer(std::function<void()> between) {
    Routine inner = Tick(std::move(between));
    co_await inner;
    Note("outer");
    co_await EndOfFrame();
    Note("drawn");
  }

  void Describe(Fields& fields) override { fields.Action("Hear", this, &Witness::Note); }

 private:
  void Note(const std::string& what) { log->push_back(object().name() + " " + what); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class LifetimeTest : public WorldTest {
 protected:
  LifetimeTest() {
    Witness::log = &events;
    ComponentRegistry::Add<Witness>();
  }

  // Steps one frame so that awake, enable and start are over, then empties the whole list,
  // including the notes of earlier objects.
  Witness& Started(const std::string& name) {
    auto& witness = Object::Create(name).AddComponent<Witness>();
    Step();
    events.clear();
    return witness;
  }
};

TEST_F(LifetimeTest, CallbacksFollowActivationAndDestructionWaitsForTheFramesEnd) {
  const Ref<Object> a =
      Parse(R"(<Object name="a"><Witness/><Object name="b" active="false"><Witness/></Object></Object>)")
          ->Instantiate();
  Step();
  // Waking b and destroying a before the same frame shows the order: b still gets awake, enable
  // and start before a and then b are torn down.
  a->Find("b")->SetActive(true);
  a->Destroy();
  EXPECT_TRUE(a);
  Step();
  EXPECT_FALSE(a);
  EXPECT_THAT(events, ElementsAre("a awake", "a enable", "a start", "b awake", "b enable", "b start",
                                  "a disable", "a destroy", "b disable", "b destroy"));
}

TEST_F(LifetimeTest, AChildThatItsParentMovesOutAsItEndsLivesOn) {
  struct Holder : Component {
    // Detaches the child in the middle of the parent's teardown. The empty log then shows that the
    // child was not even disabled and enabled again.
    void OnDestroy() override { object().GetChild(0).SetParent(nullptr); }
  };
  const Ref<Witness> child = Started("child");
  Object& parent = Object::Create("parent").AddComponent<Holder>().object();
  child->object().SetParent(&parent);
  parent.Destroy();
  Step();
  EXPECT_TRUE(child && child->isActiveAndEnabled());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(LifetimeTest, StaleHandlesDoNothingEvenWhenTheirSlotIsReused) {
  const Ref<Witness> old = Started("old");
  // A tween, a routine and a callback are taken from old. Once it is gone, next runs a tween and a
  // routine of its own, and using the old handles must leave those alone.
  const Tween tween = tween::Scale(old->object(), 2, 1);
  const RoutineHandle routine = old->StartRoutine(old->Tick([] {}));
  const Callback<> callback{old.get(), [this] { events.push_back("called"); }};
  old->object().Destroy();
  Step(2);

  Witness& next = Started("next");
  tween::Scale(next.object(), 2, 0.1f);
  next.StartRoutine(next.Tick([] {}));
  tween.Kill();
  routine.Stop();
  callback();
  Advance(0.2);
  EXPECT_THAT(events, ElementsAre("next tick", "next tock"));
  EXPECT_EQ(next.object().localScale().x, 2);
  EXPECT_THROW(old->enabled(), std::logic_error);
}

TEST_F(LifetimeTest, RoutinesNestAndEndWithTheirObjectFromInside) {
  Witness& whole = Started("w");
  whole.StartRoutine(whole.Outer([] {}));
  // At 60 frames a second 0.1 s lasts six frames: five steps show nothing, the sixth gives tick,
  // and the seventh gives tock, outer and drawn together.
  Step(5);
  EXPECT_THAT(events, IsEmpty());
  Step(2);
  EXPECT_THAT(events, ElementsAre("w tick", "w tock", "w outer", "w drawn"));

  Witness& destroyed = Started("d");
  destroyed.StartRoutine(destroyed.Outer([&] { destroyed.object().Destroy(); }));
  Advance(1);
  EXPECT_THAT(events, ElementsAre("d tick", "d disable", "d destroy"));

  Witness& blinked = Started("b");
  blinked.Invoke(0.5f, {&blinked, [this] { events.push_back("timer"); }});
  blinked.StartRoutine(blinked.Outer([&] {
    // Switching off ends the routine for good, so no tock follows although the object is on again
    // at once. The timer set with Invoke survives and fires at 0.5 s.
    blinked.object().SetActive(false);
    blinked.object().SetActive(true);
  }));
  Advance(1);
  EXPECT_THAT(events, ElementsAre("b tick", "b disable", "b enable", "timer"));
}

TEST_F(LifetimeTest, AnObjectMayDestroyItselfInItsTweenOrItsClick) {
  Object& canvas = ShowCanvas(R"(<Object name="button" size="200"><Button/></Object><Object name="box"/>)");
  const Ref<Object> button = canvas.Find("button"), box = canvas.Find("box");
  button->GetComponent<Button>()->onClick.Add(button.get(), [=] { button->Destroy(); });
  tween::Scale(*box, 2, 1).OnUpdate({box.get(), [=] { box->Destroy(); }}).OnComplete([] { FAIL(); });
  Tap({360, 640});
  // The first tap removes the button. Were its click to run again now, the call through the dead
  // Ref would throw and show up in exceptions.
  Tap({360, 640});
  Advance(2);
  EXPECT_FALSE(button);
  EXPECT_FALSE(box);
  EXPECT_THAT(exceptions.lines(), IsEmpty());
}

TEST_F(LifetimeTest, AnEscapedExceptionIsLoggedWithItsStackAndTheFrameGoesOn) {
  std::string stack;
  const Console::Listener listener([&](const LogMessage& message) { stack = message.stackTrace; });
  Witness &thrower = Started("t"), &other = Started("o");
  thrower.StartRoutine(thrower.Outer([] { Ref<Object>()->Destroy(); }));
  other.StartRoutine(other.Tick([] {}));
  Advance(1);
  EXPECT_THAT(events, ElementsAre("t tick", "o tick", "o tock"));
  EXPECT_THAT(exceptions.lines(), ElementsAre(HasSubstr("missing or destroyed")));
  EXPECT_THAT(stack, HasSubstr("engine.ThrowEmptyRef"));
}

TEST_F(LifetimeTest, AHeldSceneWaitsAndThenReplacesAllButThePersistent) {
  const auto scene = Parse(R"(<Object><Object name="new"><Witness/></Object></Object>)");
  world.scenes().set_source([&](const std::string& name) { return name == "Next" ? scene : nullptr; });
  Started("kept").object().DontDestroyOnLoad();
  Started("old");
  const auto load = world.scenes().LoadAsync("Next");
  // Holds the load at kReady, with the old scene left untouched until this is true again.
  load->allowSceneActivation = false;
  Step(5);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_THAT(events, IsEmpty());

  load->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(world.SendMessage("kept", "Hear", "hello"));
  EXPECT_FALSE(world.SendMessage("old", "Hear", "hello"));
  EXPECT_THAT(events, ElementsAre("old disable", "old destroy", "new awake", "new enable", "new start",
                                  "kept hello"));

  const LogCapture faults(LogType::Fault);
  world.scenes().LoadAsync("Nowhere");
  Step();
  EXPECT_EQ(world.scenes().activeName(), "Next");
  EXPECT_THAT(faults.lines(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace engine
