/*
 * Checks which objects a touch reaches, how anchors place them on screens of several shapes, and
 * when a button counts a click. Objects come from XML put on a canvas, and touches are given in
 * screen pixels. NamesAt lists what lies under a point from the topmost down.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/selectable.h"
#include "support/world_test.h"

namespace engine {
namespace {

using CanvasTest = WorldTest;
using testing::ElementsAre;

const Vec2 kMiddle{360, 640};

std::vector<std::string> NamesAt(Vec2 position) {
  std::vector<std::string> names;
  for (const Object* hit : EventSystem::RaycastAll(position)) names.push_back(hit->name());
  return names;
}

TEST_F(CanvasTest, NestedCanvasesSortByLayerThenOrderThenTree) {
  // Layer is compared before order, so dialog beats lifted despite its order of 9, and sunk drops
  // below objects outside its parent. A canvas with its own sorting but no raycaster, like deaf,
  // is not hit, and the layer of plain has no effect without overrideSorting.
  Object& root = ShowCanvas(R"(
    <Object name="dialog" size="100"><Canvas overrideSorting="true" layer="Dialog"/><GraphicRaycaster/><TouchArea/>
      <Object name="sunk" size="100"><Canvas overrideSorting="true" order="-1"/><GraphicRaycaster/><TouchArea/></Object>
    </Object>
    <Object name="lifted" size="100"><Canvas overrideSorting="true" layer="Guide" order="9"/><GraphicRaycaster/><TouchArea/></Object>
    <Object name="deaf" size="100"><Canvas overrideSorting="true" layer="Message"/><TouchArea/></Object>
    <Object name="plain" size="100"><Canvas layer="Transition"/><TouchArea/></Object>
    <Object name="later" size="100" rotation="45"><TouchArea/></Object>
    <Object size="100"><CanvasGroup blocksRaycasts="false"/><Object name="ghost" size="100"><TouchArea/></Object></Object>)");
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("dialog", "lifted", "later", "plain", "sunk"));
  // A square of 100 reaches 50 sideways, but turned by 45 degrees its corner reaches about 70.7,
  // so only later is hit at 65.
  EXPECT_THAT(NamesAt(kMiddle + Vec2(65, 0)), ElementsAre("later"));

  root.Find("dialog")->GetComponent<Canvas>()->set_enabled(false);
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("lifted", "later", "plain"));
}

TEST_F(CanvasTest, AnchorsHoldAtEveryScreenShape) {
  // Units follow the geometric mean of both ratios to 720 by 1280. For 1080 by 2340 these are 1.5
  // and 1.828, their mean is 1.656, and 1080 / 1.656 = 652.2.
  const std::pair<Vec2, Vec2> shapes[] = {
      {{720, 1280}, {720, 1280}}, {{1080, 2340}, {652.2, 1413.1}}, {{1536, 2048}, {831.4, 1108.5}}};
  for (const auto& [pixels, units] : shapes) {
    Screen::Configure(pixels, {.top = 100});
    const Object& root = ShowCanvas(R"(
      <Object name="safe"><SafeArea/><Object name="corner" anchor="top-right" pivot="top-right" size="80"/></Object>
      <Object name="bar" anchor="fill-bottom" pivot="bottom" margin="10,0,30,0" at="0,5" size="0,50"/>)");
    EXPECT_THAT(root.size(), IsAt(units.x, units.y));
    EXPECT_THAT(Screen::FromWorld(root.Find("safe/corner")->worldBounds().max),
                IsAt(pixels.x, pixels.y - 100));
    EXPECT_THAT(root.Find("bar")->size(), IsAt(units.x - 40, 50));
    EXPECT_THAT(root.Find("bar")->offsetMin(), IsAt(10, 5));
  }
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenReleasedOverItWithInputOn) {
  auto& button = *ShowCanvas(R"(<Object size="200"><Button/></Object>)").GetComponentInChildren<Button>();
  int clicks = 0;
  button.onClick.Add(&button, [&] { ++clicks; });
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  Touch(TouchPhase::Began, kMiddle);
  Touch(TouchPhase::Ended, {10, 10});
  Touch(TouchPhase::Began, kMiddle);
  Touch(TouchPhase::Canceled, kMiddle);
  Touch(TouchPhase::Began, kMiddle);
  // Input goes off for one frame while the finger is down. That must drop the press, so a release
  // after it is back on is no click.
  EventSystem::set_enabled(false);
  Step();
  EventSystem::set_enabled(true);
  Touch(TouchPhase::Ended, kMiddle);
  button.set_interactable(false);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
