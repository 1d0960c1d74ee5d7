#include <thread>

#include "framework/event_manager.h"
#include "framework/framework_fixture.h"
#include "framework/loom.h"
#include "framework/pools/pool_helper.h"
#include "support/log_capture.h"

namespace BaseFramework {
namespace {

using engine::Object;
using testing::ElementsAre;
using testing::HasSubstr;
using Managers = FrameworkTest;

struct Record : Singleton<Record> {
  static inline int ends = 0;
  int starts = 0;
  void OnSingletonInit() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ++instance().starts;
  }
  void OnSingletonDestroy() override { ++ends; }
};

struct Conductor : MonoSingleton<Conductor> {};
struct Tile : MonoRecycleItem<Tile> {};

TEST_F(Managers, ASingletonStartsOnceAmongThreadsAndStaysGoneUntilShutdown) {
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([] { EXPECT_EQ(Record::instance().starts, 1); });
    Object::Create("Meanwhile");
  }
  Record::ends = 0;
  Record::instance().Dispose();
  EXPECT_EQ(Record::TryInstance(), nullptr);
  engine::RunShutdownActions();
  EXPECT_EQ(Record::ends, 1);
  EXPECT_EQ(Record::instance().starts, 1);
}

TEST_F(Managers, TheFirstSceneManagerWinsUntilItIsDestroyed) {
  const LogCapture warnings(engine::LogType::Warning);
  Object& root = Object::Create("Root");
  Conductor& first = Object::Create("First", &root).AddComponent<Conductor>();
  const engine::Ref<Conductor> second = Object::Create("Second").AddComponent<Conductor>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Conductor::instance(), &first);
  EXPECT_TRUE(root.persistent());
  first.Dispose();
  Step();
  EXPECT_EQ(Conductor::instance().object().name(), "Conductor_Singleton");
  EXPECT_THAT(warnings.lines(),
              ElementsAre("[Tessel-Conductor]  auto add component flag dont destroy on load!"));
}

TEST_F(Managers, LogTagsItsOwnersAndHeedsTheLevel) {
  const LogCapture lines(engine::LogType::Log);
  Log::set_logLevel(Log::LogLevel::Info);
  Log::D("Net", "hidden");
  Log::I("Net", "load {0}", 3);
  Log::I(5, "load {0}");
  Log::I(static_cast<Record*>(nullptr), "{x}", 1);
  Log::I(typeid(MonoPool<Tile>), "");
  Log::I(std::out_of_range("unsaid"), "");
  EXPECT_THAT(lines.lines(), ElementsAre("[Tessel-Net]  load 3", "[Tessel-5]  load {0}", "[Tessel-null]  {x}",
                                         "[Tessel-MonoPool<Tile>]  ", "[Tessel-out_of_range]  "));
}

TEST_F(Managers, LoomRunsInOrderPastAFailureAndNeverInTheSameDrain) {
  Loom::QueueOnMainThread(Note("late"), 0.5f);
  Loom::QueueOnMainThread(Note("c"), -1);
  Loom::QueueOnMainThread([] { throw std::runtime_error("expected"); });
  Loom::QueueOnMainThread({this, [this] { Loom::QueueOnMainThread(Note("d")); }});
  Loom::QueueOnMainThread(Note("a"), 0.001f);
  Loom::QueueOnMainThread(Note("b"));
  Step();
  EXPECT_EQ(trace, "abc");
  Step(28);
  EXPECT_EQ(trace, "abcd");
  Step(2);
  EXPECT_EQ(trace, "abcdlate");
}

TEST_F(Managers, LoomTakesEveryActionFromManyThreadsWithinItsLimit) {
  Loom::instance().Init();
  std::atomic<int> running = 0;
  for (int job = 0; job < 40; ++job) {
    Loom::RunAsync([&, note = Note("x")] {
      EXPECT_LE(++running, Loom::maxThreads);
      for (int i = 0; i < 25; ++i) Loom::QueueOnMainThread(note, i % 2 ? 0 : -1);
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      --running;
    });
    Step();
  }
  Settle();
  EXPECT_EQ(trace.size(), 1000u);
}

TEST_F(Managers, EventListenersChangeBetweenDispatchesAndLeaveWithTheirOwners) {
  struct Ping {};
  EventManager& events = EventManager::instance();
  auto other = std::make_unique<engine::Referable>();
  events.RegistEvent<Ping>(this, [&](const Ping&) {
    trace += "a";
    events.UnRegistEvent<Ping>(this);
  });
  events.RegistEvent<Ping>(other.get(), [&](const Ping&) { trace += "b"; });
  events.RegistEvent<Ping>(this, [&](const Ping&) { trace += "c"; });
  for (int i = 0; i < 3; ++i) events.DispatchEvent(Ping());
  other.reset();
  events.DispatchEvent(Ping());
  EXPECT_EQ(trace,
            "abc"
            "ab"
            "b");
}

TEST_F(Managers, APoolParksWhatItKeepsAndDestroysWhatItCannot) {
  const Tile& original = Object::Create("Tile").AddComponent<Tile>();
  std::vector<engine::Ref<Tile>> tiles;
  for (int i = 0; i < 3; ++i) tiles.emplace_back(PoolHelper::Create(original, 1, 2));
  EXPECT_TRUE(PoolHelper::Recycle(tiles[0].get()));
  EXPECT_FALSE(PoolHelper::Recycle(tiles[0].get()));
  EXPECT_TRUE(PoolHelper::Recycle(tiles[1].get()));
  EXPECT_FALSE(PoolHelper::Recycle(tiles[2].get()));
  tiles[1]->object().Destroy();
  Step();
  EXPECT_FALSE(tiles[2]);

  const LogCapture warnings(engine::LogType::Warning);
  Tile& reused = PoolHelper::Create(original);
  EXPECT_EQ(tiles[0], &reused);
  EXPECT_FALSE(reused.object().activeSelf());
  EXPECT_EQ(reused.object().path(), "MonoPoolManager_Singleton/MonoPool<Tile>_Singleton/Tile");
  EXPECT_THAT(warnings.lines(), ElementsAre(HasSubstr("Tile pool have unusefulness data!")));
}

}  // namespace
}  // namespace BaseFramework
