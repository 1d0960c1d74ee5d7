/*
 * Exercises the framework's helpers for lists, paths, vectors, colours, transforms and canvases,
 * then its screen fitting and its profiler. Many helpers return the object or list they were
 * given, and the tests nest calls to rely on that. Some that accept a Ref are also called after
 * its object is gone. State that outlives a case is reset by hand, with shutdown actions between
 * screens and Clear for the profiler.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "framework/extensions/collection_extension.h"
#include "framework/extensions/graphic_extension.h"
#include "framework/extensions/line_util.h"
#include "framework/extensions/list_extension.h"
#include "framework/extensions/object_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/vector_extension.h"
#include "framework/framework_fixture.h"
#include "framework/native/system_info_util.h"
#include "framework/profiler/profiler_helper.h"
#include "framework/settings/screen_fit.h"
#include "framework/settings/screen_size_manager.h"

namespace BaseFramework {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Helpers = FrameworkTest;

MATCHER_P2(IsCloseTo, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

TEST_F(Helpers, ListsShuffleKeepAndDrawWithoutLosingItems) {
  using namespace ListExtension;
  std::vector<int> items = {0, 1, 2, 3, 4, 5, 6, 7}, none;
  engine::Random::Seed(1);
  EXPECT_FALSE(std::ranges::is_sorted(Shuffle(items)));
  // The inner call moves 5 to index 2. The outer one looks for 99, which is not there, and must
  // leave the list as it is.
  KeepItemInIndex(KeepItemInIndex(items, 5, 2), 99, 2);
  EXPECT_EQ(items[2], 5);
  EXPECT_THAT(items, UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(GetRandomItemIndex(std::string("a_b_c"), 9, [](char c) { return c == '_'; }),
              UnorderedElementsAre(1, 3));
  EXPECT_EQ(GetRandomItemIndex(items, 3).size(), 3u);
  EXPECT_FALSE(GetRandomItem(Shuffle(none, 4)));

  std::map<std::string, int> counts = {{"a", 1}};
  DictionaryExtension::AddRange(counts, std::map<std::string, int>{{"a", 5}, {"b", 2}});
  EXPECT_EQ(DictionaryExtension::ToCustomString(counts), "{[a, 1],[b, 2]}");
}

TEST_F(Helpers, CurvesRunFromTheFirstPointToTheLast) {
  using namespace LineUtil;
  const std::vector<Vec2> open = {{0, 0}, {1, 2}, {4, 0}}, closed = {{0, 0}, {1, 2}, {4, 0}, {0, 0}};
  const auto smooth = GetSmoothPoints(open, 10);
  ASSERT_EQ(smooth.size(), 30u);
  // Three points at 10 each give 30. The expected values fit element i at (i + 1) / 30 of the
  // curve, which puts element 14 on the middle point, while the first element is the start itself.
  EXPECT_THAT((std::array{smooth[0], smooth[14], smooth[29]}),
              ElementsAre(IsCloseTo(0, 0), IsCloseTo(1, 2), IsCloseTo(4, 0)));
  // A guide point goes before the path. For an open path it mirrors the second point about the
  // first, giving (-1, -2). A closed path borrows its last but one, so the curve runs on round the
  // seam.
  EXPECT_THAT(PathControlPointGenerator(open).front(), IsCloseTo(-1, -2));
  EXPECT_THAT(PathControlPointGenerator(closed).front(), IsCloseTo(4, 0));
  EXPECT_THAT(GetBeizerList(open[0], open[1], open[2], 4),
              ElementsAre(IsCloseTo(0, 0), IsCloseTo(1.5, 1), testing::_, IsCloseTo(4, 0)));
}

TEST_F(Helpers, AnglesColoursAndGraphicsDevices) {
  EXPECT_FLOAT_EQ(Vector2Extension::Angle({0, 1}), 90);
  EXPECT_FLOAT_EQ(Vector2Extension::Angle({-1, 0}), -180);
  EXPECT_FLOAT_EQ(Vector3Extension::AngleOnXZ({0, 7, 1}), 90);
  EXPECT_THAT(Vec2(Vector3Extension::RotateBy({1, 0, 0}, 90, {0, 0, 2})), IsCloseTo(0, 1));

  EXPECT_EQ(ColorExtension::ToColor("0XFF0000"), Color::Hex(0xFF0000));
  // Four digits are red, green, blue and alpha, one digit each, so f becomes FF and the last 0
  // makes the colour transparent. The leading 0 is a digit here, not part of a 0x prefix.
  EXPECT_EQ(ColorExtension::ToColor("0f00"), Color::Hex(0x00FF00, 0));
  for (const char* text : {"", "#12345", "red"})
    EXPECT_EQ(ColorExtension::ToColor(text, Color::Clear()), Color::Clear());

  EXPECT_TRUE(SystemInfoUtil::IsGpuSupportBlur("Adreno (TM) 506", 0));
  EXPECT_FALSE(SystemInfoUtil::IsGpuSupportBlur("Adreno (TM) 430", 4096));
  EXPECT_FALSE(SystemInfoUtil::IsGpuSupportBlur("Mali-G72", 1023));
}

TEST_F(Helpers, QueriesFindTheNearestColliderOfTheirKindAndLayer) {
  const auto place = [](Vec2 position) -> Object& {
    return TransformExtension::Position(Object::Create(""), position);
  };
  Object &far = place({6, 0}), &near = place({3, 0}), &solid = place({1, 0});
  far.AddComponent<engine::Collider2D>();
  near.AddComponent<engine::Collider2D>().shape = engine::Collider::Shape::Ball;
  near.set_layer(3);
  TransformExtension::PositionZ(solid, 4).AddComponent<engine::Collider3D>();

  EXPECT_EQ(Vector2Extension::GetNearest({0, 0}, 9), &near);
  // The mask 1 admits layer 0 only, which leaves out near on layer 3. A radius of 5.6 is enough
  // for far at 6 because the collider's edge counts, not its centre.
  EXPECT_EQ(Vector2Extension::GetNearest({0, 0}, 5.6f, 1), &far);
  EXPECT_EQ(Vector2Extension::GetNearest({0, 0}, 2.4f), nullptr);
  EXPECT_EQ(Vector3Extension::GetNearest({1, 0, 0}, 3), nullptr);
  EXPECT_EQ(Vector3Extension::RayCast2D(Vec3(0), {2, 0}), &near);
  EXPECT_EQ(Vector3Extension::RayCast2D({4, 0, 0}, {1, 0}), &far);
  // The limit is in world units, not in lengths of the direction: 2.4 times 2 would have reached
  // near at 3.
  EXPECT_EQ(Vector3Extension::RayCast2D(Vec3(0), {2, 0}, 2.4f), nullptr);
  EXPECT_EQ(Vector3Extension::RayCast3D(Vec3(0), {1, 0, 4}), &solid);
}

TEST_F(Helpers, DepthAndTurnsFollowTheHierarchy) {
  using namespace TransformExtension;
  Object& parent = LocalScale(Position(Object::Create("Parent"), {1, 0, 10}), 2.f);
  Object& child = LocalPositionX(LocalPositionZ(Object::Create("Child", &parent), 3), 2);
  // The scale of 2 applies to depth as well: x is 1 + 2 times 2 = 5, and z is 10 + 2 times 3 = 16.
  EXPECT_EQ(GetPosition(child), Vec3(5, 0, 16));
  // World depth 0 under a parent at 10 with scale 2 is (0 - 10) / 2 = -5 locally, and the copy
  // keeps it.
  EXPECT_EQ(GetLocalPosition(engine::Instantiate(PositionZ(child, 0))), Vec3(2, 0, -5));
  Parent(child, nullptr, true);
  EXPECT_EQ(GetLocalPosition(child), Vec3(5, 0, 0));
  EXPECT_EQ(GetLocalScale(child), Vec3(2));

  LocalEulerAngles(parent, {0, 0, 30});
  EXPECT_NEAR(Rotation(child, -Rotation(parent)).localRotation(), 30, 0.001);
  EXPECT_EQ(GetPosition(*Reset(parent)), Vec3(0));
  EXPECT_EQ(GetLossyScale(parent), Vec3(1));
}

TEST_F(Helpers, RectanglesAndCanvasesOfLiveAndDestroyedObjects) {
  const engine::Ref<Object> view = Object::Create("View");
  view->set_placement({.pivot = {0, 0}, .anchoredPosition = {1, 1}, .sizeDelta = {2, 4}, .scale = {2, 1}});
  EXPECT_THAT(RectTransformExtension::GetCenterPosition(*view), IsCloseTo(3, 3));
  EXPECT_FALSE(TransformExtension::IsPositionIn(view, {3.2f, 1}, true));
  EXPECT_TRUE(TransformExtension::IsPositionIn(view, {3.2f, 1}, true, 1.2f));

  ComponentExtension::ChangeCanvasSorting(view, "Guide", 1, true);
  ComponentExtension::ChangeCanvasSorting(view->GetComponent<engine::Canvas>(), "Line", 2, true);
  EXPECT_EQ(view->components().size(), 2u);
  EXPECT_EQ(view->GetComponent<engine::Canvas>()->sortingLayer, engine::SortingLayer::Line);
  ComponentExtension::ChangeCanvasUnsorting(view, true);
  ObjectExtension::Destroy(GameObjectExtension::Inactive(view), 0.5f);
  // 0.5 s is 30 frames: after 25 the object is still there, without its canvas components, and
  // after 35 it is gone. Being inactive does not stop the countdown.
  Step(25);
  EXPECT_THAT(view->components(), ElementsAre());
  Step(10);
  EXPECT_FALSE(GameObjectExtension::Active(view));
  EXPECT_THROW(TransformExtension::GetWordRect(view), std::invalid_argument);
}

TEST_F(Helpers, ScreensOfEveryShapeAreFitted) {
  // 1080 by 2340 is 652.2 units wide, and 652.2 / 720 = 0.906. 1536 by 2048 is 1108.5 high, and
  // 1108.5 / 1280 = 0.866. A notch of 96 leaves 1824 of 1920 pixels, which is 0.95.
  const std::tuple<Vec2, float, StretchType, float> screens[] = {
      {{1080, 1920}, 0, StretchType::None, 1},
      {{1080, 2340}, 0, StretchType::Width, 0.906f},
      {{1536, 2048}, 0, StretchType::Height, 0.866f},
      {{1080, 1920}, 96, StretchType::Height, 0.95f},
      {{2340, 1080}, 0, StretchType::Width, 1.104f}};
  for (const auto& [size, notch, stretch, scale] : screens) {
    engine::RunShutdownActions();
    engine::Screen::Configure(size, {.top = notch});
    EXPECT_THAT(Object::Create("Fitted").AddComponent<ScreenFit>().object().localScale(),
                IsCloseTo(scale, scale));
    EXPECT_EQ(ScreenSizeManager::instance().GetStretchType(), stretch);
    // The one screen with a notch has 1080 / 720 = 1.5 pixels to a unit, so 96 becomes 64.
    EXPECT_THAT(ScreenSizeManager::instance().GetSpecificOffset(), IsCloseTo(0, notch / 1.5f));
  }
}

TEST_F(Helpers, TheProfilerAveragesItsLastSixtyTicks) {
  using namespace Lite::ProfilerHelper;
  Begin("Open");
  Begin("A/B");
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  End("A/B");
  Increase("A/B", 3);
  for (int tick = 0; tick < 60; ++tick) Tick();
  EXPECT_GT(GetTotalTime("A/B"), 0);
  EXPECT_DOUBLE_EQ(GetAverageTime("A/B"), GetTotalTime("A/B") / 60);
  // The sixty-first tick pushes the one timed sample out of the window, so the average falls to 0
  // while the highest count stays at 3.
  Tick();
  EXPECT_EQ(GetAverageTime("A/B"), 0);
  EXPECT_EQ(GetMaxCount("A/B"), 3);
  EXPECT_EQ(Get("A").GetFullPath(), "A/B");
  EXPECT_EQ(SumTotalTime(), 0);
  Clear();
}

}  // namespace
}  // namespace BaseFramework
